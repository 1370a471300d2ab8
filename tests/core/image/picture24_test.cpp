#include <gtest/gtest.h>

#include <utility>

#include "testing/pictures.h"

namespace lumetta {
namespace {

TEST(Picture24Test, NewPictureIsWhiteRowsArePackedBlueGreenRed) {
  Picture24 p(2, 2);
  EXPECT_EQ(p.Stride(), 6);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(p.Bits()[i], 255);
}

// Sizes around the four-pixel steps of the vector path check the scalar tail.
TEST(Picture24Test, ConversionsDropAlphaAndComeBackOpaque) {
  for (int w : {1, 3, 5, 7, 8, 9, 13}) {
    Bitmap32 b(w, 3);
    for (int i = 0; i < w * 3; ++i)
      b.Bits()[i] = static_cast<Color32>(i * 0x01030507u) ^ 0x5A000000u;
    const Picture24 p = ToPicture24(b);
    for (int i = 0; i < w * 3; ++i) {
      const std::uint8_t* px = p.Bits() + i * 3;
      const Color32 c = b.Bits()[i];
      ASSERT_EQ(px[0], BlueOf(c));
      ASSERT_EQ(px[1], GreenOf(c));
      ASSERT_EQ(px[2], RedOf(c));
    }
    Bitmap32 back;
    FromPicture24(p, back);
    b.ResetAlpha();
    EXPECT_TRUE(testing::SamePixels(back, b)) << "width " << w;
  }
}

// Widening where the pixels lie runs from the last pixel down, four at a
// step with a scalar remainder: the result must be the plain conversion's,
// for sizes on and off the steps, while the bitmap keeps its properties.
TEST(Picture24Test, MovingARoomyPictureWidensItWhereItLies) {
  for (int w : {1, 2, 3, 4, 5, 7, 8, 13}) {
    Bitmap32 source(w, 3);
    for (int i = 0; i < w * 3; ++i) source.Bits()[i] = static_cast<Color32>(i * 0x01030507u);
    Picture24 roomy;
    roomy.SetSizeWithRoomToWiden(w, 3);
    ToPicture24(source, roomy);
    ASSERT_EQ(roomy.BufferBytes(), std::size_t(w) * 3 * 4);
    const std::uint8_t* bytes = std::as_const(roomy).Bits();

    Bitmap32 moved(1, 1);
    moved.draw_mode = DrawMode::dmBlend;
    MoveToBitmap32(std::move(roomy), moved);
    source.ResetAlpha();
    EXPECT_TRUE(testing::SamePixels(moved, source)) << "width " << w;
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(std::as_const(moved).Bits()), bytes);
    EXPECT_EQ(moved.draw_mode, DrawMode::dmBlend);
    EXPECT_TRUE(roomy.Empty());
  }
}

// Without room (or after a routine replaced the picture) it is converted.
TEST(Picture24Test, MovingAPictureWithoutRoomConverts) {
  Bitmap32 source(5, 2);
  source.Clear(0x80102030u);
  Picture24 tight = ToPicture24(source);
  Bitmap32 moved;
  MoveToBitmap32(std::move(tight), moved);
  source.ResetAlpha();
  EXPECT_TRUE(testing::SamePixels(moved, source));
}

TEST(Picture24Test, EmptyConvertsToEmpty) {
  Bitmap32 b;
  const Picture24 p = ToPicture24(b);
  EXPECT_TRUE(p.Empty());
  FromPicture24(p, b);
  EXPECT_TRUE(b.Empty());
}

}  // namespace
}  // namespace lumetta
