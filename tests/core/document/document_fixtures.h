#pragma once

#include "core/document/document.h"
#include "testing/pictures.h"

namespace lumetta::testing {

// A picture layer on top of the stack with a bitmap of one color.
inline BitmapLayer& AddPictureLayer(Document& doc, FloatRect location, int width = 10,
                                    int height = 10, Color32 color = 0xFF336699u) {
  BitmapLayer& layer = doc.AddBitmapLayer();
  layer.bitmap.SetSize(width, height);
  layer.bitmap.Clear(color);
  layer.location = location;
  return layer;
}

inline ::testing::AssertionResult SameRect(const FloatRect& a, const FloatRect& b) {
  if (a == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << a.left << ", " << a.top << ")-(" << a.right << ", " << a.bottom << ") vs ("
         << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

// The same within a few float steps, for corners computed in another order.
inline ::testing::AssertionResult NearRect(const FloatRect& a, const FloatRect& b) {
  const auto near = [](float x, float y) {
    return std::abs(x - y) <= 1e-6f * (1 + std::abs(y)) * 4;
  };
  if (near(a.left, b.left) && near(a.top, b.top) && near(a.right, b.right) &&
      near(a.bottom, b.bottom))
    return ::testing::AssertionSuccess();
  return SameRect(a, b);
}

}  // namespace lumetta::testing
