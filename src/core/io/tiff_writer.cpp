#include <tiffio.h>

#include <cstdarg>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/error.h"
#include "core/image/progress.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {

// The file libtiff writes, kept in memory: it seeks back to patch offsets.
struct MemoryFile {
  Bytes data;
  std::uint64_t pos = 0;
  char message[200] = "";
};

tmsize_t ReadNothing(thandle_t, void*, tmsize_t) { return 0; }

tmsize_t WriteAt(thandle_t handle, void* buffer, tmsize_t n) {
  auto* f = static_cast<MemoryFile*>(handle);
  if (n < 0) return -1;
  const std::uint64_t end = f->pos + static_cast<std::uint64_t>(n);
  try {
    if (end > f->data.size()) f->data.resize(end);
  } catch (const std::bad_alloc&) {
    return -1;  // libtiff reports the short write itself
  }
  std::memcpy(f->data.data() + f->pos, buffer, static_cast<std::size_t>(n));
  f->pos = end;
  return n;
}

toff_t SeekTo(thandle_t handle, toff_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(handle);
  const std::uint64_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->data.size() : 0;
  f->pos = base + offset;
  return f->pos;
}

int CloseNothing(thandle_t) { return 0; }
toff_t SizeOf(thandle_t handle) { return static_cast<MemoryFile*>(handle)->data.size(); }
int MapNothing(thandle_t, void**, toff_t*) { return 0; }
void UnmapNothing(thandle_t, void*, toff_t) {}

int OnError(TIFF*, void* user, const char*, const char* format, va_list args) {
  auto* f = static_cast<MemoryFile*>(user);
  std::vsnprintf(f->message, sizeof f->message, format, args);
  return 1;
}

int OnWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
  void operator()(TIFF* t) const { TIFFClose(t); }
};

}  // namespace

Bytes EncodeTiff(const Bitmap32& picture) {
  if (picture.Empty()) throw Error("An empty picture cannot be saved.");
  MemoryFile file;
  std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                           TIFFOpenOptionsFree);
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), OnError, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), OnWarning, &file);
  auto fail = [&] {
    throw Error(std::string("The TIFF picture could not be made: ") + file.message + ".");
  };
  std::unique_ptr<TIFF, TiffCloser> tiff(
      TIFFClientOpenExt("picture.tif", "w", &file, ReadNothing, WriteAt, SeekTo, CloseNothing,
                        SizeOf, MapNothing, UnmapNothing, options.get()));
  if (!tiff) fail();
  TIFF* t = tiff.get();
  const int w = picture.Width(), h = picture.Height();
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(w));
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(h));
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  // Differences between neighbours compress far better for photos, and stay exact.
  TIFFSetField(t, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
  TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
  TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  TIFFSetField(t, TIFFTAG_XRESOLUTION, 96.0);
  TIFFSetField(t, TIFFTAG_YRESOLUTION, 96.0);

  std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 3);
  RowProgress progress(0, h);
  for (int y = 0; y < h; ++y) {
    progress.Row(y);
    const Color32* s = picture.Row(y);
    std::uint8_t* d = row.data();
    for (int x = 0; x < w; ++x, d += 3) {
      d[0] = static_cast<std::uint8_t>(RedOf(s[x]));
      d[1] = static_cast<std::uint8_t>(GreenOf(s[x]));
      d[2] = static_cast<std::uint8_t>(BlueOf(s[x]));
    }
    // libtiff encodes the row in place, so it gets a copy it may spoil.
    if (TIFFWriteScanline(t, row.data(), static_cast<std::uint32_t>(y), 0) < 0) fail();
  }
  if (!TIFFWriteDirectory(t)) fail();
  tiff.reset();
  if (file.message[0]) fail();
  return std::move(file.data);
}

}  // namespace lumetta
