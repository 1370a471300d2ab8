#include "core/image/blend.h"

#include <gtest/gtest.h>

#include "testing/pictures.h"

namespace lumetta {
namespace {

struct BlendCase {
  Color32 src, dst;
  std::uint32_t master;
  Color32 expected;
};

// Worked by hand from dst + ((src - dst) * w + 128) shr 8 per channel.
TEST(BlendTest, FollowsTheFixedPointRule) {
  const BlendCase cases[] = {
      {0xFF112233, 0xFFABCDEF, 255, 0xFF112233},  // alpha 255 replaces
      {0x00112233, 0xFFABCDEF, 255, 0xFFABCDEF},  // alpha 0 leaves
      // w = 128: alpha 255+((128-255)*128+128)>>8 = 192, red 128, blue 255-127 = 128
      {0x80FF0000, 0xFF0000FF, 255, 0xC0800080},
      // master 128 folds in: w = (255*128+128)>>8 = 128
      {0xFFFF0000, 0xFF0000FF, 128, 0xFF800080},
      // master 0 and alpha 255: w = (255*0+128)>>8 = 0 leaves
      {0xFFFF0000, 0xFF0000FF, 0, 0xFF0000FF},
      // w = 1 onto transparent black: every channel (s*1+128)>>8, so 255 gives 1
      {0x01FFFFFF, 0x00000000, 255, 0x00010101},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BlendPixel(c.src, c.dst, c.master), c.expected)
        << std::hex << c.src << " over " << c.dst << " master " << std::dec << c.master;
}

TEST(BlendTest, DrawOntoBlendsAndClips) {
  Bitmap32 dst = testing::MakeBitmap(3, 1, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF});
  Bitmap32 src = testing::MakeBitmap(2, 1, {0x80FF0000, 0xFFFF0000});
  src.draw_mode = DrawMode::dmBlend;
  src.DrawOnto(dst, 2, 0);   // only the first source pixel lands
  src.DrawOnto(dst, -1, 0);  // only the second lands, at x = 0
  EXPECT_TRUE(
      testing::SamePixels(dst, testing::MakeBitmap(3, 1, {0xFFFF0000, 0xFF0000FF, 0xC0800080})));
}

TEST(BlendTest, OpaqueModeCopiesAlphaToo) {
  Bitmap32 dst = testing::MakeBitmap(2, 1, {0xFFFFFFFF, 0xFFFFFFFF});
  Bitmap32 src = testing::MakeBitmap(1, 1, {0x10203040});
  src.DrawOnto(dst, 1, 0);
  EXPECT_TRUE(testing::SamePixels(dst, testing::MakeBitmap(2, 1, {0xFFFFFFFF, 0x10203040})));
}

}  // namespace
}  // namespace lumetta
