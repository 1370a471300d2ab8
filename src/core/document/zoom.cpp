#include "core/document/zoom.h"

#include <algorithm>

#include "core/image/rounding.h"

namespace lumetta {
namespace {

constexpr int kMinTypedZoom = 1;
constexpr int kMaxTypedZoom = 2000;
constexpr double kWheelStep = 1.1;
constexpr double kMinWheelScale = 0.2;
constexpr double kMaxWheelScale = 20;
constexpr double kFitMargin = 1.1;

class KeepModified {
 public:
  explicit KeepModified(Document& doc) : doc_(doc), saved_(doc.modified) {}
  ~KeepModified() { doc_.modified = saved_; }

 private:
  Document& doc_;
  bool saved_;
};

int TypedNumber(const std::string& digits) {
  try {
    return ParseInteger(digits);
  } catch (const BadValue&) {
    return -1;
  }
}

}  // namespace

void ScaleComboChange(Document& doc) {
  std::string digits = doc.zoom_box.scale_combo.text;
  std::erase_if(digits, [](char c) { return c == '%' || c == ' '; });
  if (digits.empty()) return;
  KeepModified keep(doc);
  int number = TypedNumber(digits);
  if (number >= kMinTypedZoom && number <= kMaxTypedZoom)
    doc.SetScale(static_cast<float>(number / 100.0));
  else
    number = Round(static_cast<double>(doc.View().Scale()) * 100);
  doc.zoom_box.scale_combo.SetValueText(std::to_string(number) + "%");
}

void ImgViewMouseWheelUp(Document& doc) {
  KeepModified keep(doc);
  doc.SetScale(static_cast<float>(std::max(doc.View().Scale() / kWheelStep, kMinWheelScale)));
}

void ImgViewMouseWheelDown(Document& doc) {
  KeepModified keep(doc);
  doc.SetScale(static_cast<float>(std::min(doc.View().Scale() * kWheelStep, kMaxWheelScale)));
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
  if (pw < cw && ph < ch) return;
  if (cw <= 0 || ch <= 0) return;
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
