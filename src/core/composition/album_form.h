#pragma once

#include <string>

#include "core/document/document.h"
#include "core/forms/form.h"

namespace lumetta {

// "Select Background": the ready backgrounds of the "Cards" folder. The
// dialog only chooses; painting the choice is `Button1Click`, which the
// composition calls. It keeps its selection between showings; "Cancel",
// Escape or the title-bar button give back the one it opened with.
class TAlbum : public Form {
 public:
  TAlbum(Services& services, Document& document, const std::string& data_folder);

  // "Apply": closes with OK; a double-click on a background does the same.
  void ApplyClick() { Close(ModalResult::kOk); }
  void CancelClick() { Close(ModalResult::kCancel); }
  // The selected background stretched over the whole main picture, which
  // keeps its size; the view fits. Without a selection, or with a file that
  // cannot be read, a clear error and the picture unchanged.
  void Button1Click() { PaintBackground(SelectedBackground()); }
  // The selected background's pixels: a clear error without a selection or
  // with a file that cannot be read, so that callers can read it before
  // they change anything.
  Bitmap32 SelectedBackground() const;
  // `background` stretched over the whole main picture; the view fits.
  void PaintBackground(Bitmap32 background);

  ItemList ThumbView;  // the ready backgrounds, up to 200 x 200, scrolling sideways
  Button Apply{"Apply"};
  Button Cancel{"Cancel"};

 protected:
  void FormShow() override { opened_with_ = ThumbView.selected; }
  void FormClose(ModalResult result) override {
    if (result != ModalResult::kOk) ThumbView.selected = opened_with_;
  }

 private:
  Document& doc_;
  int opened_with_ = -1;
};

}  // namespace lumetta
