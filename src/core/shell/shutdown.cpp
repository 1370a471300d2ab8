#include <exception>

#include "core/error.h"
#include "core/shell/main_form.h"

// Closing: the question whether to save, and the settings files written on
// the way out.

namespace lumetta {

bool TMainForm::AskSaveChanges() {
  if (!document_.modified) return true;
  switch (services().AskYesNoCancel("Save changes to the file?")) {
    case Answer::kYes:
      return Save1Click();
    case Answer::kNo:
      return true;
    case Answer::kCancel:
      break;
  }
  return false;
}

void TMainForm::SaveRecentList() { lumetta::SaveRecentList(settings_, recent_.Lines()); }

// The list is written before the question, also when it is cancelled; a
// list that cannot be written never keeps the window open: closing tries it
// again and reports the failure once.
void TMainForm::N5Click() {
  try {
    SaveRecentList();
  } catch (const Error&) {
  }
  Close(ModalResult::kClose);
}

bool TMainForm::FormCloseQuery(ModalResult) { return MainPicture().Empty() || AskSaveChanges(); }

// Each file is written even when an earlier one could not be, and the
// document goes either way; the first failure is reported afterwards.
void TMainForm::FormClose(ModalResult) {
  std::exception_ptr failure;
  const auto attempt = [&failure](const auto& write) {
    try {
      write();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  };
  attempt([this] { SaveRecentList(); });
  attempt([this] {
    SaveViewSetting(settings_, {Menu("N103").checked, buf_color}, buf_color_spelling_);
  });
  attempt([this] {
    if (read_placement) read_placement(placement);
    placement.side = side_panel_left ? FormPlacement::kSideLeft : FormPlacement::kSideRight;
    SaveFormPlacement(settings_, placement);
  });
  document_.RemoveAllLayers();
  document_.ReplaceMainPicture(Bitmap32());
  history_.baseline_picture = Bitmap32();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace lumetta
