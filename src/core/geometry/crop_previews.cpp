/*
 * Paint callbacks for the crop tool layers. Each one first narrows the rectangle to the clip and
 * the buffer through ShownPart, then recolours those buffer pixels in place.
 */
#include "core/geometry/crop_previews.h"

#include <algorithm>

#include "core/effects/brightness_contrast.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// The rounded rectangle within the clip and the buffer; empty when none is.
Rect ShownPart(const Bitmap32& buffer, const FloatRect& rect, const Rect& clip) {
  // The corners are sorted, so a rectangle dragged backwards still works. For example, left 10.4
  // and right 3.6 become 4..10.
  Rect r{Round(std::min(rect.left, rect.right)), Round(std::min(rect.top, rect.bottom)),
         Round(std::max(rect.left, rect.right)), Round(std::max(rect.top, rect.bottom))};
  // The result may be empty or inverted when the rectangle is off screen. The pixel loops then run
  // zero times.
  r.left = std::max({r.left, clip.left, 0});
  r.top = std::max({r.top, clip.top, 0});
  r.right = std::min({r.right, clip.right, buffer.Width()});
  r.bottom = std::min({r.bottom, clip.bottom, buffer.Height()});
  return r;
}

}  // namespace

void PaintGrayPreview(Bitmap32& buffer, const FloatRect& rect, const Rect& clip) {
  const Rect r = ShownPart(buffer, rect, clip);
  for (int y = r.top; y < r.bottom; ++y) {
    Color32* p = buffer.Row(y);
    for (int x = r.left; x < r.right; ++x) {
      const std::uint32_t i = Intensity(p[x]);
      p[x] = MakeColor32(i, i, i);
    }
  }
}

void PaintBrightPreview(Bitmap32& buffer, const FloatRect& rect, const Rect& clip) {
  // The table is built once, on the first call.
  static const ChannelTable kBrighter = BrightnessTable(200);
  const Rect r = ShownPart(buffer, rect, clip);
  // This guard keeps a negative pixel count from reaching ApplyChannelTable.
  if (r.right <= r.left) return;
  for (int y = r.top; y < r.bottom; ++y)
    ApplyChannelTable(kBrighter, buffer.Row(y) + r.left, r.right - r.left);
}

}  // namespace lumetta
