#pragma once

#include "core/forms/form.h"
#include "core/image/bitmap32.h"

namespace lumetta {

// `TFull`: the full-screen preview. A borderless black screen showing the
// flattened document fitted with its aspect; Escape or a click closes it.
class FullPreviewForm : public Form {
 public:
  explicit FullPreviewForm(Services& services);

  // Escape closes the preview before any control sees the key.
  void KeyDown(int key);
  void PictureClick() { Close(ModalResult::kCancel); }

  // Shown until the preview closes; released afterwards.
  Bitmap32 picture;

 protected:
  void FormClose(ModalResult) override { picture = Bitmap32(); }
};

constexpr int kEscapeKey = 27;

// Where a picture of the given size lands on a screen of the given size:
// scaled to fit with its aspect kept, centred.
Rect FitPictureRect(int picture_width, int picture_height, int screen_width, int screen_height);

}  // namespace lumetta
