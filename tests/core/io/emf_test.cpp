/*
 * Tests PlayEmf, which walks enhanced-metafile records and turns them into a MetafileScene of
 * drawing commands: DrawShape, SetClip, DrawText and DrawImage. Each command carries the
 * transform, brush, pen, font or clip in force when it was made. Records that only change state,
 * such as object selection, mapping, saving or path brackets, add no command themselves, and their
 * effect shows in later commands. EmfBuilder frames record bodies, and the helpers here build
 * those bodies. Damaged input raises an error whose text quotes the file name.
 */
#include <gtest/gtest.h>

#include "core/io/metafile_player.h"
#include "io_fixtures.h"
#include "metafile_builders.h"

namespace lumetta {
namespace {

using testing::ByteWriter;
using testing::DecodeError;
using testing::EmfBuilder;

// Record type numbers passed to EmfBuilder::Record.
enum : std::uint32_t {
  kPolygon = 3,
  kPolyPolygon = 8,
  kSetWindowExt = 9,
  kSetViewportExt = 11,
  kSetMapMode = 17,
  kExcludeClip = 29,
  kIntersectClip = 30,
  kSaveDc = 33,
  kRestoreDc = 34,
  kSetWorldTransform = 35,
  kSelectObject = 37,
  kCreateBrush = 39,
  kEllipse = 42,
  kRectangle = 43,
  kStretchDiBits = 81,
  kCreateFont = 82,
  kTextOutW = 84,
};

// Record bodies hold a rectangle as four signed 32-bit values: left, top, right, bottom. The
// chained calls yield a reference, and std::move lets the writer be moved into the return value.
ByteWriter Rect(int l, int t, int r, int b) {
  return std::move(ByteWriter().I32(l).I32(t).I32(r).I32(b));
}

// at() throws when i is past the end and std::get throws when the command is of another type, so a
// wrong scene fails the test rather than reading a wrong variant; EXPECT_LT only records the
// cause.
template <typename T>
const T& Command(const MetafileScene& scene, std::size_t i) {
  EXPECT_LT(i, scene.commands.size());
  return std::get<T>(scene.commands.at(i));
}

TEST(EmfTest, FrameSizeObjectsAndMapping) {
  ByteWriter world;
  // Six floats stored by bit pattern give x' = 2x + 5, y' = 2y.
  for (float f : {2.0f, 0.0f, 0.0f, 2.0f, 5.0f, 0.0f}) world.U32(std::bit_cast<std::uint32_t>(f));
  const MetafileScene scene =
      PlayEmf(EmfBuilder(2540, 1270)  // 1 x 0.5 inch: 96 x 48 pixels
                  .Record(kCreateBrush, ByteWriter().U32(1).U32(0).U32(0x0000FF).U32(0))
                  .Record(kSelectObject, ByteWriter().U32(1))
                  .Record(kRectangle, Rect(10, 10, 50, 50))
                  .Record(kSetMapMode, ByteWriter().U32(8))
                  .Record(kSetWindowExt, ByteWriter().I32(200).I32(200))
                  .Record(kSetViewportExt, ByteWriter().I32(96).I32(96))
                  .Record(kEllipse, Rect(0, 0, 100, 100))
                  .Record(kSetMapMode, ByteWriter().U32(1))
                  .Record(kSetWorldTransform, world)
                  .Record(kSelectObject, ByteWriter().U32(0x80000005))  // the null brush
                  .Record(kRectangle, Rect(0, 0, 10, 10))
                  .Bytes(),
              "t.emf");
  EXPECT_EQ(scene.width, 96);
  EXPECT_EQ(scene.height, 48);
  // Eleven records yield three commands because only the two rectangles and the ellipse draw.
  ASSERT_EQ(scene.commands.size(), 3u);
  const DrawShape& rect = Command<DrawShape>(scene, 0);
  EXPECT_TRUE(rect.fill);
  // The brush record stores red in its low byte, and the scene holds it as opaque ARGB red.
  EXPECT_EQ(rect.brush.color, 0xFFFF0000u);
  EXPECT_TRUE(rect.stroke);  // the default pen: black, one pixel
  EXPECT_EQ(rect.pen.width, 0);
  // With no mapping set yet, logical units are pixels.
  EXPECT_DOUBLE_EQ(rect.transform.MapX(50, 50), 50);
  // 200 logical units to 96 pixels.
  const DrawShape& ellipse = Command<DrawShape>(scene, 1);
  // Map mode 8 with a 200-unit window on a 96-pixel viewport: 100 * 96 / 200 = 48.
  EXPECT_DOUBLE_EQ(ellipse.transform.MapX(100, 100), 48);
  EXPECT_DOUBLE_EQ(ellipse.transform.MapY(100, 100), 48);
  // World transform first: (10, 10) doubled and moved right by 5.
  const DrawShape& last = Command<DrawShape>(scene, 2);
  // Map mode 1 drops the window scaling, so only the world transform acts: 2 * 10 + 5 = 25 and 2 *
  // 10 = 20.
  EXPECT_FALSE(last.fill);
  EXPECT_DOUBLE_EQ(last.transform.MapX(10, 10), 25);
  EXPECT_DOUBLE_EQ(last.transform.MapY(10, 10), 20);
}

TEST(EmfTest, SavedStatesRestoreClipping) {
  const MetafileScene scene =
      PlayEmf(EmfBuilder()
                  .Record(kIntersectClip, Rect(0, 0, 50, 50))
                  .Record(kSaveDc, ByteWriter())
                  .Record(kExcludeClip, Rect(10, 10, 20, 20))
                  .Record(kRestoreDc, ByteWriter().I32(-1))
                  .Record(kRestoreDc, ByteWriter().I32(-1))  // nothing saved
                  .Bytes(),
              "t.emf");
  // The second restore finds nothing saved and adds no command, hence three.
  ASSERT_EQ(scene.commands.size(), 3u);
  EXPECT_EQ(Command<SetClip>(scene, 0).steps.size(), 1u);
  // Excluding after the save appends to the intersect step, keeping the order intersect then
  // exclude.
  ASSERT_EQ(Command<SetClip>(scene, 1).steps.size(), 2u);
  EXPECT_EQ(Command<SetClip>(scene, 1).steps[1].kind, ClipStep::kExclude);
  // Restoring brings back the clip as it was saved, with one step.
  EXPECT_EQ(Command<SetClip>(scene, 2).steps.size(), 1u);
}

// Builds a wide-character text-out body at (30, 40) whose advances follow the UTF-16 text
// directly.
ByteWriter TextRecord(std::u16string text, std::vector<std::int32_t> dx) {
  ByteWriter w;
  w.Raw(std::vector<std::uint8_t>(16)).U32(1).U32(0).U32(0);  // bounds, mode, scales
  // 76 is the 8 bytes of record type and size plus the 68 bytes written here before the string, so
  // offsets count from the record's first byte; for "Hi" the advances sit at 80.
  const std::uint32_t string_at = 76,
                      dx_at = string_at + 2 * static_cast<std::uint32_t>(text.size());
  w.I32(30)
      .I32(40)
      .U32(text.size())
      .U32(string_at)
      .U32(0)
      .Raw(std::vector<std::uint8_t>(16))
      .U32(dx_at);
  for (char16_t c : text) w.U16(c);
  for (std::int32_t d : dx) w.I32(d);
  return w;
}

TEST(EmfTest, TextWithFontAndSpacing) {
  ByteWriter font;
  // Object 2: height -20, escapement 900, weight 700, italic byte 1, then four zero bytes of
  // precision, quality and pitch fields.
  font.U32(2).I32(-20).I32(0).I32(900).I32(0).I32(700).U8(1).U8(0).U8(0).U8(0).U32(0);
  for (char16_t c : std::u16string(u"Arial")) font.U16(c);
  // Pads the face name to 32 UTF-16 units.
  font.Raw(std::vector<std::uint8_t>(2 * (32 - 5)));
  const MetafileScene scene = PlayEmf(EmfBuilder()
                                          .Record(kCreateFont, font)
                                          .Record(kSelectObject, ByteWriter().U32(2))
                                          .Record(kTextOutW, TextRecord(u"Hi", {7, 5}))
                                          .Bytes(),
                                      "t.emf");
  // The font creation and selection add no commands, so the text is command 0.
  const DrawText& text = Command<DrawText>(scene, 0);
  EXPECT_EQ(text.text, u"Hi");
  EXPECT_EQ(text.advances, (std::vector<double>{7, 5}));
  EXPECT_EQ(text.origin, (PointD{30, 40}));
  EXPECT_EQ(text.font.face, u"Arial");
  EXPECT_EQ(text.font.height, -20);
  EXPECT_EQ(text.font.weight, 700);
  EXPECT_TRUE(text.font.italic);
  EXPECT_EQ(text.font.escapement, 900);
}

// STRETCHDIBITS of a 2 x 2 24-bit bottom-up DIB: rows stored bottom first.
ByteWriter StretchDib(int src_y, int src_h, std::uint32_t bits_size = 16,
                      std::uint32_t bits_at = 120, int dib_w = 2, int dib_h = 2,
                      std::uint32_t compression = 0, int depth = 24) {
  ByteWriter w;
  // Destination at (10, 20), 20 wide and 10 high; source at x 0, 2 wide.
  w.Raw(std::vector<std::uint8_t>(16)).I32(10).I32(20).I32(0).I32(src_y).I32(2).I32(src_h);
  // The DIB header sits at 80, which is 8 header bytes plus 72 bytes before it, and the bits at
  // 120 follow its 40 bytes.
  w.U32(80).U32(40).U32(bits_at).U32(bits_size).U32(0).U32(0x00CC0020).I32(20).I32(10);
  w.U32(40)
      .I32(dib_w)
      .I32(dib_h)
      .U16(1)
      .U16(depth)
      .U32(compression)
      .U32(0)
      .U32(0)
      .U32(0)
      .U32(0)
      .U32(0);
  // Each 6-byte row pads to 8, giving the default size of 16.
  w.Raw({0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 255, 255, 255, 0,
         0});  // bottom: red, green; top: green, white
  return w;
}

TEST(EmfTest, DibBlitsCountSourceRowsFromTheBottom) {
  const MetafileScene scene =
      PlayEmf(EmfBuilder().Record(kStretchDiBits, StretchDib(0, 1)).Bytes(), "t.emf");
  const DrawImage& image = Command<DrawImage>(scene, 0);
  // Source row 0 counted from the bottom is row 1 of the top-down image.
  EXPECT_EQ(image.src_y, 1);  // the bottom row of a 2-row picture
  EXPECT_EQ(image.src_h, 1);
  EXPECT_EQ(image.dest_min, (PointD{10, 20}));
  // Maximum is the origin plus the destination size: (10 + 20, 20 + 10).
  EXPECT_EQ(image.dest_max, (PointD{30, 30}));
  // The image is stored top-down, so the bottom-first stored row ends up in row 1.
  EXPECT_EQ(image.image->Pixel(0, 1), 0xFFFF0000u);
  EXPECT_EQ(image.image->Pixel(1, 1), 0xFF00FF00u);
  EXPECT_EQ(image.image->Pixel(0, 0), 0xFF00FF00u);
  EXPECT_EQ(image.image->Pixel(1, 0), 0xFFFFFFFFu);
}

TEST(EmfTest, PathsAreFixedInPicturePixelsWhenMade) {
  enum : std::uint32_t { kBeginPath = 59, kEndPath, kFillPath = 62, kSelectClipPath = 67 };
  const MetafileScene scene = PlayEmf(EmfBuilder()
                                          .Record(kSetMapMode, ByteWriter().U32(8))
                                          .Record(kSetWindowExt, ByteWriter().I32(200).I32(200))
                                          .Record(kSetViewportExt, ByteWriter().I32(100).I32(100))
                                          .Record(kBeginPath, ByteWriter())
                                          .Record(kRectangle, Rect(20, 20, 60, 60))
                                          .Record(kEndPath, ByteWriter())
                                          .Record(kFillPath, Rect(0, 0, 0, 0))
                                          .Record(kBeginPath, ByteWriter())
                                          .Record(kEllipse, Rect(0, 0, 100, 100))
                                          .Record(kEndPath, ByteWriter())
                                          .Record(kSelectClipPath, ByteWriter().U32(5))
                                          .Bytes(),
                                      "t.emf");
  // Path brackets add no commands; only filling the path and selecting it as clip do.
  ASSERT_EQ(scene.commands.size(), 2u);
  const DrawShape& filled = Command<DrawShape>(scene, 0);
  // Points are mapped into picture pixels when the path is built, so no transform remains to
  // apply.
  EXPECT_EQ(filled.transform, Affine{});
  EXPECT_TRUE(filled.fill);
  EXPECT_EQ(filled.path.points[2], (PointD{30, 30}));  // (60, 60) at half scale
  const SetClip& clip = Command<SetClip>(scene, 1);
  ASSERT_EQ(clip.steps.size(), 1u);
  // The ellipse path selected as a clip becomes a single intersect step.
  EXPECT_EQ(clip.steps[0].kind, ClipStep::kIntersect);
}

TEST(EmfTest, DamagedFilesRaiseErrorsNamingTheFile) {
  ByteWriter zero_size, past_end;
  // A record claiming 0 bytes would never move the reader forward.
  zero_size.U32(kRectangle).U32(0);
  past_end.U32(kRectangle).U32(1000);
  // Appends a hand-made record after the frame header, with no end record after it.
  auto raw = [](const ByteWriter& tail) {
    std::vector<std::uint8_t> b = EmfBuilder().BytesWithoutEnd();
    b.insert(b.end(), tail.Bytes().begin(), tail.Bytes().end());
    return b;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* expected;
  } cases[] = {
      {"not a metafile", std::vector<std::uint8_t>(100, 7), "not an enhanced metafile"},
      {"record size 0 (would loop)", raw(zero_size), "size (0 bytes)"},
      {"record past the end", raw(past_end), "size (1000 bytes)"},
      {"no end record", EmfBuilder().Record(kRectangle, Rect(0, 0, 1, 1)).BytesWithoutEnd(),
       "end-of-file"},
      {"absurd frame", EmfBuilder(2540 * 400, 2540).Bytes(), "larger than"},
      {"point count lies",
       EmfBuilder()
           .Record(kPolygon,
                   ByteWriter().Raw(std::vector<std::uint8_t>(16)).U32(1u << 30).I32(1).I32(1))
           .Bytes(),
       "shorter than its contents"},
      {"polygon counts do not add up",
       EmfBuilder()
           .Record(kPolyPolygon, ByteWriter()
                                     .Raw(std::vector<std::uint8_t>(16))
                                     .U32(2)
                                     .U32(5)
                                     .U32(2)
                                     .U32(2)
                                     .Raw(std::vector<std::uint8_t>(40)))
           .Bytes(),
       "do not add up"},
      {"font record cut short",
       EmfBuilder().Record(kCreateFont, ByteWriter().U32(1).I32(10)).Bytes(),
       "shorter than its contents"},
      {"picture outside its record",
       EmfBuilder().Record(kStretchDiBits, StretchDib(0, 2, 16, 5000)).Bytes(), "lies outside"},
      {"picture bits cut short", EmfBuilder().Record(kStretchDiBits, StretchDib(0, 2, 8)).Bytes(),
       "last row"},
      {"small picture claiming a huge size",
       EmfBuilder().Record(kStretchDiBits, StretchDib(0, 2, 16, 120, 20000, 20000)).Bytes(),
       "larger than any picture"},
  };
  // Each damaged file must fail with text that quotes the file name and names what went wrong.
  for (const Case& c : cases) {
    const std::string text = DecodeError([&] { PlayEmf(c.bytes, "bad.emf"); });
    EXPECT_NE(text.find("\"bad.emf\""), std::string::npos) << c.what << ": " << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ": " << text;
  }
}

}  // namespace
}  // namespace lumetta
