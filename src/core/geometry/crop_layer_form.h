#pragma once

#include "core/document/document.h"
#include "core/document/view_mouse.h"
#include "core/forms/form.h"
#include "core/history/history.h"

namespace lumetta {

// "Визуальная обрезка слоя": the selected layer's picture, darkened, in a
// view of its own, with a rectangle that shows the part to keep at its true
// brightness. OK cuts the layer to it, for good.
class TCropLa : public Form {
 public:
  // `doc` is the main window's document, whose selected layer is cut.
  TCropLa(Services& services, Document& doc, History& history);

  void FormActivate() override;
  void Button2Click() { Close(ModalResult::kOk); }
  void Button4Click() { Close(ModalResult::kCancel); }

  // The view's own document and mouse.
  Document& CroposDocument() { return cropos_; }
  ViewMouse& CroposMouse() { return cropos_mouse_; }
  // The rectangle, in the layer's bitmap pixels; null while not showing or
  // once a click beside it has removed it.
  PositionedLayer* Selection() const;

  static constexpr int kViewWidth = 577;
  static constexpr int kViewHeight = 401;
  static constexpr int kSelectionTag = 3;

  Panel Cropos;              // the image view of the darkened layer
  Button Button2{"OK"};      // cuts the layer and closes
  Button Button4{"Cancel"};  // closes

 protected:
  // OK cuts here, so that a rectangle off the layer keeps the dialog open.
  bool FormCloseQuery(ModalResult result) override;
  void FormClose(ModalResult result) override;

 private:
  Document& doc_;
  History& history_;
  Document cropos_;
  ViewMouse cropos_mouse_{cropos_};
};

}  // namespace lumetta
