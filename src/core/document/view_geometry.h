#pragma once

#include "core/image/bitmap32.h"
#include "core/image/rect.h"

namespace lumetta {

struct PointF {
  double x = 0;
  double y = 0;
};

// Where the picture lands in the view: control = left + picture * scale.
// `left` and `top` are whole pixels so that scrolling never blurs the picture.
struct PictureMapping {
  double left = 0;
  double top = 0;
  double scale_x = 1;
  double scale_y = 1;

  PointF ToControl(PointF p) const { return {left + p.x * scale_x, top + p.y * scale_y}; }
  PointF ToPicture(PointF c) const { return {(c.x - left) / scale_x, (c.y - top) / scale_y}; }
  FloatRect RectToControl(const FloatRect& r) const;
  FloatRect RectToPicture(const FloatRect& r) const;
};

// The rectangle of whole pixels a float rectangle covers when drawn: each
// edge rounded to the nearest pixel (halves to even).
Rect RoundRect(const FloatRect& r);

// The image view's geometry: the main picture drawn at the zoom inside the
// client area, centred along an axis where it is smaller than the client and
// scrolled along one where it is larger.
class ViewGeometry {
 public:
  explicit ViewGeometry(const Bitmap32& picture) : picture_(picture) {}

  int ClientWidth() const { return client_width_; }
  int ClientHeight() const { return client_height_; }
  // Keeps the picture point at the centre of the client area where it can.
  void SetClientSize(int width, int height);

  float Scale() const { return scale_; }
  // Keeps the picture point at the centre of the client area where it can.
  void SetScale(float scale);

  // The scroll position, in drawn pixels from the picture's left and top edge.
  int ScrollX() const;
  int ScrollY() const;
  int MaxScrollX() const;
  int MaxScrollY() const;
  void ScrollTo(int x, int y);

  // The size of the drawn picture in control pixels.
  int DrawnWidth() const;
  int DrawnHeight() const;
  // The drawn picture in control pixels.
  Rect PictureRect() const;
  PictureMapping Mapping() const;
  // The picture point under the centre of the client area.
  PointF ViewportCentre() const;

 private:
  void CentreOn(PointF picture_point);

  const Bitmap32& picture_;
  int client_width_ = 640;
  int client_height_ = 480;
  float scale_ = 1;
  int scroll_x_ = 0;
  int scroll_y_ = 0;
};

}  // namespace lumetta
