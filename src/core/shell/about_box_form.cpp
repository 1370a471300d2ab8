/*
 * Fills in the about box's captions, registers its labels and OK button with the form under their
 * window names, and makes a click on the maker label open the support address.
 */
#include "core/shell/about_box_form.h"

namespace lumetta {

TAboutBox::TAboutBox(Services& services, std::string support_mail)
    : Form("TAboutBox", services), support_mail_(std::move(support_mail)) {
  caption = "About the program";
  Version.caption = "Version 0.1";
  Maker.caption = "The Lumetta developers";
  Maker.hint = support_mail_;
  Comments.caption =
      "A photo-effects editor: effects, decorations, compositions and text for your "
      "pictures, layer by layer.";
  Register("ProductName", ProductName);
  Register("Version", Version);
  Register("Maker", Maker, LUMETTA_HANDLER(TAboutBox, MakerClick));
  Register("Comments", Comments);
  Register("OKButton", OKButton, LUMETTA_HANDLER(TAboutBox, OKButtonClick));
  DeclareButtons("OKButton", "");
}

void TAboutBox::MakerClick() {
  // With an empty address the click does nothing.
  if (!support_mail_.empty()) services().OpenUrl(support_mail_);
}

}  // namespace lumetta
