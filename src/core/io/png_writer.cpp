/*
 * Encodes a Bitmap32 into PNG bytes in memory with libpng, as non-interlaced 8-bit RGB or RGBA.
 * EncodePng creates a PngEncoder, whose destructor frees the libpng structures on every exit.
 * Write makes every libpng call under setjmp: a libpng error reaches OnError, which keeps the text
 * and longjmps back, so Write returns false and EncodePng throws Error with that text. Bytes reach
 * the encoder's buffer through WriteToMemory, and that buffer is moved out as the result.
 */
#include <png.h>

#include <memory>
#include <new>
#include <vector>

#include "core/error.h"
#include "core/image/progress.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

// Its address is handed to libpng as both the error pointer and the io pointer, so OnError and
// WriteToMemory reach the same object.
struct PngEncoder {
  png_structp png = nullptr;
  png_infop info = nullptr;
  Bytes out;
  // Filled by OnError and read by EncodePng once Write fails; snprintf cuts a longer text to 199
  // characters.
  char message[200] = "";
  ~PngEncoder() { png_destroy_write_struct(&png, &info); }
};

// Must not return to libpng: it jumps back to the setjmp in Write.
void OnError(png_structp png, png_const_charp text) {
  auto* e = static_cast<PngEncoder*>(png_get_error_ptr(png));
  std::snprintf(e->message, sizeof e->message, "%s", text);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Called from libpng's frames: a failed allocation must become png_error, not
// an exception, and the handler must have ended before png_error jumps.
void WriteToMemory(png_structp png, png_bytep data, png_size_t n) {
  auto* e = static_cast<PngEncoder*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    e->out.insert(e->out.end(), data, data + n);
  } catch (const std::bad_alloc&) {
    stored = false;
  }
  if (!stored) png_error(png, "out of memory");
}

void Flush(png_structp) {}

// Red, green, blue (and alpha) bytes, the layout libpng writes without
// transforms of its own.
void PackRow(const Color32* s, std::uint8_t* d, int n, int channels) {
  for (int x = 0; x < n; ++x, d += channels) {
    // Color32 keeps alpha in the top byte, then red, green, blue: 0x80FF2010 packs as FF 20 10,
    // then 80 when alpha is kept.
    d[0] = static_cast<std::uint8_t>(s[x] >> 16);
    d[1] = static_cast<std::uint8_t>(s[x] >> 8);
    d[2] = static_cast<std::uint8_t>(s[x]);
    if (channels == 4) d[3] = static_cast<std::uint8_t>(s[x] >> 24);
  }
}

// Holds only plain data: libpng may longjmp out of it.
bool Write(PngEncoder* e, const Bitmap32* picture, int channels, png_bytep row,
           RowProgress* progress) {
  if (setjmp(png_jmpbuf(e->png))) return false;
  png_set_write_fn(e->png, e, WriteToMemory, Flush);
  png_set_IHDR(e->png, e->info, static_cast<png_uint_32>(picture->Width()),
               static_cast<png_uint_32>(picture->Height()), 8,
               channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(e->png, e->info);
  for (int y = 0; y < picture->Height(); ++y) {
    progress->Row(y);
    PackRow(picture->Row(y), row, picture->Width(), channels);
    png_write_row(e->png, row);
  }
  png_write_end(e->png, nullptr);
  return true;
}

}  // namespace

Bytes EncodePng(const Bitmap32& picture, PngChannels kept) {
  if (picture.Empty()) throw Error("An empty picture cannot be saved.");
  auto e = std::make_unique<PngEncoder>();
  e->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, e.get(), OnError, OnWarning);
  if (e->png) e->info = png_create_info_struct(e->png);
  if (!e->info) throw Error("There is not enough memory to make the PNG picture.");
  // Any choice other than kRgba writes three channels, and alpha is dropped.
  const int channels = kept == PngChannels::kRgba ? 4 : 3;
  std::vector<png_byte> row(static_cast<std::size_t>(picture.Width()) * channels);
  // One byte per pixel is only a first guess; WriteToMemory grows the buffer past it as needed.
  e->out.reserve(static_cast<std::size_t>(picture.PixelCount()));
  RowProgress progress(0, picture.Height());
  if (!Write(e.get(), &picture, channels, row.data(), &progress)) {
    throw Error(std::string("The PNG picture could not be made: ") + e->message + ".");
  }
  return std::move(e->out);
}

}  // namespace lumetta
