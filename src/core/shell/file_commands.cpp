#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/document/composite.h"
#include "core/document/zoom.h"
#include "core/effects/effect_backup.h"
#include "core/io/picture_files.h"
#include "core/io/picture_formats.h"
#include "core/shell/main_form.h"
#include "core/shell/project_document.h"
#include "core/shell/save_options_form.h"

// Open, Save, Save As and Fast Convert, each reading its formats from the
// format table (picture_formats.h).
//
// Nothing is reported as saved unless a file was written: "modified" is
// cleared, the status bar names the file and "Yes" to "Save changes?" lets
// the next step go on only then, so cancelling any dialog of the way keeps
// the edits protected.

namespace lumetta {
namespace {

// A picture this much smaller than the view on each side keeps its zoom.
constexpr int kFitMargin = 20;

std::string SizeText(const Bitmap32& picture) {
  return std::to_string(picture.Width()) + "x" + std::to_string(picture.Height());
}

// Clears an options dialog's writer however the dialog ends, also when a
// script error unwinds its modal loop.
class SaveTargetScope {
 public:
  SaveTargetScope(PictureOptionsForm& dialog, std::function<void(const SaveChoices& choices)> write)
      : dialog_(dialog) {
    dialog_.SetWriter(std::move(write));
  }
  ~SaveTargetScope() { dialog_.SetWriter(nullptr); }
  SaveTargetScope(const SaveTargetScope&) = delete;
  SaveTargetScope& operator=(const SaveTargetScope&) = delete;

 private:
  PictureOptionsForm& dialog_;
};

// The options form a format's row names, among the main window's dialogs.
PictureOptionsForm& OptionsFormNamed(const std::vector<Form*>& dialogs, std::string_view name) {
  for (Form* dialog : dialogs)
    if (dialog->Name() == name)
      if (auto* options = dynamic_cast<PictureOptionsForm*>(dialog)) return *options;
  throw Error("There is no options form " + std::string(name) + ".");
}

// The project holds the whole layer stack; every other format the composite.
void WriteDocument(const Document& document, const Bitmap32& composite, const std::string& target,
                   const PictureFormat& format, const SaveChoices& choices) {
  if (format.layered) return SaveDocumentProject(document, target);
  if (!format.write) throw Error("Pictures cannot be written in that format.");
  format.write(composite, target, choices, document.photo_metadata);
}

}  // namespace

// The file is read, and the baseline copy made, before the old document goes,
// so a picture that cannot be read or held leaves the document as it was.
// A photo's metadata stays with the document until another one replaces it.
void TMainForm::LoadPictureFile(const std::string& path, const PictureFormat* format) {
  Photo photo = LoadPhotoFile(path, format);
  ReplaceDocumentPicture(std::move(photo.picture));
  document_.photo_metadata = std::move(photo.metadata);
  opened_pages_ = photo.pages;
}

void TMainForm::ReplaceDocumentPicture(Bitmap32 picture) {
  Bitmap32 baseline = picture;
  document_.ResetDocument();
  document_.ReplaceMainPicture(std::move(picture));
  history_.baseline_picture = std::move(baseline);
}

// The file's format is decided once, by its name. A project is read into
// the reset document part by part, so that what was read stays when a later
// part is damaged; the history of the old document cannot apply to what was
// read, so both slots are emptied then.
void TMainForm::OpenByExtension(const std::string& path) {
  opened_pages_ = 1;
  try {
    const PictureFormat* format = OpenFormat(path);
    if (format && format->layered) {
      document_.ResetDocument();
      try {
        ReadDocumentProject(document_, path);
      } catch (...) {
        history_.Clear();
        throw;
      }
      history_.TakeBaseline();
    } else {
      LoadPictureFile(path, format);
    }
  } catch (...) {
    pnl_image.visible = !MainPicture().Empty();
    throw;
  }
  pnl_image.visible = !MainPicture().Empty();
}

void TMainForm::ShowOpenedFile(const std::string& path) {
  Menu("N3").enabled = true;
  if (recent_.IsNewRecentFile(path)) recent_.AddRecentFile(path);
  status_panels[0] = path;
  status_panels[1] = SizeText(MainPicture());
  if (opened_pages_ > 1) status_panels[1] += " (page 1 of " + std::to_string(opened_pages_) + ")";
  start_panel.start.visible = false;
}

// The document's name changes only once its file has been read, so that a
// later "Save" never writes over a file that could not be opened.
void TMainForm::OpenDocumentFile() {
  const std::string path = open_file_name;
  OpenByExtension(path);
  ShowOpenedFile(path);
  history_.Commit();
}

// The fit is a zoom: it leaves the document unmodified, as a freshly opened
// one is.
void TMainForm::OpenRecentDocument(const std::string& path) {
  save_file_name.clear();
  const std::string previous = open_file_name;
  open_file_name = path;
  try {
    OpenDocumentFile();
  } catch (...) {
    open_file_name = previous;
    throw;
  }
  history_.Clear();
  FitIfLargerThanView();
  MarkUnmodified();
}

void TMainForm::FitIfLargerThanView() {
  const ViewGeometry& view = document_.View();
  if (MainPicture().Width() > view.ClientWidth() - kFitMargin ||
      MainPicture().Height() > view.ClientHeight() - kFitMargin)
    FitToWindowClick(document_);
}

// Cancel at the question, or no file chosen, keeps the document and its
// "modified" as they were; only an opened file clears it.
void TMainForm::mnFileOpenClick() {
  EmptyEffectBackup(effect_host_);
  if (!MainPicture().Empty() && !AskSaveChanges()) return document_.Invalidate();
  FileDialogRequest request;
  request.title = "Open";
  request.filter = OpenDialogFilter();
  request.file_name = open_file_name;
  const std::optional<FileChoice> choice = services().ChooseOpenFile(request);
  if (choice && !choice->path.empty()) return OpenChosenFile(choice->path);
  // Also after a cancelled dialog: "Restore" returns to what shows now (an
  // opened file made its baseline already).
  history_.TakeBaseline();
  history_.Commit();
  FitIfLargerThanView();
  document_.Invalidate();
}

void TMainForm::OpenChosenFile(const std::string& path) {
  save_file_name.clear();
  OpenByExtension(path);
  open_file_name = path;
  ShowOpenedFile(path);
  history_.Commit();
  FitIfLargerThanView();
  document_.Invalidate();
  MarkUnmodified();
}

// A file dropped on the window opens as one chosen in the Open dialog, after
// the same question about unsaved changes.
void TMainForm::OpenDroppedFile(const std::string& path) {
  EmptyEffectBackup(effect_host_);
  if (!MainPicture().Empty() && !AskSaveChanges()) return document_.Invalidate();
  OpenChosenFile(path);
}

// Returns whether a file was written. The save dialog asks before replacing
// a file, naming the file the chosen format's extension makes.
bool TMainForm::N3Click() {
  FileDialogRequest request;
  request.title = "Save As";
  request.filter = SaveDialogFilter();
  request.filter_index = save_filter_index;
  request.file_name = save_file_name;
  for (int index = 1; const PictureFormat* format = SaveFormat(index); ++index)
    request.appended_extensions.emplace_back(format->save_extension);
  const std::optional<FileChoice> choice = services().ChooseSaveFile(request);
  if (!choice || choice->path.empty()) return false;
  const PictureFormat* format = SaveFormat(choice->filter_index);
  if (!format) throw Error("Choose one of the picture formats the list offers.");
  save_file_name = choice->path;
  save_filter_index = choice->filter_index;
  const Bitmap32 composite = RenderComposite(document_);
  const std::string target = save_file_name + std::string(format->save_extension);
  if (!ExportComposite(composite, target, *format)) {
    document_.Invalidate();
    return false;
  }
  open_file_name.clear();
  // The full name is what the list shows, so it is what is looked for:
  // saving twice under one name lists it once.
  if (format->recent_after_save_as && recent_.IsNewRecentFile(target))
    recent_.AddRecentFile(target);
  status_panels[0] = target;
  MarkUnmodified();
  document_.Invalidate();
  return true;
}

// The options dialogs write only when their "Save" is pressed; closing them
// otherwise writes nothing, and this says so.
bool TMainForm::ExportComposite(const Bitmap32& composite, const std::string& target,
                                const PictureFormat& format) {
  if (format.options_form.empty()) {
    WriteDocument(document_, composite, target, format, {});
    return true;
  }
  document_.Invalidate();
  bool written = false;
  PictureOptionsForm& options = OptionsFormNamed(Dialogs(), format.options_form);
  SaveTargetScope scope(options, [&](const SaveChoices& choices) {
    WriteDocument(document_, composite, target, format, choices);
    written = true;
  });
  services().ShowModal(options);
  return written;
}

void TMainForm::BMP1Click(int filter_index) {
  save_filter_index = filter_index;
  N3Click();
}

// The document goes back to its own file in that file's format, with the
// writer's default choices (the best JPEG quality, the GIF's own colors). A
// name whose format "Save" cannot write back (".png", ".ico", none...) goes
// through "Save As", which offers that format when it can write it, so that
// Save never reports success without a file.
bool TMainForm::Save1Click() {
  if (save_file_name.empty() && open_file_name.empty()) return N3Click();
  const std::string target = open_file_name.empty() ? save_file_name : open_file_name;
  const PictureFormat* format = SaveBackFormat(target);
  if (!format) {
    OfferSaveAs(target);
    return N3Click();
  }
  // Also for a project: composing deselects, as it always has before saving.
  WriteDocument(document_, RenderComposite(document_), target, *format, {});
  MarkUnmodified();
  return true;
}

// Save As opens on the document's own name without its extension, with its
// format chosen when Save As can write it.
void TMainForm::OfferSaveAs(const std::string& target) {
  const std::string ext = FileExtension(target);
  save_file_name = target.substr(0, target.size() - ext.size());
  for (int index = 1; const PictureFormat* format = SaveFormat(index); ++index)
    if (AsciiLower(ext) == format->save_extension) save_filter_index = index;
}

}  // namespace lumetta
