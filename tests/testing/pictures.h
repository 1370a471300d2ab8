/*
 * Builds small test bitmaps and compares pictures pixel by pixel. The comparisons return gtest
 * AssertionResults whose failure message names the size mismatch or the first differing pixel,
 * scanning row by row.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "core/image/bitmap32.h"
#include "core/image/picture24.h"

namespace lumetta::testing {

// A bitmap of the given size whose pixels, row by row, are `pixels`.
inline Bitmap32 MakeBitmap(int w, int h, std::initializer_list<Color32> pixels) {
  Bitmap32 b(w, h);
  Color32* p = b.Bits();
  // Colors are written in order from Bits(), which treats the rows as contiguous. The list may
  // hold at most w * h colors, and pixels past its end keep whatever Bitmap32 starts them with.
  for (Color32 c : pixels) *p++ = c;
  return b;
}

// A picture of one color.
inline Bitmap32 Solid(int w, int h, Color32 color) {
  Bitmap32 b(w, h);
  b.Clear(color);
  return b;
}

// Gives the first differing pixel so that a failure says where.
inline ::testing::AssertionResult SamePixels(const Bitmap32& a, const Bitmap32& b) {
  // Sizes are compared first, so the per-pixel loop reads within both pictures.
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return ::testing::AssertionFailure() << "sizes differ: " << a.Width() << "x" << a.Height()
                                         << " vs " << b.Width() << "x" << b.Height();
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Row(y)[x] != b.Row(y)[x]) {
        char text[96];
        // %08X prints the color as eight hex digits, alpha first; 0xFFFF0000 appears as FFFF0000.
        std::snprintf(text, sizeof text, "pixel (%d, %d): %08X vs %08X", x, y, a.Row(y)[x],
                      b.Row(y)[x]);
        return ::testing::AssertionFailure() << text;
      }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SamePixels(const Picture24& a, const Picture24& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return ::testing::AssertionFailure() << "sizes differ";
  // Pictures are compared byte by byte, three bytes per pixel. Byte i belongs to pixel i / 3 and
  // channel i % 3, so i = 7 is pixel 2, channel 1.
  for (int y = 0; y < a.Height(); ++y)
    for (int i = 0; i < a.Width() * 3; ++i)
      if (a.Row(y)[i] != b.Row(y)[i])
        return ::testing::AssertionFailure()
               << "pixel (" << i / 3 << ", " << y << ") channel " << i % 3 << ": "
               << int(a.Row(y)[i]) << " vs " << int(b.Row(y)[i]);
  return ::testing::AssertionSuccess();
}

}  // namespace lumetta::testing
