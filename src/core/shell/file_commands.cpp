#include <optional>

#include "core/document/composite.h"
#include "core/document/zoom.h"
#include "core/effects/effect_backup.h"
#include "core/io/picture_files.h"
#include "core/io/picture_formats.h"
#include "core/shell/main_form.h"
#include "core/shell/project_document.h"

// Open, Save, Save As and Fast Convert. File-name extensions are compared
// exactly: ".gif" and ".GIF" take the GIF branch, ".Gif" does not.
//
// Nothing is reported as saved unless a file was written: "modified" is
// cleared, the status bar names the file and "Yes" to "Save changes?" lets
// the next step go on only then, so cancelling any dialog of the way keeps
// the edits protected.

namespace lumetta {
namespace {

// A picture this much smaller than the view on each side keeps its zoom.
constexpr int kFitMargin = 20;

bool IsOneOf(const std::string& s, std::initializer_list<const char*> options) {
  for (const char* option : options)
    if (s == option) return true;
  return false;
}

std::string SizeText(const Bitmap32& picture) {
  return std::to_string(picture.Width()) + "x" + std::to_string(picture.Height());
}

// Clears an options dialog's writer however the dialog ends, also when a
// script error unwinds its modal loop.
template <typename Dialog>
class SaveTargetScope {
 public:
  template <typename Write>
  SaveTargetScope(Dialog& dialog, Write write) : dialog_(dialog) {
    dialog_.save_target = std::move(write);
  }
  ~SaveTargetScope() { dialog_.save_target = nullptr; }
  SaveTargetScope(const SaveTargetScope&) = delete;
  SaveTargetScope& operator=(const SaveTargetScope&) = delete;

 private:
  Dialog& dialog_;
};

}  // namespace

// The file is read, and the baseline copy made, before the old document goes,
// so a picture that cannot be read or held leaves the document as it was.
// A photo's metadata stays with the document until another one replaces it.
void TMainForm::LoadPictureFile(const std::string& path) {
  Photo photo = LoadPhotoFile(path);
  ReplaceDocumentPicture(std::move(photo.picture));
  document_.photo_metadata = std::move(photo.metadata);
}

void TMainForm::ReplaceDocumentPicture(Bitmap32 picture) {
  Bitmap32 baseline = picture;
  document_.ResetDocument();
  document_.ReplaceMainPicture(std::move(picture));
  history_.baseline_picture = std::move(baseline);
}

// A project is read into the reset document part by part, so that what was
// read stays when a later part is damaged; the history of the old document
// cannot apply to what was read, so both slots are emptied then.
void TMainForm::OpenByExtension(const std::string& path) {
  const std::string ext = FileExtension(path);
  try {
    if (IsOneOf(ext, {".gif", ".GIF"})) {
      ReplaceDocumentPicture(LoadGifFile(path));
    } else if (IsOneOf(ext, {".kvr", ".KVR"})) {
      document_.ResetDocument();
      try {
        ReadDocumentProject(document_, path);
      } catch (...) {
        history_.Clear();
        throw;
      }
      history_.TakeBaseline();
    } else {
      LoadPictureFile(path);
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
  if (format->id == PictureFormatId::kBmp && recent_.IsNewRecentFile(target))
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
  bool written = false;
  switch (format.id) {
    case PictureFormatId::kBmp:
      SaveBmp32(composite, target);
      return true;
    case PictureFormatId::kJpeg: {
      document_.Invalidate();
      SaveTargetScope scope(compress_, [this, &composite, target, &written](int quality) {
        SaveJpeg(composite, target, quality, document_.photo_metadata);
        written = true;
      });
      services().ShowModal(compress_);
      return written;
    }
    case PictureFormatId::kGif: {
      SaveTargetScope scope(gif_type_, [&composite, target, &written](GifDepth depth) {
        SaveGif(composite, target, depth);
        written = true;
      });
      services().ShowModal(gif_type_);
      return written;
    }
    case PictureFormatId::kPng:
      SavePng(composite, target);
      return true;
    case PictureFormatId::kTiff:
      SaveTiff(composite, target);
      return true;
    case PictureFormatId::kWebp: {
      document_.Invalidate();
      SaveTargetScope scope(webp_options_,
                            [&composite, target, &written](const WebpSettings& settings) {
                              SaveWebp(composite, target, settings);
                              written = true;
                            });
      services().ShowModal(webp_options_);
      return written;
    }
    default:
      throw Error("Pictures cannot be written in that format.");
  }
}

void TMainForm::BMP1Click(int filter_index) {
  save_filter_index = filter_index;
  N3Click();
}

// The document goes back to its own file in that file's format. A name whose
// format "Save" cannot write back (".png", ".ico", none...) goes through
// "Save As", which offers that format when it can write it, so that Save
// never reports success without a file.
bool TMainForm::Save1Click() {
  if (save_file_name.empty() && open_file_name.empty()) return N3Click();
  const std::string target = open_file_name.empty() ? save_file_name : open_file_name;
  const PictureFormat* format = SaveBackFormat(target);
  if (!format) {
    OfferSaveAs(target);
    return N3Click();
  }
  const Bitmap32 composite = RenderComposite(document_);
  switch (format->id) {
    case PictureFormatId::kBmp:
      SaveBmp32(composite, target);
      break;
    case PictureFormatId::kProject:
      SaveDocumentProject(document_, target);
      break;
    case PictureFormatId::kGif:
      SaveGif(composite, target, GifDepth::kAuto);
      break;
    default:
      SaveJpeg(composite, target, 100, document_.photo_metadata);
      break;
  }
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
