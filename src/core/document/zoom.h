#pragma once

#include <optional>
#include <string>

#include "core/document/document.h"

namespace lumetta {

// The zoom commands. The view reports a zoom change as a change of the
// document, so each of them puts `modified` back as it found it: zooming
// alone never asks to save.

// One notch of the wheel zooms by this factor, up to 2000 %.
constexpr double kWheelZoomStep = 1.1;
constexpr double kMaxWheelZoom = 20;

// `ScaleComboChange`: the box's text without "%" and spaces, 1 to 2000,
// is the zoom in percent; any other number or text puts the present zoom
// back into the box. An empty text is left alone.
void ScaleComboChange(Document& doc);
// A zoom box's text without "%" and spaces: the zoom in whole percent when
// it is 1 to 2000, -1 for any other number or text, nothing when empty.
std::optional<int> TypedZoom(std::string text);
// One notch up zooms out by 1.1 down to 20%, one notch down zooms in by 1.1
// up to 2000%.
void ImgViewMouseWheelUp(Document& doc);
void ImgViewMouseWheelDown(Document& doc);
// "Actual Size": 100%.
void ActualSizeClick(Document& doc);
// "Fit To Window": `FitToWindow`, keeping `modified`.
void FitToWindowClick(Document& doc);

// Fits a picture that does not fit the client area into it with a margin of
// 1.1; a picture that fits keeps the zoom.
void FitToWindow(Document& doc);
// "Interpolate": linear or nearest resampling for the main picture and every
// picture layer.
void ImageInterpolateClick(Document& doc);

}  // namespace lumetta
