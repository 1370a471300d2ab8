#include <gtest/gtest.h>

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

TEST(Picture24Test, EmptyConvertsToEmpty) {
  Bitmap32 b;
  const Picture24 p = ToPicture24(b);
  EXPECT_TRUE(p.Empty());
  FromPicture24(p, b);
  EXPECT_TRUE(b.Empty());
}

}  // namespace
}  // namespace lumetta
