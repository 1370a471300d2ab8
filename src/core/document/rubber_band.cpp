/*
 * Hit-tests, drags and paints the selection frame in buffer pixels. The band's location is first
 * rounded to a whole-pixel rectangle. Eight handles sit at its corners and edge midpoints.
 * BandHitTest chooses the DragState for a mouse point, DraggedLocation applies the offset from the
 * drag start to the location the drag began with, and PaintRubberBand draws a dashed outline and
 * the handles, clipped to the area being repainted.
 */
#include "core/document/rubber_band.h"

#include <cmath>

namespace lumetta {
namespace {

constexpr Color32 kFrameDark = 0xFF000000u;
constexpr Color32 kFrameLight = 0xFFFFFFFFu;
constexpr int kDashLength = 4;

struct Handle {
  DragState state;
  double fx;  // 0 left, 0.5 middle, 1 right
  double fy;
};

// The corners come first, so on a tiny frame where handles overlap, a corner wins the hit test.
constexpr Handle kHandles[] = {
    {DragState::kTopLeft, 0, 0},     {DragState::kTopRight, 1, 0}, {DragState::kBottomLeft, 0, 1},
    {DragState::kBottomRight, 1, 1}, {DragState::kTop, 0.5, 0},    {DragState::kBottom, 0.5, 1},
    {DragState::kLeft, 0, 0.5},      {DragState::kRight, 1, 0.5},
};

PointF HandleCentre(const Rect& r, const Handle& h) {
  // Centres lie on the last pixel inside the rectangle: for {10,20,30,40}, top-right is (29,20)
  // and the top middle is (floor(19.5)=19, 20).
  return {std::floor(r.left + (r.right - 1 - r.left) * h.fx),
          std::floor(r.top + (r.bottom - 1 - r.top) * h.fy)};
}

void FillClipped(Bitmap32& buffer, const Rect& clip, const Rect& r, Color32 c) {
  // Only the part inside the repaint area is filled.
  const Rect area = r.Intersect(clip);
  if (!area.Empty()) buffer.FillRect(area.left, area.top, area.right, area.bottom, c);
}

// Dashes counted along the buffer, so that a partial repaint continues them.
void DashedRow(Bitmap32& buffer, const Rect& clip, int y, int x1, int x2) {
  if (y < clip.top || y >= clip.bottom) return;
  // The dash colour depends on the absolute x, so x 0-3 is dark and 4-7 is light.
  for (int x = std::max(x1, clip.left); x < std::min(x2, clip.right); ++x)
    buffer.SetPixel(x, y, (x / kDashLength) % 2 ? kFrameLight : kFrameDark);
}

void DashedColumn(Bitmap32& buffer, const Rect& clip, int x, int y1, int y2) {
  if (x < clip.left || x >= clip.right) return;
  for (int y = std::max(y1, clip.top); y < std::min(y2, clip.bottom); ++y)
    buffer.SetPixel(x, y, (y / kDashLength) % 2 ? kFrameLight : kFrameDark);
}

}  // namespace

DragState BandHitTest(const FloatRect& band_on_screen, PointF p) {
  const Rect r = RoundRect(band_on_screen);
  for (const Handle& h : kHandles) {
    const PointF c = HandleCentre(r, h);
    // The handles are tested before the interior, so a handle inside the frame gives a resize
    // rather than a move; the target reaches one pixel past the drawn handle.
    if (std::abs(p.x - c.x) <= kBandHandleHalfSize + 1 &&
        std::abs(p.y - c.y) <= kBandHandleHalfSize + 1)
      return h.state;
  }
  // The interior is half-open, matching the drawn pixels.
  if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return DragState::kMove;
  return DragState::kNone;
}

FloatRect DraggedLocation(const FloatRect& start, DragState state, double dx, double dy,
                          float min_width, float min_height) {
  // The work is done in double and narrowed to float only at the end.
  double l = start.left, t = start.top, r = start.right, b = start.bottom;
  if (state == DragState::kMove) {
    // A move shifts all four edges and applies no minimum size.
    l += dx, r += dx, t += dy, b += dy;
  } else {
    const bool left = state == DragState::kLeft || state == DragState::kTopLeft ||
                      state == DragState::kBottomLeft;
    const bool right = state == DragState::kRight || state == DragState::kTopRight ||
                       state == DragState::kBottomRight;
    const bool top =
        state == DragState::kTop || state == DragState::kTopLeft || state == DragState::kTopRight;
    const bool bottom = state == DragState::kBottom || state == DragState::kBottomLeft ||
                        state == DragState::kBottomRight;
    // A dragged edge stops at the minimum distance from the opposite edge: with l=0, r=100, min 1
    // and dx 150, l becomes min(150, 99) = 99.
    if (left) l = std::min(l + dx, r - min_width);
    if (right) r = std::max(r + dx, l + min_width);
    if (top) t = std::min(t + dy, b - min_height);
    if (bottom) b = std::max(b + dy, t + min_height);
  }
  return {static_cast<float>(l), static_cast<float>(t), static_cast<float>(r),
          static_cast<float>(b)};
}

void PaintRubberBand(Bitmap32& buffer, const FloatRect& band_on_screen, const Rect& clip) {
  const Rect r = RoundRect(band_on_screen);
  // An empty rounded rectangle draws nothing, not even handles.
  if (r.Empty()) return;
  DashedRow(buffer, clip, r.top, r.left, r.right);
  // The bottom and right lines use the last inside row and column, so the frame stays within the
  // rounded rectangle.
  DashedRow(buffer, clip, r.bottom - 1, r.left, r.right);
  DashedColumn(buffer, clip, r.left, r.top, r.bottom);
  DashedColumn(buffer, clip, r.right - 1, r.top, r.bottom);
  constexpr int k = kBandHandleHalfSize;
  for (const Handle& h : kHandles) {
    const PointF c = HandleCentre(r, h);
    const int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
    // A dark square of 2k+1 pixels is drawn, then a light square inset by one pixel, leaving a
    // one-pixel dark border.
    FillClipped(buffer, clip, {x - k, y - k, x + k + 1, y + k + 1}, kFrameDark);
    FillClipped(buffer, clip, {x - k + 1, y - k + 1, x + k, y + k}, kFrameLight);
  }
}

}  // namespace lumetta
