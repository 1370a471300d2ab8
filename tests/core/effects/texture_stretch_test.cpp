// Textures walked a row or a band at a time give exactly the pixels of the
// whole texture stretched at once, for enlarging, shrinking and equal sizes.
#include "core/effects/texture_stretch.h"

#include <gtest/gtest.h>

#include "core/image/bitmap_ops.h"
#include "fake_host.h"

namespace lumetta {
namespace {

// Texture size, then the size it is stretched to.
struct SizeCase {
  int texture_w, texture_h, width, height;
};

// Enlarging, shrinking, equal sizes, a single-pixel texture, and one texture that widens while it
// shrinks in height.
constexpr SizeCase kSizes[] = {
    {7, 5, 23, 37}, {40, 50, 13, 9}, {13, 40, 13, 40}, {1, 1, 5, 3}, {3, 90, 50, 17},
};

// Builds the reference result. The copy lets the filter be set without touching the caller's
// texture, and one stretch fills the whole fresh w by h bitmap.
Bitmap32 StretchedWhole(const Bitmap32& texture, int w, int h, StretchFilter filter) {
  Bitmap32 t = texture;
  t.stretch_filter = filter;
  Bitmap32 whole(w, h);
  t.StretchOnto(whole, whole.BoundsRect());
  return whole;
}

TEST(StretchedIntensity, MatchesTheWholeStretchedMaskRowByRow) {
  for (const SizeCase& s : kSizes)
    for (const bool inverted : {false, true}) {
      const Bitmap32 texture = testing::Gradient(s.texture_w, s.texture_h, 29);
      Bitmap32 mask = StretchedWhole(texture, s.width, s.height, StretchFilter::sfNearest);
      // The inverted rows are compared with the inverted stretched mask, with intensity taken per
      // pixel.
      if (inverted) InvertColor(mask, mask);
      StretchedIntensity rows(texture, s.width, s.height, inverted);
      for (int y = 0; y < s.height; ++y) {
        const std::uint8_t* row = rows.Row(y);
        for (int x = 0; x < s.width; ++x)
          ASSERT_EQ(row[x], Intensity(mask.Row(y)[x]))
              << s.texture_w << "x" << s.texture_h << " to " << s.width << "x" << s.height
              << (inverted ? " inverted" : "") << " at " << x << ", " << y;
      }
    }
}

// With nothing to sample, rows read 0, or 255 when inverted; the last pixel of the last row is
// checked.
TEST(StretchedIntensity, OfAnEmptyTextureIsBlackOrWhenInvertedWhite) {
  const Bitmap32 empty;
  StretchedIntensity plain(empty, 4, 2, false), inverted(empty, 4, 2, true);
  EXPECT_EQ(plain.Row(1)[3], 0);
  EXPECT_EQ(inverted.Row(1)[3], 255);
}

TEST(ForEachLinearBand, CoversThePictureWithTheWholeStretchedTexture) {
  for (const SizeCase& s : kSizes) {
    const Bitmap32 texture = testing::Gradient(s.texture_w, s.texture_h, 7);
    const Bitmap32 whole = StretchedWhole(texture, s.width, s.height, StretchFilter::sfLinear);
    Bitmap32 banded(s.width, s.height);
    int next_row = 0;
    ForEachLinearBand(texture, s.width, s.height, [&](const Bitmap32& band, int top, int rows) {
      // Bands must follow one another from row 0 without gap or overlap. Band rows are indexed
      // from 0 within the band, hence top + r.
      EXPECT_EQ(top, next_row);
      next_row = top + rows;
      for (int r = 0; r < rows; ++r)
        std::copy(band.Row(r), band.Row(r) + s.width, banded.Row(top + r));
    });
    // The last band must end exactly at the picture height.
    EXPECT_EQ(next_row, s.height);
    EXPECT_TRUE(testing::SamePixels(banded, whole))
        << s.texture_w << "x" << s.texture_h << " to " << s.width << "x" << s.height;
  }
}

}  // namespace
}  // namespace lumetta
