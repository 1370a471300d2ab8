#include <filesystem>

#include "core/error.h"
#include "core/shell/data_folder.h"
#include "core/shell/main_form.h"

// The Help menu: the user guide the data folder ships, the product's pages
// and the support address, each opened through the desktop.

namespace lumetta {

void TMainForm::N26Click() {
  const std::filesystem::path page = DataPath(data_folder_, "Help/index.html");
  services().OpenUrl("file://" + std::filesystem::absolute(page).string());
}

namespace {

// A script may still press a hidden entry; without an address it says so.
void OpenAddress(Services& services, const std::string& address) {
  if (address.empty()) throw Error("This build of the program has no such address.");
  services.OpenUrl(address);
}

}  // namespace

void TMainForm::N28Click() { OpenAddress(services(), BuiltWebAddresses().web_page); }

void TMainForm::N42Click() { OpenAddress(services(), BuiltWebAddresses().samples_page); }

void TMainForm::online1Click() { OpenAddress(services(), BuiltWebAddresses().tutorial_page); }

void TMainForm::N97Click() { OpenAddress(services(), BuiltWebAddresses().support_mail); }

// Entries and the top bar's "Site" lead somewhere only when the build was
// given the address.
void TMainForm::ShowWebEntries() {
  const WebAddresses& web = BuiltWebAddresses();
  Menu("N28").visible = site_button.visible = !web.web_page.empty();
  Menu("N42").visible = !web.samples_page.empty();
  Menu("N97").visible = !web.support_mail.empty();
}

}  // namespace lumetta
