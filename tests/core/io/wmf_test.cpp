/*
 * Builds WMF files record by record with WmfBuilder, plays them with PlayWmf into a MetafileScene
 * and checks its size, each command's transform, pen, brush and text, and the error raised for
 * each kind of damage. The last test goes through DecodeWmf, which draws the scene with the
 * renderer installed process-wide; it installs one and removes it again, so later tests find none.
 */
#include <gtest/gtest.h>

#include "core/io/metafile_player.h"
#include "core/io/metafile_renderer.h"
#include "io_fixtures.h"
#include "metafile_builders.h"

namespace lumetta {
namespace {

using testing::ByteWriter;
using testing::DecodeError;
using testing::WmfBuilder;

enum : std::uint16_t {
  kSelectObject = 0x012D,
  kDeleteObject = 0x01F0,
  kCreatePen = 0x02FA,
  kCreateFont = 0x02FB,
  kCreateBrush = 0x02FC,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kRectangle = 0x041B,
  kPolygon = 0x0324,
  kTextOut = 0x0521,
  kDibStretchBlt = 0x0B41,
};

// EXPECT_LT records a bad index, and at() then throws instead of reading past the end; std::get
// throws if the command at i is not a T.
template <typename T>
const T& Command(const MetafileScene& scene, std::size_t i) {
  EXPECT_LT(i, scene.commands.size());
  return std::get<T>(scene.commands.at(i));
}

// Record parameters go in reverse order: a rectangle is bottom, right, top, left, and a window
// origin y then x.
TEST(WmfTest, BoundingBoxAtNinetySixPixelsPerInch) {
  // 1440 x 720 units at 1440 to the inch: 96 x 48 pixels.
  const MetafileScene scene = PlayWmf(
      WmfBuilder(1440, 720)
          .Record(kRectangle, ByteWriter().U16(720).U16(1440).U16(0).U16(0))
          // The window moves to (100, 0) and shrinks to 720 x 360: 720 units span 96 pixels.
          .Record(kSetWindowOrg, ByteWriter().U16(0).U16(100))
          .Record(kSetWindowExt, ByteWriter().U16(360).U16(720))
          .Record(kRectangle, ByteWriter().U16(360).U16(820).U16(0).U16(100))
          .Bytes(),
      "t.wmf");
  EXPECT_EQ(scene.width, 96);
  EXPECT_EQ(scene.height, 48);
  ASSERT_EQ(scene.commands.size(), 2u);
  const Affine& first = Command<DrawShape>(scene, 0).transform;
  EXPECT_DOUBLE_EQ(first.MapX(1440, 720), 96);
  EXPECT_DOUBLE_EQ(first.MapY(1440, 720), 48);
  const Affine& second = Command<DrawShape>(scene, 1).transform;
  // The window's 720 units from x = 100 span 96 pixels: 100 maps to 0 and 820 to 96, 360 down to
  // 48.
  EXPECT_DOUBLE_EQ(second.MapX(100, 0), 0);
  EXPECT_DOUBLE_EQ(second.MapX(820, 360), 96);
  EXPECT_DOUBLE_EQ(second.MapY(820, 360), 48);
}

TEST(WmfTest, ObjectsTakeTheLowestFreeSlotAndTextUsesTheFontsCodePage) {
  ByteWriter font;
  // Height -24, then width, escapement, orientation and weight 400; the next bytes are italic 0,
  // underline 1, strikeout 0 and the character set 204, whose code page reads the text below.
  font.U16(static_cast<std::uint16_t>(-24)).U16(0).U16(0).U16(0).U16(400);
  font.U8(0).U8(1).U8(0).U8(204).U32(0).Text("Times").U8(0);
  const MetafileScene scene = PlayWmf(
      WmfBuilder()
          .Record(kCreatePen, ByteWriter().U16(0).U16(5).U16(0).U32(0x0000FF))  // slot 0
          .Record(kCreateBrush, ByteWriter().U16(0).U32(0x00FF00).U16(0))       // slot 1
          .Record(kDeleteObject, ByteWriter().U16(0))
          .Record(kCreateFont, font)  // takes slot 0 again
          .Record(kSelectObject, ByteWriter().U16(0))
          .Record(kSelectObject, ByteWriter().U16(1))
          // "Привет" in Windows-1251, six bytes: no padding byte.
          .Record(kTextOut,
                  ByteWriter().U16(6).Raw({0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2}).U16(20).U16(10))
          .Record(kRectangle, ByteWriter().U16(10).U16(10).U16(0).U16(0))
          .Bytes(),
      "t.wmf");
  const DrawText& text = Command<DrawText>(scene, 0);
  EXPECT_EQ(text.text, u"Привет");
  // TextOut gives y (20) before x (10).
  EXPECT_EQ(text.origin, (PointD{10, 20}));
  EXPECT_EQ(text.font.face, u"Times");
  EXPECT_TRUE(text.font.underline);
  const DrawShape& rect = Command<DrawShape>(scene, 1);
  EXPECT_EQ(rect.brush.color, 0xFF00FF00u);
  // Only the font and the brush were selected, so the pen is still the default black one.
  EXPECT_EQ(rect.pen.color, kOpaqueBlack);  // the red pen was deleted, never selected
}

TEST(WmfTest, DamagedFilesRaiseErrorsNamingTheFile) {
  // WmfBuilder's output ends with the 6-byte end record: each case drops it and puts its own bytes
  // there.
  std::vector<std::uint8_t> tiny_record = WmfBuilder().Bytes();
  tiny_record.resize(tiny_record.size() - 6);
  // Size 2 words (4 bytes, less than the 6-byte record head), then the rectangle's record number.
  tiny_record.insert(tiny_record.end(), {2, 0, 0, 0, 0x1B, 0x04});
  std::vector<std::uint8_t> long_record = WmfBuilder().Bytes();
  long_record.resize(long_record.size() - 6);
  // Size 0xFF words, 510 bytes, far past the end of the file.
  long_record.insert(long_record.end(), {0xFF, 0, 0, 0, 0x1B, 0x04});
  std::vector<std::uint8_t> no_end = WmfBuilder().Bytes();
  no_end.resize(no_end.size() - 6);
  ByteWriter bad_dib;
  // A raster operation and eight sizes, then a 40-byte header for a 2 x 2, 24-bit picture with no
  // pixel bytes after it.
  bad_dib.U32(0x00CC0020).U16(2).U16(2).U16(0).U16(0).U16(2).U16(2).U16(0).U16(0);
  bad_dib.U32(40).I32(2).I32(2).U16(1).U16(24).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* expected;
  } cases[] = {
      {"no placeable header", std::vector<std::uint8_t>(40, 1), "not a placeable"},
      {"empty box", WmfBuilder(0, 100).Bytes(), "empty"},
      {"record below its own head (would loop)", tiny_record, "size (4 bytes)"},
      {"record past the end", long_record, "size (510 bytes)"},
      {"no end record", no_end, "end-of-file"},
      {"point count lies",
       WmfBuilder().Record(kPolygon, ByteWriter().U16(5000).U16(1).U16(1)).Bytes(),
       "shorter than its contents"},
      {"picture bits cut short", WmfBuilder().Record(kDibStretchBlt, bad_dib).Bytes(), "last row"},
  };
  for (const Case& c : cases) {
    // Each error must name the file in quotes and give its reason.
    const std::string text = DecodeError([&] { PlayWmf(c.bytes, "bad.wmf"); });
    EXPECT_NE(text.find("\"bad.wmf\""), std::string::npos) << c.what << ": " << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ": " << text;
  }
}

// Paints the whole picture half transparent, to show what the loader does after it.
class HalfRedRenderer : public MetafileRenderer {
 public:
  // Alpha 0x80 with red 0x80, so the test can see what the loader does to alpha.
  void Render(const MetafileScene&, Bitmap32& target) override { target.Clear(0x80800000); }
};

TEST(MetafileLoaderTest, DrawsThroughTheInstalledRendererAndMakesThePictureOpaque) {
  // 720 x 1440 units at 1440 to the inch give 48 x 96 pixels.
  const std::vector<std::uint8_t> wmf = WmfBuilder(720, 1440).Bytes();
  // With no renderer installed, decoding fails with an error instead of drawing.
  InstallMetafileRenderer(nullptr);
  EXPECT_NE(DecodeError([&] { DecodeWmf(wmf, "a.wmf"); }).find("no metafile renderer"),
            std::string::npos);
  InstallMetafileRenderer(std::make_unique<HalfRedRenderer>());
  const Bitmap32 picture = DecodeWmf(wmf, "a.wmf");
  EXPECT_EQ(picture.Width(), 48);
  EXPECT_EQ(picture.Height(), 96);
  // The corner pixel keeps red 0x80 and gets alpha 0xFF.
  EXPECT_EQ(picture.Pixel(47, 95), 0xFF800000u);
  // The renderer is process-wide, so it is removed before the next test.
  InstallMetafileRenderer(nullptr);
}

}  // namespace
}  // namespace lumetta
