#include "core/shell/main_form.h"

#include "core/io/picture_files.h"

namespace lumetta {

TMainForm::TMainForm(Services& services, std::string data_folder)
    : Form("TMainForm", services), data_folder_(std::move(data_folder)) {
  caption = "Lumetta";
}

// All arguments joined by single spaces name one file, so that a path with
// spaces survives the shell's splitting.
void TMainForm::FormShow() {
  if (command_line.empty()) return;
  std::string name = command_line.front();
  for (std::size_t i = 1; i < command_line.size(); ++i) name += " " + command_line[i];
  open_file_name = name;
  LoadPictureFile(name);
}

void TMainForm::mnFileOpenClick() {
  FileDialogRequest request;
  request.title = "Open";
  request.filter =
      "All supported formats|*.kvr;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*png|GIF Image "
      "(*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons "
      "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf|Tessaly "
      "(*.kvr)|*.kvr|PNG Image|*.png";
  const std::optional<FileChoice> choice = services().ChooseOpenFile(request);
  if (!choice || choice->path.empty()) return;
  LoadPictureFile(choice->path);
  open_file_name = choice->path;
}

bool TMainForm::KeyDown(const std::string&) { return false; }

void TMainForm::LoadPictureFile(const std::string& path) { main_picture_ = LoadFromFile(path); }

}  // namespace lumetta
