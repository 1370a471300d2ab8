#include <ctime>

#include "core/io/picture_formats.h"
#include "core/shell/main_form.h"
#include "core/shell/project_document.h"

// The recovery of unsaved work: what it keeps, and how it comes back after
// an editor ended without closing.

namespace lumetta {
namespace {

std::string LocalTime(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// The file's name on a line of its own, so that a long path wraps alone.
std::string RecoveryQuestion(const OrphanRecovery& orphan) {
  std::string text = "The editor did not close normally. Unsaved changes from ";
  text.append(LocalTime(orphan.saved_at)).append(" were kept for\n");
  if (orphan.document_name.empty())
    text.append("an untitled picture.");
  else
    text.append("\"").append(orphan.document_name).append("\".");
  text.append("\nRestore them? (No discards them; Cancel asks again next time.)");
  return text;
}

}  // namespace

void TMainForm::MarkUnmodified() {
  document_.modified = false;
  autosave_.Forget();
}

std::string TMainForm::DocumentName() const {
  if (!open_file_name.empty()) return open_file_name;
  const PictureFormat* format = SaveFormat(save_filter_index);
  if (save_file_name.empty() || !format) return {};
  return save_file_name + std::string(format->save_extension);
}

std::optional<RecoverySnapshot> TMainForm::RecoverySnapshotNow() const {
  if (!document_.modified || MainPicture().Empty()) return std::nullopt;
  return RecoverySnapshot{MainPicture(), ProjectSlots(document_), DocumentName()};
}

// The orphans not restored or discarded are let go however this ends, so
// that the next editor to start offers them again.
bool TMainForm::OfferRecovery() {
  RecoveryStore& store = autosave_.store();
  struct ReleaseAtEnd {
    RecoveryStore& store;
    ~ReleaseAtEnd() { store.ReleaseClaims(); }
  } release{store};
  for (const OrphanRecovery& orphan : store.ClaimOrphans()) {
    const Answer answer = services().AskYesNoCancel(RecoveryQuestion(orphan));
    if (answer == Answer::kYes) {
      RestoreRecovery(orphan);
      return true;
    }
    if (answer == Answer::kNo) store.Discard(orphan);
  }
  return false;
}

// A recovery that cannot be read whole gives what it held before the damage,
// as a damaged project does; one that gives nothing is removed, as it would
// fail the same way at every start.
void TMainForm::RestoreRecovery(const OrphanRecovery& orphan) {
  autosave_.store().Adopt(orphan);
  open_file_name.clear();
  save_file_name.clear();
  const auto name_document = [this, &orphan] {
    if (!orphan.document_name.empty()) OfferSaveAs(orphan.document_name);
    status_panels[0] = orphan.document_name;
    Menu("N3").enabled = true;
    start_panel.start.visible = MainPicture().Empty();
    history_.Clear();
    FitIfLargerThanView();
    document_.Invalidate();
    document_.modified = !MainPicture().Empty();
    if (!document_.modified) autosave_.Forget();
  };
  try {
    OpenByExtension(autosave_.store().ProjectPath());
  } catch (...) {
    name_document();
    throw;
  }
  name_document();
}

}  // namespace lumetta
