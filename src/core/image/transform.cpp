/*
 * Builds 3x3 projective matrices for 2D points and renders a Bitmap32 through one. Matrices
 * compose with operator*, invert by cofactors, and come from translation, rotation, scaling or a
 * rectangle-to-quadrilateral fit. TransformRows inverts the destination map once, sends each
 * destination pixel centre of its row range back to the source, samples there by nearest or
 * bilinear, and blends the sample onto the pixel already there; pixels mapping outside the source
 * stay as they were.
 */
#include "core/image/transform.h"

#include <cmath>

#include "core/error.h"
#include "core/image/blend.h"

namespace lumetta {

// r = this * first, so on a column vector `first` applies first and this matrix second.
Matrix3 Matrix3::operator*(const Matrix3& first) const {
  Matrix3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.m[i][j] = m[i][0] * first.m[0][j] + m[i][1] * first.m[1][j] + m[i][2] * first.m[2][j];
  return r;
}

Matrix3 Matrix3::Inverse() const {
  const auto& a = m;
  const double c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
  const double c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
  const double c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
  // c00, c01 and c02 are the first row's cofactors: expanded along that row they give the
  // determinant, and they also form the inverse's first column.
  const double det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
  if (det == 0 || !std::isfinite(det)) throw Error("The transform cannot be undone: it is flat.");
  Matrix3 r;
  r.m[0][0] = c00 / det;
  r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
  r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
  r.m[1][0] = c01 / det;
  r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
  r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
  r.m[2][0] = c02 / det;
  r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
  r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
  return r;
}

Matrix3 Matrix3::Translation(double dx, double dy) { return {{{1, 0, dx}, {0, 1, dy}, {0, 0, 1}}}; }

Matrix3 Matrix3::Rotation(double radians) {
  const double c = std::cos(radians), s = std::sin(radians);
  return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

Matrix3 Matrix3::Scaling(double sx, double sy) { return {{{sx, 0, 0}, {0, sy, 0}, {0, 0, 1}}}; }

// The unit square onto the quadrilateral in closed form; a parallelogram
// gives the affine map, where the general form would divide by zero.
Matrix3 Matrix3::RectToQuad(double width, double height, const Point2 (&q)[4]) {
  // Corner order: q[0] comes from (0,0), q[1] from (1,0), q[2] from (1,1), q[3] from (0,1); dx3
  // and dy3 are both zero exactly when the four form a parallelogram.
  const double dx1 = q[1].x - q[2].x, dx2 = q[3].x - q[2].x,
               dx3 = q[0].x - q[1].x + q[2].x - q[3].x;
  const double dy1 = q[1].y - q[2].y, dy2 = q[3].y - q[2].y,
               dy3 = q[0].y - q[1].y + q[2].y - q[3].y;
  double g = 0, h = 0;
  if (dx3 != 0 || dy3 != 0) {
    const double det = dx1 * dy2 - dx2 * dy1;
    // A zero here means q[1], q[2] and q[3] lie on one line.
    if (det == 0) throw Error("The transform cannot be made: the corners lie on one line.");
    g = (dx3 * dy2 - dx2 * dy3) / det;
    h = (dx1 * dy3 - dx3 * dy1) / det;
  }
  const Matrix3 square{{{q[1].x - q[0].x + g * q[1].x, q[3].x - q[0].x + h * q[3].x, q[0].x},
                        {q[1].y - q[0].y + g * q[1].y, q[3].y - q[0].y + h * q[3].y, q[0].y},
                        {g, h, 1}}};
  // The scaling applies first, taking the width x height rectangle to the unit square.
  return square * Scaling(1 / width, 1 / height);
}

namespace {

// The source pixel at (x, y), transparent outside.
inline Color32 At(const Bitmap32& s, int x, int y) {
  // Unsigned compares reject negative coordinates with the same test.
  return static_cast<unsigned>(x) < static_cast<unsigned>(s.Width()) &&
                 static_cast<unsigned>(y) < static_cast<unsigned>(s.Height())
             ? s.Row(y)[x]
             : 0;
}

// Bilinear sample at (u, v) in pixel-centre coordinates, 8-bit weights.
inline Color32 Bilinear(const Bitmap32& s, double u, double v) {
  const double fu = std::floor(u), fv = std::floor(v);
  const int x = static_cast<int>(fu), y = static_cast<int>(fv);
  const auto wx = static_cast<std::uint32_t>((u - fu) * 256);
  const auto wy = static_cast<std::uint32_t>((v - fv) * 256);
  // Inside, the four pixels are read straight from two rows; only the
  // outermost ring needs the bounds check.
  if (static_cast<unsigned>(x) < static_cast<unsigned>(s.Width() - 1) &&
      static_cast<unsigned>(y) < static_cast<unsigned>(s.Height() - 1)) {
    // Reached only when x <= Width-2 and y <= Height-2, so x+1 and y+1 are inside; a picture one
    // pixel wide or tall always takes the checked path.
    const Color32* row = s.Row(y) + x;
    const Color32* next = row + s.Width();
    return BlendChannels(BlendChannels(next[1], next[0], wx), BlendChannels(row[1], row[0], wx),
                         wy);
  }
  const Color32 top = BlendChannels(At(s, x + 1, y), At(s, x, y), wx);
  const Color32 bottom = BlendChannels(At(s, x + 1, y + 1), At(s, x, y + 1), wx);
  return BlendChannels(bottom, top, wy);
}

}  // namespace

void TransformRows(const Bitmap32& source, Bitmap32& destination, const Matrix3& to_destination,
                   TransformSampling sampling, int row_begin, int row_end) {
  if (source.Empty() || destination.Empty()) return;
  // Inverted once per call, so a flat transform throws before any row is written; rows must lie
  // inside the destination, as they are not clamped.
  const Matrix3 back = to_destination.Inverse();
  const auto& b = back.m;
  const int width = destination.Width();
  // Where a source coordinate may still give a sample: one pixel beyond the
  // edge for bilinear, whose outer half-pixel fades out.
  const double margin = sampling == TransformSampling::kBilinear ? 0.5 : 0.0;
  const double max_u = source.Width() + margin, max_v = source.Height() + margin;
  for (int y = row_begin; y < row_end; ++y) {
    Color32* out = destination.Row(y);
    const double cy = y + 0.5;
    // Homogeneous source coordinates are linear in x: step them.
    double hx = b[0][0] * 0.5 + b[0][1] * cy + b[0][2];
    double hy = b[1][0] * 0.5 + b[1][1] * cy + b[1][2];
    double hw = b[2][0] * 0.5 + b[2][1] * cy + b[2][2];
    for (int x = 0; x < width; ++x, hx += b[0][0], hy += b[1][0], hw += b[2][0]) {
      // A non-positive homogeneous weight gives no usable source point, so the pixel is left
      // alone.
      if (hw <= 0) continue;
      const double u = hx / hw, v = hy / hw;
      // Written as a negated test so that NaN coordinates are skipped too.
      if (!(u >= -margin && v >= -margin && u < max_u && v < max_v)) continue;
      // Nearest truncates, which floors here because the range test kept u and v non-negative.
      const Color32 sample = sampling == TransformSampling::kBilinear
                                 ? Bilinear(source, u - 0.5, v - 0.5)
                                 : At(source, static_cast<int>(u), static_cast<int>(v));
      out[x] = BlendPixel(sample, out[x], 255);
    }
  }
}

}  // namespace lumetta
