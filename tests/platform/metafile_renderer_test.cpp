#include <gtest/gtest.h>

#include <QtGlobal>
#include <bit>
#include <string>
#include <vector>

#include "core/io/file_bytes.h"
#include "core/io/metafile_builders.h"
#include "core/io/metafile_scene.h"
#include "core/io/picture_decoders.h"
#include "core/io/picture_files.h"
#include "platform/metafile/qt_metafile_renderer.h"
#include "platform/qt_gui.h"

namespace lumetta {
namespace {

using testing::ByteWriter;
using testing::EmfBuilder;
using testing::WmfBuilder;

enum : std::uint32_t {
  kIntersectClip = 30,
  kSetTextColor = 24,
  kSetBkMode = 18,
  kSelectObject = 37,
  kCreateBrush = 39,
  kEllipse = 42,
  kRectangle = 43,
  kStretchDiBits = 81,
  kCreateFont = 82,
  kTextOutW = 84,
};
constexpr std::uint32_t kNullPen = 0x80000008;

// Fonts need a GUI application; the tests run on Qt's offscreen platform.
class MetafileRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::EnsureGuiApplication();
    InstallQtMetafileRenderer();
  }
  static void TearDownTestSuite() { InstallMetafileRenderer(nullptr); }
};

ByteWriter Rect(int l, int t, int r, int b) {
  return std::move(ByteWriter().I32(l).I32(t).I32(r).I32(b));
}

EmfBuilder RedBrushNoPen() {
  EmfBuilder emf;
  emf.Record(kCreateBrush, ByteWriter().U32(1).U32(0).U32(0x0000FF).U32(0))
      .Record(kSelectObject, ByteWriter().U32(1))
      .Record(kSelectObject, ByteWriter().U32(kNullPen));
  return emf;
}

TEST_F(MetafileRendererTest, ShapesAreFilledAndTheRestIsBlack) {
  const Bitmap32 picture = DecodeEmf(RedBrushNoPen()
                                         .Record(kRectangle, Rect(10, 10, 50, 50))
                                         .Record(kEllipse, Rect(56, 0, 96, 40))
                                         .Bytes(),
                                     "t.emf");
  ASSERT_EQ(picture.Width(), 96);
  EXPECT_EQ(picture.Pixel(30, 30), 0xFFFF0000u);
  EXPECT_EQ(picture.Pixel(5, 5), 0xFF000000u);
  EXPECT_EQ(picture.Pixel(76, 20), 0xFFFF0000u);  // the ellipse's centre
  EXPECT_EQ(picture.Pixel(57, 1), 0xFF000000u);   // outside it, in its box's corner
  EXPECT_EQ(picture.Pixel(70, 70), 0xFF000000u);
}

TEST_F(MetafileRendererTest, ClippingLimitsLaterDrawing) {
  const Bitmap32 picture = DecodeEmf(RedBrushNoPen()
                                         .Record(kIntersectClip, Rect(0, 0, 30, 96))
                                         .Record(kRectangle, Rect(0, 0, 96, 96))
                                         .Bytes(),
                                     "t.emf");
  EXPECT_EQ(picture.Pixel(10, 50), 0xFFFF0000u);
  EXPECT_EQ(picture.Pixel(60, 50), 0xFF000000u);
}

TEST_F(MetafileRendererTest, PicturesAreScaledIntoTheirRectangle) {
  // A 2 x 2 DIB (bottom row red, green; top row green, white) stretched over 40 x 40 at (20, 20).
  ByteWriter dib;
  dib.Raw(std::vector<std::uint8_t>(16)).I32(20).I32(20).I32(0).I32(0).I32(2).I32(2);
  dib.U32(80).U32(40).U32(120).U32(16).U32(0).U32(0x00CC0020).I32(40).I32(40);
  dib.U32(40).I32(2).I32(2).U16(1).U16(24).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
  dib.Raw({0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0});
  const Bitmap32 picture = DecodeEmf(EmfBuilder().Record(kStretchDiBits, dib).Bytes(), "t.emf");
  EXPECT_EQ(picture.Pixel(25, 55), 0xFFFF0000u);  // bottom left
  EXPECT_EQ(picture.Pixel(55, 55), 0xFF00FF00u);  // bottom right
  EXPECT_EQ(picture.Pixel(25, 25), 0xFF00FF00u);  // top left
  EXPECT_EQ(picture.Pixel(55, 25), 0xFFFFFFFFu);  // top right
  EXPECT_EQ(picture.Pixel(10, 10), 0xFF000000u);
}

TEST_F(MetafileRendererTest, TextIsDrawnInTheTextColor) {
  ByteWriter font;
  font.U32(2).I32(-40).I32(0).I32(0).I32(0).I32(700).U8(0).U8(0).U8(0).U8(0).U32(0);
  font.Raw(std::vector<std::uint8_t>(64));
  ByteWriter text;
  text.Raw(std::vector<std::uint8_t>(16)).U32(1).U32(0).U32(0);
  text.I32(10).I32(20).U32(2).U32(76).U32(0).Raw(std::vector<std::uint8_t>(16)).U32(0);
  text.U16(u'H').U16(u'H');
  const Bitmap32 picture = DecodeEmf(EmfBuilder()
                                         .Record(kCreateFont, font)
                                         .Record(kSelectObject, ByteWriter().U32(2))
                                         .Record(kSetTextColor, ByteWriter().U32(0x00FF00))
                                         .Record(kSetBkMode, ByteWriter().U32(1))
                                         .Record(kTextOutW, text)
                                         .Bytes(),
                                     "t.emf");
  // Top-aligned at (10, 20), 40 pixels high: green somewhere in the band, nothing above it.
  int green = 0;
  for (int y = 20; y < 60; ++y)
    for (int x = 10; x < 80; ++x) green += picture.Pixel(x, y) == 0xFF00FF00u;
  EXPECT_GT(green, 50);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 96; ++x) ASSERT_EQ(picture.Pixel(x, y), 0xFF000000u) << x << "," << y;
}

// What Qt warns of while it lives; Qt's glyph cache warns when it cannot
// render a glyph, and then reads through a null pointer when memory is short.
class QtWarnings {
 public:
  QtWarnings() { previous_ = qInstallMessageHandler(Record); }
  ~QtWarnings() { qInstallMessageHandler(previous_); }
  static std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
  }

 private:
  static void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    Seen().push_back(message.toStdString());
  }
  QtMessageHandler previous_;
};

// Glyphs tens of thousands of pixels high are more than Qt's glyph cache can
// render (a fuzzed file crashed there), so they are filled as outlines. Both
// are 60000 pixels high; the first is 500 wide, and its H's left stem runs
// down the picture's left side from above it (a top-aligned H starts a fifth
// of an em down); the second has next to no width.
TEST_F(MetafileRendererTest, TextStretchedFarOnOneAxisIsDrawnAsOutlines) {
  const struct {
    Affine transform;
    double em, top;
    bool visible;
  } cases[] = {{{.m11 = 0.1, .m22 = 12}, 5000, -1050, true},
               {{.m11 = 0.000002, .m22 = 30}, 2000, -420, false}};
  for (const auto& c : cases) {
    DrawText text;
    text.transform = c.transform;
    text.text = u"H";
    text.origin = {0, c.top};
    text.font.height = -c.em;
    text.color = 0xFF00FF00u;
    MetafileScene scene;
    scene.commands.push_back(text);
    Bitmap32 picture(96, 96);
    QtWarnings warnings;
    QtWarnings::Seen().clear();
    QtMetafileRenderer().Render(scene, picture);
    EXPECT_TRUE(QtWarnings::Seen().empty()) << QtWarnings::Seen().front();
    int green = 0;
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 96; ++x) green += picture.Pixel(x, y) == 0xFF00FF00u;
    if (c.visible) {
      EXPECT_GT(green, 96);
    }
  }
}

TEST_F(MetafileRendererTest, WmfFilesLoadThroughTheGeneralLoader) {
  testing::TempFolder folder;
  const std::vector<std::uint8_t> wmf =
      WmfBuilder(1440, 1440)
          .Record(0x02FC, ByteWriter().U16(0).U32(0xFF0000).U16(0))  // blue brush, slot 0
          .Record(0x012D, ByteWriter().U16(0))
          .Record(0x041B, ByteWriter().U16(1440).U16(720).U16(0).U16(0))  // left half
          .Bytes();
  const std::string path = folder.File("half.WMF");
  WriteFileAtomically(path, wmf);
  const Bitmap32 picture = LoadFromFile(path);
  EXPECT_EQ(picture.Pixel(20, 48), 0xFF0000FFu);
  EXPECT_EQ(picture.Pixel(70, 48), 0xFF000000u);
}

}  // namespace
}  // namespace lumetta
