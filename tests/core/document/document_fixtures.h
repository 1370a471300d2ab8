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

}  // namespace lumetta::testing
