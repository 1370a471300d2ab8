/*
 * Closes the full-screen preview on Escape and works out where the picture lands when fitted to
 * the screen.
 */
#include "core/document/full_preview_form.h"

#include <algorithm>

#include "core/image/rounding.h"

namespace lumetta {

FullPreviewForm::FullPreviewForm(Services& services) : Form("TFull", services) {}

void FullPreviewForm::KeyDown(int key) {
  if (key == kEscapeKey) Close(ModalResult::kCancel);
}

Rect FitPictureRect(int picture_width, int picture_height, int screen_width, int screen_height) {
  // An empty picture gives an empty rectangle and avoids a division by zero.
  if (picture_width <= 0 || picture_height <= 0) return {};
  // The smaller ratio makes both sides fit: 4000x3000 on 1920x1080 gives scale 0.36, a size of
  // 1440x1080, left 240, top 0.
  const double scale = std::min(static_cast<double>(screen_width) / picture_width,
                                static_cast<double>(screen_height) / picture_height);
  // The size stays at least one pixel.
  const int w = std::max(1, Round(picture_width * scale));
  const int h = std::max(1, Round(picture_height * scale));
  const int left = (screen_width - w) / 2;
  const int top = (screen_height - h) / 2;
  return {left, top, left + w, top + h};
}

}  // namespace lumetta
