/*
 * Runs the view's zoom commands: reads the zoom box's text, steps the zoom by the wheel, sets
 * 100%, fits the picture to the client area, and sets every picture's stretch filter. Each zoom
 * change calls doc.SetScale under a KeepModified guard. The guard saves the document's modified
 * flag and restores it on scope exit, so a scale change alone never leaves the document marked
 * modified. ImageInterpolateClick has no guard and calls doc.Changed.
 */
#include "core/document/zoom.h"

#include <algorithm>

#include "core/image/rounding.h"

namespace lumetta {
namespace {

constexpr int kMinTypedZoom = 1;
constexpr int kMaxTypedZoom = 2000;
constexpr double kMinWheelScale = 0.2;
constexpr double kFitMargin = 1.1;

// Restores the flag in its destructor, so it also holds when SetScale throws.
class KeepModified {
 public:
  explicit KeepModified(Document& doc) : doc_(doc), saved_(doc.modified) {}
  ~KeepModified() { doc_.modified = saved_; }

 private:
  Document& doc_;
  bool saved_;
};

}  // namespace

std::optional<int> TypedZoom(std::string text) {
  // Removing the signs first lets "150 %" parse as 150.
  std::erase_if(text, [](char c) { return c == '%' || c == ' '; });
  if (text.empty()) return std::nullopt;
  int number = -1;
  try {
    number = ParseInteger(text);
  } catch (const BadValue&) {
    // A text that does not parse yields -1, the same as an out-of-range number.
    return -1;
  }
  return number >= kMinTypedZoom && number <= kMaxTypedZoom ? number : -1;
}

void ScaleComboChange(Document& doc) {
  const std::optional<int> typed = TypedZoom(doc.zoom_box.scale_combo.text);
  if (!typed) return;
  KeepModified keep(doc);
  int number = *typed;
  // Only a valid number is positive; -1 instead writes the present zoom back, rounded to whole
  // percent (scale 0.333 shows "33%").
  if (number > 0)
    doc.SetScale(static_cast<float>(number / 100.0));
  else
    number = Round(static_cast<double>(doc.View().Scale()) * 100);
  doc.zoom_box.scale_combo.SetValueText(std::to_string(number) + "%");
}

void ImgViewMouseWheelUp(Document& doc) {
  KeepModified keep(doc);
  // Dividing by 1.1 zooms out; the result never goes below 0.2.
  doc.SetScale(static_cast<float>(std::max(doc.View().Scale() / kWheelZoomStep, kMinWheelScale)));
}

void ImgViewMouseWheelDown(Document& doc) {
  KeepModified keep(doc);
  doc.SetScale(static_cast<float>(std::min(doc.View().Scale() * kWheelZoomStep, kMaxWheelZoom)));
}

void ActualSizeClick(Document& doc) {
  KeepModified keep(doc);
  doc.SetScale(1);
}

void FitToWindowClick(Document& doc) {
  KeepModified keep(doc);
  FitToWindow(doc);
}

void FitToWindow(Document& doc) {
  const Bitmap32& picture = doc.MainPicture();
  if (picture.Empty()) return;
  const double pw = picture.Width(), ph = picture.Height();
  const double cw = doc.View().ClientWidth(), ch = doc.View().ClientHeight();
  // A picture smaller than the client area both ways keeps its zoom; a zero client size would make
  // the division below meaningless.
  if (pw < cw && ph < ch) return;
  if (cw <= 0 || ch <= 0) return;
  // The side that is relatively longer decides. For example, 2000x1000 in an 800x600 client area
  // has ratio 2 >= 1.33, so scale 0.4, then 0.4 / 1.1 is about 0.364.
  const double scale = pw / ph >= cw / ch ? cw / pw : ch / ph;
  doc.SetScale(static_cast<float>(scale / kFitMargin));
}

void ImageInterpolateClick(Document& doc) {
  const StretchFilter filter =
      doc.zoom_box.image_interpolate.checked ? StretchFilter::sfLinear : StretchFilter::sfNearest;
  doc.MainPicture().stretch_filter = filter;
  for (const auto& layer : doc.Layers())
    if (BitmapLayer* picture = AsBitmapLayer(layer.get())) picture->bitmap.stretch_filter = filter;
  doc.Changed();
}

}  // namespace lumetta
