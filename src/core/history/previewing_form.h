#pragma once

#include <string>

#include "core/document/document.h"
#include "core/forms/form.h"
#include "core/history/history.h"
#include "core/history/preview_backup.h"

namespace lumetta {

// A dialog that shows its change on the document while it is open. The
// target (the selected picture layer, or the main picture with none
// selected) is copied when the dialog shows, and every preview starts again
// from that copy, so previews never pile up. OK keeps the change with one
// undo snapshot of the target as the dialog found it; every other close
// (Cancel, Escape, the title bar) puts the target back.
//
// A derived dialog gives its preview routine and registers its buttons with
// handlers that call PreviewClick, OkClick and CancelClick.
class PreviewingForm : public Form {
 public:
  PreviewingForm(std::string name, Services& services, Document& doc, History& history);

  // Prepares the controls, then copies the target.
  void FormActivate() final;

 protected:
  // Draws the change on the target as the dialog found it, and shows it.
  virtual void Preview() = 0;
  // What the controls need at each showing, before the copy; throwing keeps
  // the dialog from working on an unfit selection.
  virtual void Prepare() {}
  // Whether the selection is something this dialog works on: without a
  // target nothing is copied, previewed or recorded.
  virtual bool HasTarget() const { return true; }
  // The snapshot OK records: "geom" of a selected layer, whose bitmap and
  // place the change may both alter, else "effect" of the main picture.
  virtual void RecordUndo();

  // "Preview": the target as found, then the preview.
  void PreviewClick();
  // "OK": Keep, then the dialog closes.
  void OkClick();
  void CancelClick() { Close(ModalResult::kCancel); }
  // What OK does before closing: the target as found is recorded for Undo
  // and the change made on it again. A change that fails takes the record
  // back, leaving the undo slot as it was, and the dialog stays open.
  void Keep();
  // Puts the target back as found and repaints; false when there is no copy.
  bool PutBack();

  // Any close but OK puts the target back; the copy goes either way.
  void FormClose(ModalResult result) override;

  Document& doc_;
  History& history_;

 private:
  PreviewBackup backup_;
};

}  // namespace lumetta
