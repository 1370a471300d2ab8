#pragma once

#include "core/image/bitmap32.h"

namespace lumetta {

// A projective map of the plane in pixel coordinates, where pixel (x, y)
// covers [x, x + 1) x [y, y + 1):
//   (x, y) -> ((m[0][0] x + m[0][1] y + m[0][2]) / w, (m[1][0] x + m[1][1] y + m[1][2]) / w)
//   with w = m[2][0] x + m[2][1] y + m[2][2].
// An affine map has the bottom row 0, 0, 1.
struct Point2 {
  double x = 0, y = 0;
};

struct Matrix3 {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  // The map `this` applied after `first`.
  Matrix3 operator*(const Matrix3& first) const;
  // Throws lumetta::Error when the map has no inverse.
  Matrix3 Inverse() const;
  bool Affine() const { return m[2][0] == 0 && m[2][1] == 0 && m[2][2] == 1; }

  static Matrix3 Translation(double dx, double dy);
  // Turns by `radians`, clockwise on the screen (y grows downwards).
  static Matrix3 Rotation(double radians);
  static Matrix3 Scaling(double sx, double sy);
  // The perspective map of the rectangle (0, 0) - (width, height) onto the
  // quadrilateral `corners` (top left, top right, bottom right, bottom
  // left): corners land exactly and straight lines stay straight.
  static Matrix3 RectToQuad(double width, double height, const Point2 (&corners)[4]);
};

enum class TransformSampling { kNearest, kBilinear };

// Draws `source` onto `destination` through `to_destination`: each
// destination pixel's centre is mapped back into the source and sampled
// there, the pixel's alpha included; bilinear sampling weighs the channels as
// they are (not premultiplied) and treats everything outside the source as
// transparent black, so edges fade out smoothly. The sample is
// blended over the destination by its alpha; destination pixels whose centre
// maps outside the source keep their color. Rows `row_begin`..`row_end` - 1
// only, so that callers may split the work; the rows are independent.
void TransformRows(const Bitmap32& source, Bitmap32& destination, const Matrix3& to_destination,
                   TransformSampling sampling, int row_begin, int row_end);

}  // namespace lumetta
