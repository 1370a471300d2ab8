// The TIFF reader on files libtiff itself writes here, one for each kind of
// layout, and on damaged ones put together byte by byte.
#include <gtest/gtest.h>
#include <tiffio.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "core/io/file_bytes.h"
#include "core/io/picture_decoders.h"
#include "core/io/picture_files.h"
#include "io_fixtures.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::ByteWriter;
using testing::DecodeError;
using testing::MakeBitmap;
using testing::SamePixels;

// What the test writes: the fields libtiff puts in the file, and each
// pixel's samples in order (8 or 16 bits each, as `bits` says).
struct TiffPage {
  // Defaults describe one 8-bit RGB pixel, so each case sets only the fields it changes.
  std::uint32_t w = 1, h = 1;
  std::uint16_t bits = 8, samples = 3, photometric = PHOTOMETRIC_RGB;
  std::uint16_t compression = COMPRESSION_NONE;
  std::uint16_t predictor = PREDICTOR_NONE;
  // One entry per sample past the color ones, passed to TIFFTAG_EXTRASAMPLES with its count.
  std::vector<std::uint16_t> extra = {};     // ExtraSamples, when any
  std::uint32_t rows_per_strip = 0;          // 0: libtiff's default
  std::uint32_t tile = 0;                    // tile side; 0: strips
  std::uint16_t orientation = 0;             // 0: not written
  // Three equal thirds (red, then green, then blue) of 2^bits entries each; WritePage splits it at
  // size / 3.
  std::vector<std::uint16_t> colormap = {};  // red, green, blue, 2^bits each
  bool ycbcr = false;                        // JPEG of YCbCr, written from RGB
  // Row-major samples, w * samples per row, so pixel (x, y) starts at y * w * samples + x *
  // samples; samples past the end are written as 0.
  std::vector<std::uint16_t> values = {};
};

// Turns `count` samples starting at index `first` into the bytes libtiff expects, one byte each at
// 8 bits and two at 16; any index at or past values.size() gives 0, which is how tile padding is
// made.
std::vector<std::uint8_t> Packed(const TiffPage& p, std::size_t first, std::size_t count) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = first; i < first + count; ++i) {
    const std::uint16_t v = i < p.values.size() ? p.values[i] : 0;
    if (p.bits == 16) {
      bytes.resize(bytes.size() + 2);
      // No byte swap: libtiff swaps on its own when the file's order differs.
      std::memcpy(bytes.data() + bytes.size() - 2, &v, 2);  // libtiff takes the machine's order
    } else {
      bytes.push_back(static_cast<std::uint8_t>(v));
    }
  }
  return bytes;
}

// Sets the tags first and writes the pixels after, then closes the directory; libtiff needs width,
// height, samples and, for tiles, the tile size before any data is written.
void WritePage(TIFF* t, const TiffPage& p) {
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, p.w);
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, p.h);
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, p.bits);
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, p.samples);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  // Compression goes before the JPEG pseudo-tags below, which libtiff only knows once the JPEG
  // codec is chosen.
  TIFFSetField(t, TIFFTAG_COMPRESSION, p.compression);
  // With JPEGCOLORMODE_RGB libtiff takes the RGB rows we hand it and converts them to YCbCr
  // itself, so `values` stay RGB in both cases.
  if (p.ycbcr) {
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
    TIFFSetField(t, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
  } else {
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, p.photometric);
  }
  if (p.compression == COMPRESSION_JPEG) TIFFSetField(t, TIFFTAG_JPEGQUALITY, 90);
  if (p.predictor != PREDICTOR_NONE) TIFFSetField(t, TIFFTAG_PREDICTOR, p.predictor);
  if (!p.extra.empty())
    TIFFSetField(t, TIFFTAG_EXTRASAMPLES, static_cast<std::uint16_t>(p.extra.size()),
                 p.extra.data());
  if (p.orientation) TIFFSetField(t, TIFFTAG_ORIENTATION, p.orientation);
  if (!p.colormap.empty()) {
    // n is 2^bits: 256 entries per channel for 8 bits, 65536 for 16.
    const std::size_t n = p.colormap.size() / 3;
    TIFFSetField(t, TIFFTAG_COLORMAP, p.colormap.data(), p.colormap.data() + n,
                 p.colormap.data() + 2 * n);
  }
  // Samples in one picture row; for 37 pixels of 3 samples that is 111.
  const std::size_t row = std::size_t{p.w} * p.samples;
  // Square tiles of `tile` pixels; edge tiles reach past the picture and are filled with zeros. A
  // 37 x 21 picture in 16-pixel tiles makes 3 x 2 tiles, the right column holding 5 real columns
  // and 11 of padding.
  if (p.tile) {
    TIFFSetField(t, TIFFTAG_TILEWIDTH, p.tile);
    TIFFSetField(t, TIFFTAG_TILELENGTH, p.tile);
    for (std::uint32_t top = 0; top < p.h; top += p.tile)
      for (std::uint32_t left = 0; left < p.w; left += p.tile) {
        std::vector<std::uint8_t> tile;
        for (std::uint32_t y = top; y < top + p.tile; ++y)
          for (std::uint32_t x = left; x < left + p.tile; ++x) {
            const bool inside = x < p.w && y < p.h;
            const std::vector<std::uint8_t> pixel =
                Packed(p, inside ? y * row + x * p.samples : p.values.size(), p.samples);
            tile.insert(tile.end(), pixel.begin(), pixel.end());
          }
        // TIFFWriteTile returns -1 on failure, a byte count otherwise.
        ASSERT_GE(TIFFWriteTile(t, tile.data(), left, top, 0, 0), 0);
      }
  } else {
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP,
                 p.rows_per_strip ? p.rows_per_strip : TIFFDefaultStripSize(t, 0));
    for (std::uint32_t y = 0; y < p.h; ++y) {
      std::vector<std::uint8_t> bytes = Packed(p, y * row, row);
      // TIFFWriteScanline returns 1 for a written row and -1 on failure.
      ASSERT_EQ(TIFFWriteScanline(t, bytes.data(), y, 0), 1);
    }
  }
  // Ends this page; the next WritePage call on the same handle starts a new directory, which is
  // how several pages come about.
  ASSERT_TRUE(TIFFWriteDirectory(t));
}

// The file libtiff writes for these pages.
Bytes LibtiffFile(const std::vector<TiffPage>& pages) {
  // libtiff writes to a path, so the file goes through a temporary folder and is read back as
  // bytes.
  testing::TempFolder folder;
  const std::string path = folder.File("t.tif");
  TIFF* t = TIFFOpen(path.c_str(), "w");
  EXPECT_NE(t, nullptr);
  // The failed EXPECT above is recorded; the empty result then makes the decode under test fail
  // too.
  if (!t) return {};
  for (const TiffPage& page : pages) WritePage(t, page);
  // Closed before reading so that all libtiff has buffered is on disk.
  TIFFClose(t);
  return ReadFileBytes(path);
}

// libtiff's own reading of the same file, for what is lossy (JPEG).
Bitmap32 LibtiffRgba(const Bytes& file) {
  testing::TempFolder folder;
  const std::string path = folder.File("t.tif");
  WriteFileAtomically(path, file);
  TIFF* t = TIFFOpen(path.c_str(), "r");
  std::uint32_t w = 0, h = 0;
  TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h);
  std::vector<std::uint32_t> abgr(std::size_t{w} * h);
  // ORIENTATION_TOPLEFT makes the first row the top one; without it the RGBA reader returns rows
  // bottom first.
  EXPECT_TRUE(TIFFReadRGBAImageOriented(t, w, h, abgr.data(), ORIENTATION_TOPLEFT, 0));
  TIFFClose(t);
  Bitmap32 picture(static_cast<int>(w), static_cast<int>(h));
  // Pixels come in one run of w per row: with w = 48, i = 50 is row 1, column 2.
  for (std::uint32_t i = 0; i < abgr.size(); ++i)
    picture.Row(static_cast<int>(i / w))[i % w] =
        MakeColor32(TIFFGetR(abgr[i]), TIFFGetG(abgr[i]), TIFFGetB(abgr[i]));
  return picture;
}

// A 16-bit color map: entry 0 full red, entry 1 (0x1234, 0x8080, 0), the
// rest black.
std::vector<std::uint16_t> Colormap(int bits) {
  // n entries per channel: red is map[0, n), green map[n, 2n), blue map[2n, 3n).
  const std::size_t n = std::size_t{1} << bits;
  std::vector<std::uint16_t> map(3 * n, 0);
  map[0] = 0xFFFF;
  // map[1] is entry 1's red and map[n + 1] its green; entry 2 and up stay (0, 0, 0).
  map[1] = 0x1234, map[n + 1] = 0x8080;
  return map;
}

// 16-bit samples become 8 bits as v * 255 / 65535 to the nearest:
// 0x1234 = 4660 -> 18.13 -> 18; 0x8080 = 32896 -> 128.0 -> 128; 128 -> 0.498
// -> 0; 129 -> 0.502 -> 1. Alpha 128 darkens (200, 100, 50) to
// (100.4, 50.2, 25.1) -> (100, 50, 25), as every reader draws onto black.
// CMYK (100, 50, 0, 51): white 255 - 51 = 204 of each ink's 255 - c.
TEST(TiffReaderTest, EveryLayoutOpensToTheExactPixels) {
  const Color32 black = 0xFF000000;
  // Expected pixels worked out: MINISWHITE 200 is 255 - 200 = 55 (0x37); gray 100 at alpha 51 is
  // 100 * 51 / 255 = 20 (0x14); 16-bit RGBA 51400, 25700, 12850, 32896 are 257 times 200, 100, 50,
  // 128, so they give the 8-bit case's 0x643219; associated alpha is taken as already applied;
  // CMYK (100, 50, 0, 51) gives 204 * 155 / 255 = 124, 204 * 205 / 255 = 164, 204 * 255 / 255 =
  // 204.
  struct Case {
    const char* what;
    TiffPage page;
    Bitmap32 expected;
  } cases[] = {
      {"gray",
       {.w = 2, .samples = 1, .photometric = PHOTOMETRIC_MINISBLACK, .values = {0, 200}},
       MakeBitmap(2, 1, {black, 0xFFC8C8C8})},
      {"gray, 0 is white",
       {.w = 2, .samples = 1, .photometric = PHOTOMETRIC_MINISWHITE, .values = {0, 200}},
       MakeBitmap(2, 1, {0xFFFFFFFF, 0xFF373737})},
      {"16-bit gray rounds to the nearest",
       {.w = 4,
        .bits = 16,
        .samples = 1,
        .photometric = PHOTOMETRIC_MINISBLACK,
        .values = {0x1234, 65535, 128, 129}},
       MakeBitmap(4, 1, {0xFF121212, 0xFFFFFFFF, black, 0xFF010101})},
      {"gray with alpha",
       {.samples = 2,
        .photometric = PHOTOMETRIC_MINISBLACK,
        .extra = {EXTRASAMPLE_UNASSALPHA},
        .values = {100, 51}},
       MakeBitmap(1, 1, {0xFF141414})},
      {"palette",
       {.w = 3,
        .samples = 1,
        .photometric = PHOTOMETRIC_PALETTE,
        .colormap = Colormap(8),
        .values = {1, 0, 2}},
       MakeBitmap(3, 1, {0xFF128000, 0xFFFF0000, black})},
      {"16-bit palette",
       {.w = 2,
        .bits = 16,
        .samples = 1,
        .photometric = PHOTOMETRIC_PALETTE,
        .colormap = Colormap(16),
        .values = {0, 1}},
       MakeBitmap(2, 1, {0xFFFF0000, 0xFF128000})},
      {"RGB, LZW with the predictor",
       {.w = 3,
        .compression = COMPRESSION_LZW,
        .predictor = PREDICTOR_HORIZONTAL,
        .values = {10, 20, 30, 40, 50, 60, 255, 0, 128}},
       MakeBitmap(3, 1, {0xFF0A141E, 0xFF28323C, 0xFFFF0080})},
      {"16-bit RGB, Deflate",
       {.bits = 16, .compression = COMPRESSION_ADOBE_DEFLATE, .values = {0x1234, 0x8080, 65535}},
       MakeBitmap(1, 1, {0xFF1280FF})},
      {"RGBA, PackBits",
       {.w = 2,
        .samples = 4,
        .compression = COMPRESSION_PACKBITS,
        .extra = {EXTRASAMPLE_UNASSALPHA},
        .values = {200, 100, 50, 128, 1, 2, 3, 0}},
       MakeBitmap(2, 1, {0xFF643219, black})},
      {"RGBA already multiplied by its alpha",
       {.samples = 4, .extra = {EXTRASAMPLE_ASSOCALPHA}, .values = {100, 50, 25, 128}},
       MakeBitmap(1, 1, {0xFF643219})},
      {"16-bit RGBA",
       {.bits = 16,
        .samples = 4,
        .extra = {EXTRASAMPLE_UNASSALPHA},
        .values = {51400, 25700, 12850, 32896}},
       MakeBitmap(1, 1, {0xFF643219})},
      {"RGB with an extra sample that is no alpha",
       {.samples = 4, .extra = {EXTRASAMPLE_UNSPECIFIED}, .values = {1, 2, 3, 0}},
       MakeBitmap(1, 1, {0xFF010203})},
      {"CMYK",
       {.w = 4,
        .samples = 4,
        .photometric = PHOTOMETRIC_SEPARATED,
        .values = {0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 100, 50, 0, 51}},
       MakeBitmap(4, 1, {0xFFFFFFFF, 0xFF00FFFF, black, 0xFF7CA4CC})},
  };
  // Each case is its own one-page file; c.what names the case in a failure.
  for (const Case& c : cases) {
    const Bytes file = LibtiffFile({c.page});
    EXPECT_TRUE(SamePixels(DecodeTiff(file, "t.tif"), c.expected)) << c.what;
  }
}

// Every 16-bit value, against the rule worked in integers.
TEST(TiffReaderTest, SixteenBitSamplesRoundToTheNearestEightBitValue) {
  // 256 x 256 pixels hold each 16-bit value once, value v at column v % 256 of row v / 256.
  TiffPage page{.w = 256, .h = 256, .bits = 16, .samples = 1};
  page.photometric = PHOTOMETRIC_MINISBLACK;
  for (std::uint32_t v = 0; v < 65536; ++v) page.values.push_back(static_cast<std::uint16_t>(v));
  const Bitmap32 picture = DecodeTiff(LibtiffFile({page}), "t.tif");
  for (std::uint32_t v = 0; v < 65536; ++v) {
    // Adding 65535 / 2 = 32767 before dividing rounds to the nearest: v = 129 gives (32895 +
    // 32767) / 65535 = 1, v = 128 gives (32640 + 32767) / 65535 = 0. v * 255 stays below 2^32 for
    // every 16-bit v.
    const std::uint32_t expected = (v * 255 + 65535 / 2) / 65535;
    ASSERT_EQ(picture.Row(static_cast<int>(v / 256))[v % 256],
              MakeColor32(expected, expected, expected))
        << v;
  }
}

// Tiles cut at the right and bottom edges, and strips of a few rows, each
// compressed in turn, give the picture they were made from.
TEST(TiffReaderTest, StripsAndTilesInEveryCompressionGiveThePicture) {
  // 37 x 21 is no multiple of 16, so the tiles below are cut at the right and bottom, and 4-row
  // strips leave a last strip of one row.
  const Bitmap32 source = testing::SmoothPicture(37, 21);
  TiffPage page{.w = 37, .h = 21};
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 37; ++x) {
      const Color32 c = source.Row(y)[x];
      page.values.insert(page.values.end(), {static_cast<std::uint16_t>(RedOf(c)),
                                             static_cast<std::uint16_t>(GreenOf(c)),
                                             static_cast<std::uint16_t>(BlueOf(c))});
    }
  Bitmap32 expected = source;
  // The file holds only red, green and blue, so the source's alpha is reset before comparing.
  expected.ResetAlpha();
  for (std::uint16_t compression :
       {COMPRESSION_NONE, COMPRESSION_LZW, COMPRESSION_ADOBE_DEFLATE, COMPRESSION_PACKBITS}) {
    page.compression = compression;
    // Reset each pass, since the pass before left tile at 16.
    page.tile = 0;
    page.rows_per_strip = 4;
    EXPECT_TRUE(SamePixels(DecodeTiff(LibtiffFile({page}), "t.tif"), expected))
        << "strips, compression " << compression;
    page.tile = 16;
    EXPECT_TRUE(SamePixels(DecodeTiff(LibtiffFile({page}), "t.tif"), expected))
        << "tiles, compression " << compression;
  }
}

// JPEG is lossy, so the pixels are libtiff's own decoding of the same file,
// and close to the smooth picture it was made from (whole tiles, so that no
// padding's edge rings into the picture).
TEST(TiffReaderTest, JpegCompressedOpensAsLibtiffDecodesIt) {
  // 48 x 32 splits into whole 16 x 16 tiles (3 x 2) and, with 16 rows a strip, two whole strips.
  TiffPage page{.w = 48, .h = 32, .compression = COMPRESSION_JPEG};
  Bitmap32 opaque(48, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 48; ++x) {
      // All three stay within a byte: r reaches 235, g 248, and b falls no lower than 200 - 47 -
      // 31 = 122.
      const std::uint16_t r = static_cast<std::uint16_t>(x * 5),
                          g = static_cast<std::uint16_t>(y * 8),
                          b = static_cast<std::uint16_t>(200 - x - y);
      page.values.insert(page.values.end(), {r, g, b});
      opaque.Row(y)[x] = MakeColor32(r, g, b);
    }
  for (bool ycbcr : {false, true})
    for (std::uint32_t tile : {0u, 16u}) {
      page.ycbcr = ycbcr;
      page.tile = tile;
      page.rows_per_strip = 16;
      const Bytes file = LibtiffFile({page});
      const Bitmap32 picture = DecodeTiff(file, "t.tif");
      // Exact against libtiff's decoding, then within 12 a channel of the source.
      EXPECT_TRUE(SamePixels(picture, LibtiffRgba(file))) << ycbcr << " " << tile;
      EXPECT_LE(testing::MaxChannelError(picture, opaque), 12) << ycbcr << " " << tile;
    }
}

// Stored rows a b c / d e f, shown by the Orientation tag as EXIF has it.
TEST(TiffReaderTest, TheOrientationTagTurnsThePictureUpright) {
  const Color32 a = 0xFF010101, b = 0xFF020202, c = 0xFF030303, d = 0xFF040404, e = 0xFF050505,
                f = 0xFF060606;
  // Orientation 3 turns the stored picture half round, 6 a quarter clockwise (rows d a, e b, f c)
  // and 8 a quarter the other way (rows c f, b e, a d); 6 and 8 swap width and height.
  struct Case {
    std::uint16_t orientation;
    Bitmap32 expected;
  } cases[] = {
      {1, MakeBitmap(3, 2, {a, b, c, d, e, f})},
      {3, MakeBitmap(3, 2, {f, e, d, c, b, a})},
      {6, MakeBitmap(2, 3, {d, a, e, b, f, c})},
      {8, MakeBitmap(2, 3, {c, f, b, e, a, d})},
  };
  for (const Case& k : cases) {
    // Gray values 1 to 6 are the pixels a to f.
    const TiffPage page{.w = 3,
                        .h = 2,
                        .samples = 1,
                        .photometric = PHOTOMETRIC_MINISBLACK,
                        .orientation = k.orientation,
                        .values = {1, 2, 3, 4, 5, 6}};
    EXPECT_TRUE(SamePixels(DecodeTiff(LibtiffFile({page}), "t.tif"), k.expected)) << k.orientation;
  }
}

TEST(TiffReaderTest, AFileOfSeveralPagesGivesItsFirstAndSaysHowManyItHolds) {
  const TiffPage first{.samples = 1, .photometric = PHOTOMETRIC_MINISBLACK, .values = {7}};
  const TiffPage second{.w = 2, .values = {1, 2, 3, 4, 5, 6}};
  // Three pages; only the 1 x 1 gray first page is decoded, the 2 x 1 RGB ones are just counted.
  const Photo photo = DecodeTiffPhoto(LibtiffFile({first, second, second}), "t.tif");
  EXPECT_TRUE(SamePixels(photo.picture, MakeBitmap(1, 1, {0xFF070707})));
  EXPECT_EQ(photo.pages, 3);
  EXPECT_EQ(DecodeTiffPhoto(LibtiffFile({first}), "t.tif").pages, 1);
  // The general loader takes both spellings of the extension, in any case.
  testing::TempFolder folder;
  for (const char* name : {"a.tif", "b.TIFF"}) {
    WriteFileAtomically(folder.File(name), LibtiffFile({first}));
    EXPECT_TRUE(SamePixels(LoadFromFile(folder.File(name)), photo.picture)) << name;
  }
}

// A little-endian TIFF of one directory, entry by entry, with `data` after
// it: any field can be wrong on purpose. Each entry is one SHORT (type 3)
// or LONG (type 4); the value `kData` stands for where `data` begins.
constexpr std::uint32_t kData = 0xFFFFFFFF;
// One 12-byte directory entry with a count of 1, its value held in the entry itself.
struct Entry {
  std::uint16_t tag, type;
  std::uint32_t value;
};
// Header "II", 42 and a first directory at offset 8, then the entry count, the entries and a 0
// next-directory offset, so the file has exactly one page.
Bytes CraftedTiff(std::vector<Entry> entries, const Bytes& data) {
  ByteWriter w;
  w.Text("II").U16(42).U32(8).U16(static_cast<std::uint32_t>(entries.size()));
  // Data starts past the header (8), the count (2), 12 bytes an entry and the 4-byte next offset:
  // for 10 entries, 8 + 2 + 120 + 4 = 134.
  const std::uint32_t data_at = 8 + 2 + 12 * static_cast<std::uint32_t>(entries.size()) + 4;
  for (const Entry& e : entries) {
    w.U16(e.tag).U16(e.type).U32(1);
    const std::uint32_t v = e.value == kData ? data_at : e.value;
    // A SHORT sits in the first two bytes of the 4-byte value field, padded with zeros.
    if (e.type == 3)
      w.U16(v).U16(0);
    else
      w.U32(v);
  }
  w.U32(0).Raw(data);
  return w.Bytes();
}

// An 8-bit gray picture of `w` x `h` in one strip of `bytes` bytes.
Bytes GrayTiff(std::uint32_t w, std::uint32_t h, std::uint16_t compression, std::uint32_t bytes,
               std::uint16_t bits = 8, std::uint16_t planar = 1) {
  // In TIFF's tag numbers: width, height, bits per sample, compression, photometric, strip offset,
  // samples per pixel, rows per strip (h, so one strip), strip byte count and planar
  // configuration. At most 64 data bytes follow, so a larger `bytes` claims more than the file
  // holds.
  return CraftedTiff({{256, 4, w},
                      {257, 4, h},
                      {258, 3, bits},
                      {259, 3, compression},
                      {262, 3, PHOTOMETRIC_MINISBLACK},
                      {273, 4, kData},
                      {277, 3, 1},
                      {278, 4, h},
                      {279, 4, bytes},
                      {284, 3, planar}},
                     Bytes(std::min<std::uint32_t>(bytes, 64), 0x55));
}

TEST(TiffReaderTest, DamagedFilesAreRefusedWithTheirNameBeforeBigAllocations) {
  // A sound 64 x 64 LZW file, cut in half by one case below.
  const Bytes whole = LibtiffFile({{.w = 64,
                                    .h = 64,
                                    .compression = COMPRESSION_LZW,
                                    .values = std::vector<std::uint16_t>(64 * 64 * 3, 9)}});
  // An empty `expected` marks the control case, which must open.
  struct Case {
    const char* what;
    Bytes bytes;
    const char* expected;
  } cases[] = {
      {"not a tiff", {'B', 'M', 0, 0, 0, 0, 0, 0, 0}, "not a TIFF"},
      {"too short for its header", {'I', 'I', 42, 0}, "not a TIFF"},
      {"no directory where it points", CraftedTiff({}, {}), "readable TIFF"},
      {"cut short", Bytes(whole.begin(), whole.begin() + whole.size() / 2), "readable TIFF"},
      {"a sound picture's size", GrayTiff(4, 4, COMPRESSION_NONE, 16), ""},
      {"huge", GrayTiff(100000, 100000, COMPRESSION_NONE, 16), "larger than"},
      // Twenty thousand rows of twenty thousand bytes cannot come out of
      // the few bytes there are, whatever the byte count claims.
      {"decompression bomb", GrayTiff(20000, 20000, COMPRESSION_LZW, 64), "far too short"},
      {"byte count past the end", GrayTiff(20000, 20000, COMPRESSION_NONE, 900000000),
       "far too short"},
      {"12 bits a sample", GrayTiff(4, 4, COMPRESSION_NONE, 24, 12), "12 bits a sample"},
      {"separate planes", GrayTiff(4, 4, COMPRESSION_NONE, 16, 8, 2), "separate planes"},
      {"unknown compression", GrayTiff(4, 4, 34712, 16), "compression (34712)"},
      {"damaged LZW", GrayTiff(8, 8, COMPRESSION_LZW, 64), "readable TIFF"},
  };
  for (const Case& c : cases) {
    // The control shows GrayTiff's layout itself is sound, so each other case fails for its one
    // changed field.
    if (!*c.expected) {
      EXPECT_EQ(DecodeTiff(c.bytes, "bad.tif").Width(), 4) << c.what;
      continue;
    }
    // DecodeError gives the error text of what the call raised; the name must appear in quotes
    // next to the reason.
    const std::string text = DecodeError([&] { DecodeTiff(c.bytes, "bad.tif"); });
    EXPECT_NE(text.find("\"bad.tif\""), std::string::npos) << c.what << ": " << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ": " << text;
  }
}

}  // namespace
}  // namespace lumetta
