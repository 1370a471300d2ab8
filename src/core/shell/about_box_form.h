#pragma once

#include <string>

#include "core/forms/form.h"

namespace lumetta {

// "About the program": the program's name and version, its maker, whose
// name opens a mail to the support address (when the build has one), a
// short description and "OK".
class TAboutBox : public Form {
 public:
  TAboutBox(Services& services, std::string support_mail);

  // The maker's name was clicked.
  void MakerClick();
  void OKButtonClick() { Close(ModalResult::kOk); }

  Label ProductName{"Lumetta"};  // the program's name
  Label Version;                 // "Version " and the program's version
  Label Maker;                   // the maker; a link to the support address
  Label Comments;                // what the program is for
  Button OKButton{"OK"};         // closes the box

 private:
  std::string support_mail_;
};

}  // namespace lumetta
