// Photos as cameras write them: EXIF orientation on open, metadata kept on save.
#include <gtest/gtest.h>

#include "core/io/file_bytes.h"
#include "core/io/picture_decoders.h"
#include "core/io/picture_files.h"
#include "io_fixtures.h"
#include "testing/exif_photos.h"

namespace lumetta {
namespace {

using testing::ByteWriter;
using testing::CameraJpeg;
using testing::ExifText;
using testing::XmpText;

constexpr Color32 kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu,
                  kYellow = 0xFFFFFF00u;

// 32 x 16 in four solid quarters of whole 8 x 8 blocks, so that quality 100
// keeps every color within a step or two: red top left, green top right, blue
// bottom left, yellow bottom right.
Bitmap32 Quarters() {
  Bitmap32 b(32, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x)
      b.Row(y)[x] = y < 8 ? (x < 16 ? kRed : kGreen) : (x < 16 ? kBlue : kYellow);
  return b;
}

bool Near(Color32 a, Color32 b) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 6) return false;
  return true;
}

struct Upright {
  int width, height;
  Color32 top_left, top_right, bottom_left, bottom_right;
};

::testing::AssertionResult ShowsAs(const Bitmap32& shown, const Upright& expected) {
  if (shown.Width() != expected.width || shown.Height() != expected.height)
    return ::testing::AssertionFailure() << "size " << shown.Width() << "x" << shown.Height();
  const int r = shown.Width() - 1, b = shown.Height() - 1;
  const Color32 corners[] = {shown.Pixel(0, 0), shown.Pixel(r, 0), shown.Pixel(0, b),
                             shown.Pixel(r, b)};
  const Color32 wanted[] = {expected.top_left, expected.top_right, expected.bottom_left,
                            expected.bottom_right};
  for (int i = 0; i < 4; ++i)
    if (!Near(corners[i], wanted[i]))
      return ::testing::AssertionFailure()
             << "corner " << i << ": " << std::hex << corners[i] << " instead of " << wanted[i];
  return ::testing::AssertionSuccess();
}

// Worked from where each orientation puts the stored first row and first
// column: 2 mirrors left to right, 3 turns half round, 4 mirrors top to
// bottom, 5 puts the first row down the left side, 6 down the right side
// (a quarter turn clockwise), 7 up the right side, 8 up the left side.
TEST(JpegOrientationTest, EachOfTheEightOrientationsOpensUpright) {
  const Upright expected[] = {
      {32, 16, kRed, kGreen, kBlue, kYellow}, {32, 16, kGreen, kRed, kYellow, kBlue},
      {32, 16, kYellow, kBlue, kGreen, kRed}, {32, 16, kBlue, kYellow, kRed, kGreen},
      {16, 32, kRed, kBlue, kGreen, kYellow}, {16, 32, kBlue, kRed, kYellow, kGreen},
      {16, 32, kYellow, kGreen, kBlue, kRed}, {16, 32, kGreen, kYellow, kRed, kBlue},
  };
  testing::TempFolder folder;
  for (int orientation = 1; orientation <= 8; ++orientation) {
    SCOPED_TRACE(orientation);
    const std::string path = folder.File(std::to_string(orientation).append(".jpg"));
    WriteFileAtomically(
        path, CameraJpeg(Quarters(),
                         {.exif = {{"Exif.Image.Orientation", std::to_string(orientation)}}}));
    EXPECT_TRUE(ShowsAs(LoadFromFile(path), expected[orientation - 1]));
  }
}

// The TIFF structure of an EXIF block with one entry in its first IFD.
Bytes OneEntryTiff(std::uint16_t tag, std::uint16_t type, std::uint16_t value,
                   std::uint32_t ifd = 8, std::uint16_t entries = 1) {
  return ByteWriter()
      .Text("II")
      .U16(42)
      .U32(ifd)
      .U16(entries)
      .U16(tag)
      .U16(type)
      .U32(1)
      .U16(value)
      .U16(0)
      .U32(0)
      .Bytes();
}

// `tiff` as the EXIF segment of a JPEG of the quarters, right after its start.
Bytes WithExifSegment(Bytes tiff) {
  const Bytes jpeg = EncodeJpeg(Quarters(), 100);
  Bytes payload = ByteWriter().Text("Exif").U8(0).U8(0).Raw(tiff).Bytes();
  const std::size_t length = payload.size() + 2;
  Bytes out = {0xFF,
               0xD8,
               0xFF,
               0xE1,
               static_cast<std::uint8_t>(length >> 8),
               static_cast<std::uint8_t>(length)};
  out.insert(out.end(), payload.begin(), payload.end());
  out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
  return out;
}

TEST(JpegOrientationTest, DamagedOrAbsurdExifOpensThePictureAsStored) {
  const Upright stored = {32, 16, kRed, kGreen, kBlue, kYellow};
  const Upright turned = {16, 32, kBlue, kRed, kYellow, kGreen};
  Bytes big_endian = ByteWriter()
                         .Text("MM")
                         .Raw({0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3})
                         .Raw({0, 0, 0, 1, 0, 6, 0, 0, 0, 0, 0, 0})
                         .Bytes();
  Bytes cut = OneEntryTiff(0x0112, 3, 6);
  cut.resize(17);
  const struct {
    const char* what;
    Bytes tiff;
    Upright shown;
  } cases[] = {
      {"little-endian 6", OneEntryTiff(0x0112, 3, 6), turned},
      {"big-endian 6", big_endian, turned},
      {"cut inside its entry", cut, stored},
      {"IFD past the end", OneEntryTiff(0x0112, 3, 6, 0xFFFFFFF0u), stored},
      {"more entries than bytes", OneEntryTiff(0x0100, 3, 6, 8, 0xFFFF), stored},
      {"orientation 0", OneEntryTiff(0x0112, 3, 0), stored},
      {"orientation 9", OneEntryTiff(0x0112, 3, 9), stored},
      {"not a short", OneEntryTiff(0x0112, 2, 6), stored},
      {"no TIFF header", ByteWriter().Text("XX").U16(42).Bytes(), stored},
      {"empty", {}, stored},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(ShowsAs(DecodeJpeg(WithExifSegment(c.tiff), "photo.jpg"), c.shown));
  }
}

// The metadata of a phone photo taken held sideways.
testing::PhotoParts PhonePhoto() {
  return {.exif = {{"Exif.Image.Make", "Lumetta Test Camera"},
                   {"Exif.Image.Model", "Model 7"},
                   {"Exif.Image.Orientation", "6"},
                   {"Exif.Photo.DateTimeOriginal", "2024:05:06 07:08:09"},
                   {"Exif.Photo.PixelXDimension", "32"},
                   {"Exif.Photo.PixelYDimension", "16"}},
          .xmp = {{"Xmp.dc.title", "Harbour"}, {"Xmp.tiff.Orientation", "6"}},
          .icc = testing::SmallIccProfile(),
          .thumbnail = true};
}

TEST(JpegMetadataTest, ASavedJpegKeepsWhatTheCameraWroteUpright) {
  testing::TempFolder folder;
  WriteFileAtomically(folder.File("in.jpg"), CameraJpeg(Quarters(), PhonePhoto()));
  const Photo photo = LoadPhotoFile(folder.File("in.jpg"));
  SaveJpeg(photo.picture, folder.File("out.jpg"), 90, photo.metadata);

  const testing::ReadMetadata saved = testing::MetadataOf(ReadFileBytes(folder.File("out.jpg")));
  EXPECT_EQ(ExifText(saved, "Exif.Image.Make"), "Lumetta Test Camera");
  EXPECT_EQ(ExifText(saved, "Exif.Image.Model"), "Model 7");
  EXPECT_EQ(ExifText(saved, "Exif.Photo.DateTimeOriginal"), "2024:05:06 07:08:09");
  EXPECT_EQ(ExifText(saved, "Exif.Image.Orientation"), "1");
  EXPECT_EQ(ExifText(saved, "Exif.Photo.PixelXDimension"), "16");
  EXPECT_EQ(ExifText(saved, "Exif.Photo.PixelYDimension"), "32");
  EXPECT_FALSE(saved.has_thumbnail);
  EXPECT_EQ(XmpText(saved, "Xmp.dc.title"), "lang=\"x-default\" Harbour");
  EXPECT_EQ(XmpText(saved, "Xmp.tiff.Orientation"), "1");
  EXPECT_EQ(saved.icc, testing::SmallIccProfile());
  // Upright once: opening the saved file turns nothing again.
  EXPECT_TRUE(
      ShowsAs(LoadFromFile(folder.File("out.jpg")), {16, 32, kBlue, kRed, kYellow, kGreen}));
}

// Whatever part cannot be kept is left out, never the picture.
TEST(JpegMetadataTest, MetadataThatCannotBeKeptNeverCostsThePicture) {
  const Bitmap32 picture = Quarters();
  const Bytes plain = EncodeJpeg(picture, 90);
  PhotoMetadata damaged;
  damaged.exif = {'I', 'I', 42, 0, 0xF0, 0xFF, 0xFF, 0xFF, 1, 2, 3};
  damaged.icc = {1, 2, 3, 4, 5};
  damaged.xmp = {'<', 'x', 'm'};
  EXPECT_EQ(JpegWithMetadata(plain, damaged), plain);

  PhotoMetadata xmp_only_readable = damaged;
  const std::string packet =
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
      "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" dc:format=\"image/jpeg\"/>"
      "</rdf:RDF></x:xmpmeta>";
  xmp_only_readable.xmp.assign(packet.begin(), packet.end());
  const Bytes kept = JpegWithMetadata(plain, xmp_only_readable);
  EXPECT_EQ(XmpText(testing::MetadataOf(kept), "Xmp.dc.format"), "image/jpeg");
  EXPECT_TRUE(ShowsAs(DecodeJpeg(kept, "kept.jpg"), {32, 16, kRed, kGreen, kBlue, kYellow}));

  // An EXIF block larger than the one segment JPEG gives it loses what
  // does not fit, and the rest stays.
  const std::string description(70000, 'x');
  PhotoMetadata too_big = xmp_only_readable;
  too_big.exif = ByteWriter()
                     .Text("II")
                     .U16(42)
                     .U32(8)
                     .U16(2)
                     .U16(0x010E)  // ImageDescription, text placed after the IFD
                     .U16(2)
                     .U32(static_cast<std::uint32_t>(description.size() + 1))
                     .U32(38)
                     .U16(0x010F)  // Make, text held in the entry
                     .U16(2)
                     .U32(4)
                     .Text("Big")
                     .U8(0)
                     .U32(0)
                     .Text(description)
                     .U8(0)
                     .Bytes();
  const Bytes saved = JpegWithMetadata(plain, too_big);
  const testing::ReadMetadata read = testing::MetadataOf(saved);
  EXPECT_EQ(ExifText(read, "Exif.Image.Make"), "Big");
  EXPECT_EQ(ExifText(read, "Exif.Image.ImageDescription"), "(none)");
  EXPECT_EQ(XmpText(read, "Xmp.dc.format"), "image/jpeg");
  EXPECT_TRUE(ShowsAs(DecodeJpeg(saved, "saved.jpg"), {32, 16, kRed, kGreen, kBlue, kYellow}));
}

}  // namespace
}  // namespace lumetta
