/*
 * Works out where the image view draws the picture. The zoom, the client size and the scroll
 * position decide the drawn rectangle, and Mapping turns that placement into a scale plus a
 * whole-pixel offset for converting points between picture and control pixels. A size or zoom
 * change records the picture point at the client centre beforehand, then scrolls back to that
 * point afterwards.
 */
#include "core/document/view_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/image/rounding.h"

namespace lumetta {
namespace {

// Below this a drawn picture would have no pixels and the mapping no inverse.
constexpr float kSmallestScale = 0.0001f;

// A non-empty picture keeps at least one pixel: 3 pixels at scale 0.2 round from 0.6 up to 1.
int DrawnLength(int picture_length, float scale) {
  if (picture_length <= 0) return 0;
  return std::max(1, Round(static_cast<double>(picture_length) * scale));
}

// Far beyond any screen or picture; keeps widths and the scaler's fixed
// point arithmetic inside their ranges whatever a location holds.
constexpr float kFarthestEdge = 1 << 28;

int RoundEdge(float v) {
  // v == v is false only for NaN, which maps to 0.
  if (!(v == v)) return 0;
  return Round(std::clamp(v, -kFarthestEdge, kFarthestEdge));
}

}  // namespace

FloatRect PictureMapping::RectToControl(const FloatRect& r) const {
  const PointF a = ToControl(PointF{r.left, r.top});
  const PointF b = ToControl(PointF{r.right, r.bottom});
  return {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
          static_cast<float>(b.y)};
}

FloatRect PictureMapping::RectToPicture(const FloatRect& r) const {
  const PointF a = ToPicture(PointF{r.left, r.top});
  const PointF b = ToPicture(PointF{r.right, r.bottom});
  return {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
          static_cast<float>(b.y)};
}

Rect RoundRect(const FloatRect& r) {
  return {RoundEdge(r.left), RoundEdge(r.top), RoundEdge(r.right), RoundEdge(r.bottom)};
}

void ViewGeometry::SetClientSize(int width, int height) {
  const PointF centre = ViewportCentre();
  client_width_ = std::max(0, width);
  client_height_ = std::max(0, height);
  CentreOn(centre);
}

void ViewGeometry::SetScale(float scale) {
  const PointF centre = ViewportCentre();
  scale_ = std::isfinite(scale) ? std::max(scale, kSmallestScale) : 1.0f;
  CentreOn(centre);
}

int ViewGeometry::DrawnWidth() const { return DrawnLength(picture_.Width(), scale_); }
int ViewGeometry::DrawnHeight() const { return DrawnLength(picture_.Height(), scale_); }
int ViewGeometry::MaxScrollX() const { return std::max(0, DrawnWidth() - client_width_); }
int ViewGeometry::MaxScrollY() const { return std::max(0, DrawnHeight() - client_height_); }
// The stored scroll is clamped again on read, because the maximum depends on the picture's current
// size and on the zoom.
int ViewGeometry::ScrollX() const { return std::clamp(scroll_x_, 0, MaxScrollX()); }
int ViewGeometry::ScrollY() const { return std::clamp(scroll_y_, 0, MaxScrollY()); }

void ViewGeometry::ScrollTo(int x, int y) {
  scroll_x_ = std::clamp(x, 0, MaxScrollX());
  scroll_y_ = std::clamp(y, 0, MaxScrollY());
}

Rect ViewGeometry::PictureRect() const {
  const int w = DrawnWidth();
  const int h = DrawnHeight();
  // Centred when smaller: a drawn width of 400 in a client 640 wide starts at 120.
  const int left = w < client_width_ ? (client_width_ - w) / 2 : -ScrollX();
  const int top = h < client_height_ ? (client_height_ - h) / 2 : -ScrollY();
  return {left, top, left + w, top + h};
}

PictureMapping ViewGeometry::Mapping() const {
  const Rect r = PictureRect();
  PictureMapping m;
  m.left = r.left;
  m.top = r.top;
  // The scale comes from the rounded drawn size, so the picture's edges land exactly on
  // PictureRect; 3 pixels drawn as 1 give a scale of 1/3. An empty picture falls back to the zoom.
  m.scale_x = picture_.Width() > 0 ? static_cast<double>(r.Width()) / picture_.Width() : scale_;
  m.scale_y = picture_.Height() > 0 ? static_cast<double>(r.Height()) / picture_.Height() : scale_;
  return m;
}

PointF ViewGeometry::ViewportCentre() const {
  return Mapping().ToPicture(PointF{client_width_ / 2.0, client_height_ / 2.0});
}

void ViewGeometry::CentreOn(PointF picture_point) {
  const PictureMapping m = Mapping();
  // Scroll counts from the drawn picture's edge, so only the scale enters here. ScrollTo clamps
  // the result, so the point stays centred only as far as the picture allows.
  ScrollTo(Round(picture_point.x * m.scale_x - client_width_ / 2.0),
           Round(picture_point.y * m.scale_y - client_height_ / 2.0));
}

}  // namespace lumetta
