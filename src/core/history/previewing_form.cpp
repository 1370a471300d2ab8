/*
 * Drives a previewing dialog with a PreviewBackup and the History. Activation copies the target.
 * Each preview, and every close but OK, first puts that copy back. OK records one undo snapshot of
 * the target as restored, then draws the change on it for good.
 */
#include "core/history/previewing_form.h"

namespace lumetta {

PreviewingForm::PreviewingForm(std::string name, Services& services, Document& doc,
                               History& history)
    : Form(std::move(name), services), doc_(doc), history_(history) {}

void PreviewingForm::FormActivate() {
  backup_.Clear();
  Prepare();
  // Prepare runs after the backup is cleared and before the copy, so a Prepare that throws leaves
  // no copy. With no target the backup stays empty and PutBack returns false.
  if (HasTarget()) backup_.Take(doc_);
}

void PreviewingForm::RecordUndo() {
  if (doc_.SelectedBitmapLayer())
    history_.RecordGeometryUndo();
  else
    history_.RecordEffectUndo();
}

bool PreviewingForm::PutBack() {
  if (backup_.Empty()) return false;
  backup_.Restore(history_, doc_);
  doc_.Changed();
  return true;
}

void PreviewingForm::PreviewClick() {
  if (PutBack()) Preview();
}

void PreviewingForm::Keep() {
  if (!PutBack()) return;
  // The record comes after PutBack, so the snapshot holds the target as the dialog found it, not
  // the last preview.
  history_.BeginCommand();
  const std::uint64_t records = history_.UndoRecords();
  try {
    RecordUndo();
    Preview();
  } catch (...) {
    // The record is taken back only if one was made during this attempt; if RecordUndo threw
    // before filling the slot, the count is unchanged and the slot is left alone.
    if (history_.UndoRecords() != records) history_.TakeBack();
    history_.EndCommand();
    throw;
  }
  history_.EndCommand();
}

void PreviewingForm::OkClick() {
  Keep();
  Close(ModalResult::kOk);
}

void PreviewingForm::FormClose(ModalResult result) {
  if (result != ModalResult::kOk) PutBack();
  backup_.Clear();
}

}  // namespace lumetta
