// Writes small valid files of every format the readers take into
// FOLDER/NAME/ (one folder per fuzz target), as the fuzzers' starting corpus.
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/io/file_bytes.h"
#include "core/io/metafile_builders.h"
#include "core/io/picture_decoders.h"
#include "testing/exif_photos.h"

namespace lumetta {
namespace {

using testing::ByteWriter;

// Fills a w×h picture with a gradient: red grows with x (x*255/w stays below 255, e.g. x=4 of w=5
// gives 204), green with y, blue is (x*y)&255. Alpha either steps by 16 per column, wrapping at
// 256, or stays 255.
Bitmap32 Sample(int w, int h, bool alpha) {
  Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.Row(y)[x] =
          MakeColor32(x * 255 / w, y * 255 / h, (x * y) & 255, alpha ? (x * 16) & 255 : 255);
  return b;
}

// The target's folder is created first, because the seed root may be new and each target gets its
// own subfolder; the file then lands at folder/name.
void Write(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes) {
  std::filesystem::create_directories(folder);
  WriteFileAtomically((folder / name).string(), bytes);
}

// Builds an EMF seed from a series of records, each a type number with a payload written field by
// field through ByteWriter; the builder supplies the framing around them.
Bytes Emf() {
  return testing::EmfBuilder()
      .Record(39, ByteWriter().U32(1).U32(2).U32(0x0000FF).U32(3))
      .Record(37, ByteWriter().U32(1))
      .Record(44, ByteWriter().I32(1).I32(1).I32(50).I32(40).I32(8).I32(8))
      .Record(47, ByteWriter().I32(10).I32(10).I32(90).I32(90).I32(90).I32(50).I32(50).I32(10))
      .Record(30, ByteWriter().I32(0).I32(0).I32(60).I32(60))
      .Record(33, ByteWriter())
      .Record(59, ByteWriter())
      .Record(86, ByteWriter()
                      .Raw(std::vector<std::uint8_t>(16))
                      .U32(3)
                      .U16(1)
                      .U16(1)
                      .U16(30)
                      .U16(1)
                      .U16(9)
                      .U16(40))
      .Record(60, ByteWriter())
      .Record(62, ByteWriter().Raw(std::vector<std::uint8_t>(16)))
      .Record(34, ByteWriter().I32(-1))
      .Bytes();
}

// A WMF seed built the same way; the last record's payload carries the two-character text "Hi"
// after its length 2.
Bytes Wmf() {
  return testing::WmfBuilder()
      .Record(0x02FC, ByteWriter().U16(0).U32(0x00FF00).U16(0))
      .Record(0x012D, ByteWriter().U16(0))
      .Record(0x0418, ByteWriter().U16(700).U16(700).U16(10).U16(10))
      .Record(0x0521, ByteWriter().U16(2).Text("Hi").U16(20).U16(10))
      .Bytes();
}

}  // namespace
}  // namespace lumetta

int main(int argc, char** argv) {
  using namespace lumetta;
  // Exactly one argument, the root folder, is taken; anything else prints the usage and exits with
  // 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds FOLDER\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  Write(root / "bmp_fuzz", "a.bmp", EncodeBmp32(Sample(5, 3, true)));
  Write(root / "jpeg_fuzz", "a.jpg", EncodeJpeg(Sample(20, 12, false), 75));
  // A phone photo held sideways: EXIF with its orientation, XMP, an ICC profile.
  const Bytes photo = lumetta::testing::CameraJpeg(
      Sample(20, 12, false), {.exif = {{"Exif.Image.Make", "Camera"},
                                       {"Exif.Image.Orientation", "6"},
                                       {"Exif.Photo.DateTimeOriginal", "2024:05:06 07:08:09"}},
                              .xmp = {{"Xmp.tiff.Orientation", "6"}},
                              .icc = lumetta::testing::SmallIccProfile(),
                              .thumbnail = true});
  // The same photo bytes seed both JPEG targets, so the metadata target starts from a file that
  // really carries EXIF, XMP, ICC and a thumbnail.
  Write(root / "jpeg_fuzz", "b.jpg", photo);
  Write(root / "jpeg_metadata_fuzz", "b.jpg", photo);
  Write(root / "png_fuzz", "a.png", EncodePng(Sample(7, 5, false)));
  // Two GIFs of one picture, written at two palette depths.
  Write(root / "gif_fuzz", "a.gif", EncodeGif(Sample(9, 6, false), GifDepth::kAuto));
  Write(root / "gif_fuzz", "b.gif", EncodeGif(Sample(9, 6, false), GifDepth::kVga16));
  // One lossless and one lossy WebP, at different sizes.
  Write(root / "webp_fuzz", "a.webp", EncodeWebp(Sample(9, 6, false), {.lossless = true}));
  Write(root / "webp_fuzz", "b.webp", EncodeWebp(Sample(20, 12, false), {.quality = 60}));
  // LZW with the horizontal predictor, in strips of a few rows.
  Write(root / "tiff_fuzz", "a.tif", EncodeTiff(Sample(9, 6, false)));
  // A larger picture: 30 rows instead of 6, so the file holds more strips.
  Write(root / "tiff_fuzz", "b.tif", EncodeTiff(Sample(40, 30, false)));
  // An icon holding the BMP above without its file header, and the PNG.
  const Bytes bmp = EncodeBmp32(Sample(4, 4, true));
  // Dropping the 14-byte BMP file header leaves the DIB: the info header followed by the pixels.
  Bytes dib(bmp.begin() + 14, bmp.end());
  // Byte 8 of the DIB is the low byte of its height field, after the 4-byte header size and 4-byte
  // width; 8 replaces the height of 4.
  dib[8] = 8;  // twice the height: image and mask
  // The mask: 4 rows of 1-bit pixels, each row padded to 4 bytes, gives 16 zero bytes.
  dib.insert(dib.end(), 16, 0);
  ByteWriter ico;
  // ICO header (reserved 0, type 1, one image), then the one directory entry: 4×4, no palette, 1
  // plane, 32 bits, the DIB's size, and offset 22 = 6 header bytes + 16 entry bytes.
  ico.U16(0).U16(1).U16(1).U8(4).U8(4).U8(0).U8(0).U16(1).U16(32).U32(dib.size()).U32(22).Raw(dib);
  Write(root / "ico_fuzz", "a.ico", ico.Bytes());
  Write(root / "emf_fuzz", "a.emf", Emf());
  Write(root / "wmf_fuzz", "a.wmf", Wmf());
  // A frame's description file as the data folder holds them.
  const std::string ini =
      "; frame\r\n[Frame]\r\nMaskFileName=m.png\r\n[Inviso]\r\nx0=12\r\ny0=-3\r\n";
  // CRLF line ends and a leading comment line, in the shape of a frame's description file.
  Write(root / "ini_fuzz", "a.ini", Bytes(ini.begin(), ini.end()));
  return 0;
}
