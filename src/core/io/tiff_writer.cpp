/*
 * Turns a Bitmap32 into a TIFF file in memory: 8-bit RGB with alpha dropped, LZW with horizontal
 * prediction, top-left orientation and 96 dpi. Each row is unpacked into a scratch buffer and
 * written in order from the top. Any libtiff failure raises an Error carrying libtiff's first
 * message.
 */
#include <tiffio.h>

#include <vector>

#include "core/error.h"
#include "core/image/progress.h"
#include "core/io/picture_decoders.h"
#include "core/io/tiff_memory.h"

namespace lumetta {

Bytes EncodeTiff(const Bitmap32& picture) {
  if (picture.Empty()) throw Error("An empty picture cannot be saved.");
  TiffMemoryFile file;
  auto fail = [&] {
    throw Error(std::string("The TIFF picture could not be made: ") + file.message + ".");
  };
  // A limit of 0 puts no cap on libtiff's single allocations.
  TiffHandle tiff = OpenTiffMemory(file, "w", 0);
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
  // With 0, libtiff picks the rows per strip from the byte width of a row.
  TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
  TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  TIFFSetField(t, TIFFTAG_XRESOLUTION, 96.0);
  TIFFSetField(t, TIFFTAG_YRESOLUTION, 96.0);

  std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 3);
  RowProgress progress(0, h);
  // Compressed scanlines must go in one by one from row 0, since libtiff codes each strip as it
  // fills.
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
  // Closing flushes what is still pending, and an error raised then only shows in `file.message`,
  // so the message is checked after the reset and before the output is taken.
  tiff.reset();
  if (file.message[0]) fail();
  return std::move(file.output);
}

}  // namespace lumetta
