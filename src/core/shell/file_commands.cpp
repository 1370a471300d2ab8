#include <optional>

#include "core/document/composite.h"
#include "core/document/zoom.h"
#include "core/io/picture_files.h"
#include "core/shell/main_form.h"
#include "core/shell/project_document.h"

// Open, Save, Save As and Fast Convert. File-name extensions are compared
// exactly: ".gif" and ".GIF" take the GIF branch, ".Gif" does not.

namespace lumetta {
namespace {

constexpr const char* kOpenFilter =
    "All supported formats|*.kvr;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*png|GIF Image "
    "(*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons "
    "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf|Tessaly "
    "(*.kvr)|*.kvr|PNG Image|*.png";
constexpr const char* kSaveFilter =
    "Bitmaps (*.bmp)|*.bmp|JPEG Image File (*.jpg)|*.jpg|CompuServe GIF Image (*.gif)|*.gif|PNG "
    "Image (*.png)|*.png|TIFF Image (*.tif)|*.tif";
// The extension each filter index of the save dialog appends.
constexpr const char* kSaveExtensions[] = {".bmp", ".jpg", ".gif", ".png", ".tif"};
// A picture this much smaller than the view on each side keeps its zoom.
constexpr int kFitMargin = 20;

// The last dot of the file name and what follows; a dot in a folder's name
// is no extension.
std::string Extension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(dot);
}

bool IsOneOf(const std::string& s, std::initializer_list<const char*> options) {
  for (const char* option : options)
    if (s == option) return true;
  return false;
}

std::string SizeText(const Bitmap32& picture) {
  return std::to_string(picture.Width()) + "x" + std::to_string(picture.Height());
}

}  // namespace

// The file is read before the old document goes, so a picture that cannot
// be read leaves the document as it was.
void TMainForm::LoadPictureFile(const std::string& path) {
  Bitmap32 picture = LoadFromFile(path);
  document_.ResetDocument();
  document_.ReplaceMainPicture(std::move(picture));
}

void TMainForm::OpenByExtension(const std::string& path) {
  const std::string ext = Extension(path);
  try {
    if (IsOneOf(ext, {".gif", ".GIF"})) {
      Bitmap32 picture = LoadGifFile(path);
      document_.ResetDocument();
      document_.ReplaceMainPicture(std::move(picture));
    } else if (IsOneOf(ext, {".kvr", ".KVR"})) {
      document_.ResetDocument();
      ReadDocumentProject(document_, path);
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
  save_as_item.enabled = true;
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
  history_.TakeBaseline();
  history_.Commit();
}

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
  document_.modified = false;
  history_.undo_slot.kind = history_.redo_slot.kind = HistoryKind::kNone;
  FitIfLargerThanView();
}

void TMainForm::FitIfLargerThanView() {
  const ViewGeometry& view = document_.View();
  if (MainPicture().Width() > view.ClientWidth() - kFitMargin ||
      MainPicture().Height() > view.ClientHeight() - kFitMargin)
    FitToWindow(document_);
}

void TMainForm::mnFileOpenClick() {
  if (MainPicture().Empty() || AskSaveChanges()) {
    FileDialogRequest request;
    request.title = "Open";
    request.filter = kOpenFilter;
    request.file_name = open_file_name;
    const std::optional<FileChoice> choice = services().ChooseOpenFile(request);
    if (choice && !choice->path.empty()) {
      save_file_name.clear();
      OpenByExtension(choice->path);
      open_file_name = choice->path;
      ShowOpenedFile(choice->path);
    }
    // Also after a cancelled dialog: "Restore" returns to what shows now.
    history_.TakeBaseline();
    history_.Commit();
    FitIfLargerThanView();
  }
  document_.Invalidate();
  document_.modified = false;
}

void TMainForm::N3Click() {
  document_.modified = false;
  FileDialogRequest request;
  request.title = "Save As";
  request.filter = kSaveFilter;
  request.filter_index = save_filter_index;
  request.file_name = save_file_name;
  const std::optional<FileChoice> choice = services().ChooseSaveFile(request);
  if (!choice || choice->path.empty()) return;
  save_file_name = choice->path;
  save_filter_index = choice->filter_index;
  if (save_filter_index < 1 || save_filter_index > 5)
    throw Error("Choose one of the picture formats the list offers.");
  const Bitmap32 composite = RenderComposite(document_);
  const std::string target = save_file_name + kSaveExtensions[save_filter_index - 1];
  ExportComposite(composite, target, save_filter_index);
  open_file_name.clear();
  // The full name is what the list shows, so it is what is looked for:
  // saving twice under one name lists it once.
  if (save_filter_index == 1 && recent_.IsNewRecentFile(target)) recent_.AddRecentFile(target);
  status_panels[0] = target;
  document_.Invalidate();
}

void TMainForm::ExportComposite(const Bitmap32& composite, const std::string& target, int index) {
  switch (index) {
    case 1:
      return SaveBmp32(composite, target);
    case 2:
      document_.Invalidate();
      compress_.save_target = [&](int quality) { SaveJpeg(composite, target, quality); };
      services().ShowModal(compress_);
      compress_.save_target = nullptr;
      return;
    case 3:
      gif_type_.save_target = [&](GifDepth depth) { SaveGif(composite, target, depth); };
      services().ShowModal(gif_type_);
      gif_type_.save_target = nullptr;
      return;
    case 4:
      return SavePng(composite, target);
    case 5:
      return SaveTiff(composite, target);
  }
}

void TMainForm::BMP1Click(int filter_index) {
  save_filter_index = filter_index;
  N3Click();
}

// The document goes back to its own file in that file's format; a name
// without a known extension writes nothing.
void TMainForm::Save1Click() {
  document_.modified = false;
  if (save_file_name.empty() && open_file_name.empty()) N3Click();
  const std::string target = open_file_name.empty() ? save_file_name : open_file_name;
  const Bitmap32 composite = RenderComposite(document_);
  const std::string ext = Extension(target);
  if (IsOneOf(ext, {".bmp", ".BMP"})) {
    SaveBmp32(composite, target);
  } else if (ext == ".kvr") {
    SaveDocumentProject(document_, target);
  } else if (IsOneOf(ext, {".gif", ".GIF"})) {
    SaveGif(composite, target, GifDepth::kAuto);
  } else if (IsOneOf(ext, {".jpg", ".jpeg", ".JPG", ".JPEG"})) {
    SaveJpeg(composite, target, 100);
  }
}

}  // namespace lumetta
