#include "core/text/text_render.h"

#include <gtest/gtest.h>

#include "testing/fake_text_rasterizer.h"

namespace lumetta {
namespace {

using testing::FakeTextRasterizer;

// With the fake's boxes, the first glyph of a line drawn at x has its half
// column at x + 4 (the leading space) + 1. Blending black at alpha 128 onto
// opaque white blends the alpha too: (128 * 128 + 255 * 128 + 128) shr 8.
constexpr Color32 kHalfBlackOnWhite = 0xC0808080u;

TextBlock Block(std::vector<std::string> lines, std::vector<TextAlign> alignments = {}) {
  TextBlock block;
  alignments.resize(lines.size(), TextAlign::kLeft);
  block.lines = std::move(lines);
  block.alignments = std::move(alignments);
  block.font = {"Arial", 40};
  block.transparent_background = false;
  return block;
}

// The column of the first half-covered pixel in row y, or -1.
int FirstHalfColumn(const Bitmap32& b, int y) {
  for (int x = 0; x < b.Width(); ++x)
    if (b.Pixel(x, y) == kHalfBlackOnWhite) return x;
  return -1;
}

TEST(TextRenderTest, BufferIsTheWidestLinePlusTwoSpacesAndALineHeightPerLinePlusTen) {
  FakeTextRasterizer fake;
  Bitmap32 buffer;
  RenderText(fake, Block({"Text"}), kNormalRendering, buffer);
  EXPECT_EQ(buffer.Width(), 32 + 8);
  EXPECT_EQ(buffer.Height(), 40 + 10);
  RenderText(fake, Block({"ab", "abcd", "a"}), kNormalRendering, buffer);
  EXPECT_EQ(buffer.Width(), 40);
  EXPECT_EQ(buffer.Height(), 3 * 40 + 10);
  // An empty editor has no lines at all.
  RenderText(fake, Block({}), kNormalRendering, buffer);
  EXPECT_EQ(buffer.Width(), 8);
  EXPECT_EQ(buffer.Height(), 10);
}

TEST(TextRenderTest, EachLineTakesItsOwnAlignment) {
  FakeTextRasterizer fake;
  Bitmap32 buffer;
  // Widest 32 ("abcd"). Centre: round((32 - 11) / 2) = round(10.5) = 10 and
  // round((32 - 17) / 2) = round(7.5) = 8, halves to even.
  RenderText(fake,
             Block({"ab", "abcd", "a", "ai", "aiii"},
                   {TextAlign::kLeft, TextAlign::kCenter, TextAlign::kRight, TextAlign::kCenter,
                    TextAlign::kCenter}),
             kNormalRendering, buffer);
  const int row = 5 + 2;  // a glyph's first row in line 0
  EXPECT_EQ(FirstHalfColumn(buffer, row), 1 + 5);
  EXPECT_EQ(FirstHalfColumn(buffer, row + 40), 0 + 5);
  EXPECT_EQ(FirstHalfColumn(buffer, row + 80), 32 - 8 + 5);
  EXPECT_EQ(FirstHalfColumn(buffer, row + 120), 10 + 5);
  EXPECT_EQ(FirstHalfColumn(buffer, row + 160), 8 + 5);
  EXPECT_EQ(buffer.Pixel(1 + 4 + 2, row), kOpaqueBlack);      // full coverage
  EXPECT_EQ(buffer.Pixel(1 + 4 + 2, row - 1), kOpaqueWhite);  // above the box
  EXPECT_EQ(buffer.Pixel(0, 0), kOpaqueWhite);
}

TEST(TextRenderTest, TabsMoveThePenWhereTheyStand) {
  FakeTextRasterizer fake;
  Bitmap32 buffer;
  RenderText(fake, Block({"ab", "\t\tab", "a\tb"}), kNormalRendering, buffer);
  // "\t\tab" is 20 + 16 wide, the widest line.
  EXPECT_EQ(buffer.Width(), 36 + 8);
  EXPECT_EQ(FirstHalfColumn(buffer, 7), 6);
  EXPECT_EQ(FirstHalfColumn(buffer, 47), 26);              // 20 further right, nothing dropped
  EXPECT_EQ(buffer.Pixel(26 + 8, 47), kHalfBlackOnWhite);  // the "b"
  // "a\tb": " a" from 1, then the tab's 10 pixels, then "b" at 1 + 12 + 10.
  EXPECT_EQ(FirstHalfColumn(buffer, 87), 6);
  EXPECT_EQ(buffer.Pixel(23 + 1, 87), kHalfBlackOnWhite);
  EXPECT_EQ(buffer.Pixel(13 + 1, 87), kOpaqueWhite);
}

TEST(TextRenderTest, ModesFillTheBufferAsTheLayerNeedsIt) {
  FakeTextRasterizer fake;
  Bitmap32 buffer;
  TextBlock block = Block({"Text"});
  block.color = 0xFF204060u;
  block.background = 0xFF00FF00u;
  block.transparent_background = true;
  // Transparent background: the text color throughout, no glyphs.
  RenderText(fake, block, kNormalRendering, buffer);
  EXPECT_EQ(fake.draws, 0);
  EXPECT_EQ(buffer.Pixel(7, 7), 0xFF204060u);
  EXPECT_EQ(buffer.Pixel(0, 0), 0xFF204060u);
  // The mask: white glyphs on transparent black; half coverage gives gray
  // 128, which becomes the layer's alpha.
  RenderText(fake, block, kMaskRendering, buffer);
  EXPECT_EQ(buffer.Pixel(7, 7), kOpaqueWhite);
  EXPECT_EQ(buffer.Pixel(6, 7), 0x40808080u);
  EXPECT_EQ(buffer.Pixel(0, 0), 0u);
  // Opaque background: the text color on the background color.
  block.transparent_background = false;
  RenderText(fake, block, kNormalRendering, buffer);
  EXPECT_EQ(buffer.Pixel(7, 7), 0xFF204060u);
  EXPECT_EQ(buffer.Pixel(0, 0), 0xFF00FF00u);
}

TEST(TextRenderTest, TheLeadingSpaceIsDrawnAndUnderlined) {
  FakeTextRasterizer fake;
  Bitmap32 buffer;
  TextBlock block = Block({"a"});
  block.font.underline = true;
  RenderText(fake, block, kNormalRendering, buffer);
  // The underline runs under " a" from x = 1: 12 pixels on the line's last row.
  const int y = 5 + 39;
  EXPECT_EQ(buffer.Pixel(0, y), kOpaqueWhite);
  EXPECT_EQ(buffer.Pixel(1, y), kOpaqueBlack);
  EXPECT_EQ(buffer.Pixel(12, y), kOpaqueBlack);
  EXPECT_EQ(buffer.Pixel(13, y), kOpaqueWhite);
}

TEST(TextRenderTest, ATextTooLargeForAPictureIsAnError) {
  FakeTextRasterizer fake;
  Bitmap32 buffer;
  EXPECT_THROW(RenderText(fake, Block({std::string(5000, 'a')}), kNormalRendering, buffer), Error);
  EXPECT_THROW(
      RenderText(fake, Block(std::vector<std::string>(1000, "a")), kNormalRendering, buffer),
      Error);
}

}  // namespace
}  // namespace lumetta
