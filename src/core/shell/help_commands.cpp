#include <filesystem>

#include "core/shell/data_folder.h"
#include "core/shell/main_form.h"

// The Help menu: the user guide the data folder ships, the product's pages
// and the support address, each opened through the desktop.

namespace lumetta {

void TMainForm::N26Click() {
  const std::filesystem::path page = DataPath(data_folder_, "Help/index.html");
  services().OpenUrl("file://" + std::filesystem::absolute(page).string());
}

void TMainForm::N28Click() { services().OpenUrl(kWebPage); }

void TMainForm::N42Click() { services().OpenUrl(kSamplesPage); }

void TMainForm::online1Click() { services().OpenUrl(kTutorialPage); }

void TMainForm::N97Click() { services().OpenUrl(kSupportMail); }

}  // namespace lumetta
