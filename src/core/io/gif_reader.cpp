/*
 * Decodes the first picture of a GIF held in memory, with giflib reading the bytes through a
 * callback over the span. The records before that picture's image descriptor are walked in order,
 * and any graphic control extension among them sets which palette index is transparent. The frame
 * is then drawn at its offset into a bitmap the size of the logical screen, and later frames are
 * never read. Every failure throws through ThrowDamaged with the file's name.
 */
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/image/progress.h"
#include "core/io/file_errors.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

// Read cursor over the in-memory bytes; giflib hands it back through UserData.
struct GifSource {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

// Returns the count actually copied, which is fewer than n near the end and 0 once pos reaches
// size.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int n) {
  auto* s = static_cast<GifSource*>(gif->UserData);
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(n), s->size - s->pos);
  std::memcpy(out, s->data + s->pos, count);
  s->pos += count;
  return static_cast<int>(count);
}

// Frees the handle on every exit; the close's own error code is dropped.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int ignored;
    DGifCloseFile(gif, &ignored);
  }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// Uses giflib's message for the code, or "unknown error" when it has none.
[[noreturn]] void Fail(const std::string& name, int error) {
  const char* text = GifErrorString(error);
  ThrowDamaged(name, std::string("it is not a readable GIF picture (") +
                         (text ? text : "unknown error") + ")");
}

// The transparent color the frame's graphic control block names, or -1.
int ReadExtension(GifFileType* gif, const std::string& name, int transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) Fail(name, gif->Error);
  // block[0] is the sub-block length, and decoding the control block needs at least 4 bytes; other
  // extensions leave the incoming value unchanged.
  if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
    GraphicsControlBlock control;
    DGifExtensionToGCB(block[0], block + 1, &control);
    transparent = control.TransparentColor;
  }
  // Every remaining sub-block must be read to get past the extension; block becomes null after the
  // last one.
  while (block) {
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) Fail(name, gif->Error);
  }
  return transparent;
}

// Reads the frame's rows (stored in four interlaced passes when it says so) and
// draws them where the frame lies on the screen; transparent pixels stay as they are.
void DrawFrame(GifFileType* gif, const ColorMapObject* map, int transparent, Bitmap32& screen,
               const std::string& name) {
  const GifImageDesc& frame = gif->Image;
  const int w = frame.Width, h = frame.Height;
  // At least one entry, so a zero-width frame still gets a valid buffer.
  std::vector<GifPixelType> line(static_cast<std::size_t>(std::max(w, 1)));
  // Only the first ColorCount entries are filled; the index check below keeps reads within them.
  Color32 colors[256];
  for (int i = 0; i < map->ColorCount; ++i) {
    const GifColorType& c = map->Colors[i];
    colors[i] = MakeColor32(c.Red, c.Green, c.Blue);
  }
  // Row order of the four passes; for h = 10 they give rows 0, 8, then 4, then 2, 6, then 1, 3, 5,
  // 7, 9.
  static constexpr int kPassStart[4] = {0, 4, 2, 1}, kPassStep[4] = {8, 8, 4, 2};
  const int passes = frame.Interlace ? 4 : 1;
  RowProgress progress(0, h);
  int rows_read = 0;
  for (int pass = 0; pass < passes; ++pass) {
    const int start = frame.Interlace ? kPassStart[pass] : 0;
    const int step = frame.Interlace ? kPassStep[pass] : 1;
    for (int y = start; y < h; y += step) {
      // Counts rows in read order rather than by y, so progress rises steadily across passes.
      progress.Row(rows_read++);
      // The row is read before the bounds check so the decoder stays in step even for rows below
      // the screen.
      if (DGifGetLine(gif, line.data(), w) == GIF_ERROR) Fail(name, gif->Error);
      const int sy = frame.Top + y;
      if (sy >= screen.Height()) continue;
      Color32* row = screen.Row(sy);
      // Clips columns past the right edge; a screen 100 wide with Left 90 and w 20 keeps 10.
      const int visible = std::min(w, screen.Width() - frame.Left);
      for (int x = 0; x < w; ++x) {
        const int i = line[x];
        // Applies to every pixel, including ones clipped off the screen.
        if (i >= map->ColorCount) {
          ThrowDamaged(name, "a pixel uses color " + std::to_string(i) + " of a palette of " +
                                 std::to_string(map->ColorCount));
        }
        if (i != transparent && x < visible) row[frame.Left + x] = colors[i];
      }
    }
  }
}

}  // namespace

Bitmap32 DecodeGif(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  GifSource source{data.data(), data.size(), 0};
  int error = 0;
  GifHandle gif(DGifOpen(&source, ReadFromMemory, &error));
  if (!gif) Fail(name, error);
  // Carried across the extensions that come before the image.
  int transparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) Fail(name, gif->Error);
    // The file ended before any image descriptor.
    if (type == TERMINATE_RECORD_TYPE) ThrowDamaged(name, "it holds no picture");
    if (type == EXTENSION_RECORD_TYPE) {
      transparent = ReadExtension(gif.get(), name, transparent);
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) Fail(name, gif->Error);
    const GifImageDesc& frame = gif->Image;
    // Some writers leave the screen size 0 and mean the frame's.
    std::int64_t w = gif->SWidth, h = gif->SHeight;
    // A 0 x 0 screen with a 10 x 20 frame at (5, 3) becomes 15 x 23.
    if (w == 0 || h == 0) {
      w = std::int64_t{frame.Left} + frame.Width;
      h = std::int64_t{frame.Top} + frame.Height;
    }
    CheckDeclaredSize(name, w, h, limits.max_pixels);
    // One 12-bit LZW code stands for at most 4096 pixels, and the screen
    // around the frame costs the file nothing.
    CheckCodedDataCovers(name, "screen", w, h, static_cast<std::int64_t>(data.size()), 12, 4096);
    // The frame's own color table takes precedence over the global one.
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map) ThrowDamaged(name, "it has no color table");
    Bitmap32 screen(static_cast<int>(w), static_cast<int>(h));
    DrawFrame(gif.get(), map, transparent, screen, name);
    screen.ResetAlpha();
    // Returns on the first frame, so the loop never goes past one image.
    return screen;
  }
}

}  // namespace lumetta
