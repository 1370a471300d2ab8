/*
 * Encodes a bitmap as a single-frame, non-interlaced GIF in memory through giflib. Pixels become
 * palette indexes either by quantizing to at most 256 colors (kAuto) or by mapping to a fixed
 * palette. The palette is padded to a power-of-two color table, then the screen and image
 * descriptors and every row are written, and closing the file finishes the output.
 */
#include <gif_lib.h>

#include <memory>
#include <new>

#include "core/error.h"
#include "core/image/progress.h"
#include "core/io/color_quantizer.h"
#include "core/io/gif_palettes.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

// giflib calls this from its own frames: it reports a failed allocation by
// writing nothing, never by throwing.
int WriteToMemory(GifFileType* gif, const GifByteType* data, int n) {
  // The Bytes buffer given to EGifOpen.
  auto* out = static_cast<Bytes*>(gif->UserData);
  try {
    out->insert(out->end(), data, data + n);
  } catch (const std::bad_alloc&) {
    // Writing 0 bytes is how the failure reaches giflib.
    return 0;
  }
  return n;
}

// Closes on error paths only; on success the handle is released first so it is not closed twice.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int ignored;
    EGifCloseFile(gif, &ignored);
  }
};

// Rows are mapped one at a time into their slice of indexes, row y starting at y times the width.
IndexedPicture MapToFixedPalette(const Bitmap32& picture, GifDepth depth) {
  IndexedPicture out;
  void (*map)(const Color32*, std::uint8_t*, int) = nullptr;
  switch (depth) {
    case GifDepth::kBlackAndWhite:
      out.palette = BlackAndWhitePalette();
      map = MapToBlackAndWhite;
      break;
    case GifDepth::kVga16:
      out.palette = Vga16Palette();
      map = MapToVga16;
      break;
    // Covers every other depth; kAuto never gets here because EncodeGif quantizes it.
    default:
      out.palette = Halftone256Palette();
      map = MapToHalftone256;
  }
  out.indexes.resize(static_cast<std::size_t>(picture.PixelCount()));
  for (int y = 0; y < picture.Height(); ++y) {
    map(picture.Row(y), out.indexes.data() + std::int64_t{y} * picture.Width(), picture.Width());
  }
  return out;
}

// GIF color tables have 2, 4, ... 256 entries.
int TableSize(std::size_t colors) {
  // 5 colors give 8 entries; 0, 1 or 2 colors give 2.
  int size = 2;
  while (static_cast<std::size_t>(size) < colors) size *= 2;
  return size;
}

[[noreturn]] void Fail(int error) {
  const char* text = GifErrorString(error);
  throw Error(std::string("The GIF picture could not be made: ") + (text ? text : "unknown error") +
              ".");
}

}  // namespace

Bytes EncodeGif(const Bitmap32& picture, GifDepth depth) {
  if (picture.Empty()) throw Error("An empty picture cannot be saved.");
  const IndexedPicture indexed =
      depth == GifDepth::kAuto ? QuantizeColors(picture, 256) : MapToFixedPalette(picture, depth);

  const int table_size = TableSize(indexed.palette.size());
  // Entries past the palette stay zero and pad the table.
  GifColorType colors[256] = {};
  for (std::size_t i = 0; i < indexed.palette.size(); ++i) {
    const Color32 c = indexed.palette[i];
    colors[i] = {static_cast<GifByteType>(RedOf(c)), static_cast<GifByteType>(GreenOf(c)),
                 static_cast<GifByteType>(BlueOf(c))};
  }
  std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(
      GifMakeMapObject(table_size, colors), GifFreeMapObject);
  if (!map) throw Error("There is not enough memory to make the GIF picture.");

  Bytes out;
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, WriteToMemory, &error));
  if (!gif) Fail(error);
  const int w = picture.Width(), h = picture.Height();
  // Colour resolution 8 and background index 0; the one image covers the whole screen and uses the
  // global table.
  if (EGifPutScreenDesc(gif.get(), w, h, 8, 0, map.get()) == GIF_ERROR ||
      EGifPutImageDesc(gif.get(), 0, 0, w, h, false, nullptr) == GIF_ERROR) {
    Fail(gif->Error);
  }
  RowProgress progress(0, h);
  for (int y = 0; y < h; ++y) {
    progress.Row(y);
    // EGifPutLine takes a non-const pointer.
    auto* row = const_cast<GifPixelType*>(indexed.indexes.data() + std::int64_t{y} * w);
    if (EGifPutLine(gif.get(), row, w) == GIF_ERROR) Fail(gif->Error);
  }
  // Release first so the deleter does not close the handle a second time.
  if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) Fail(error);
  return out;
}

}  // namespace lumetta
