#pragma once

#include <string>
#include <vector>

#include "core/forms/form.h"
#include "core/image/bitmap32.h"

namespace lumetta {

// The main window's model: the whole application. It owns the document and
// every piece of state the commands share, for the whole run.
class TMainForm : public Form {
 public:
  TMainForm(Services& services, std::string data_folder);

  const std::string& DataFolder() const { return data_folder_; }
  Bitmap32& MainPicture() { return main_picture_; }
  const Bitmap32& MainPicture() const { return main_picture_; }

  // The program's command line; FormShow opens it.
  std::vector<std::string> command_line;
  // The open dialog's file name: the document's current file name.
  std::string open_file_name;

  // Opens the picture file `path` as the document.
  void LoadPictureFile(const std::string& path);
  // File, Open: asks for a file and opens it.
  void mnFileOpenClick();
  // A key the menus do not take ("Del", "Escape"); returns whether it acted.
  bool KeyDown(const std::string& keys);

 protected:
  void FormShow() override;

 private:
  std::string data_folder_;
  Bitmap32 main_picture_;
};

}  // namespace lumetta
