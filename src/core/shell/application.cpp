#include "core/shell/application.h"

namespace lumetta {

Application::Application(Services& services, std::string data_folder)
    : services_(services), main_form_(services, std::move(data_folder)) {
  forms_.Add(main_form_);
  for (Form* dialog : main_form_.Dialogs()) forms_.Add(*dialog);
  forms_.SetMain(main_form_);
  services_.on_modal_closed = [this] { main_form_.FormActivate(); };
}

// FormShow opens the command line's file; the window becomes active also
// when that failed.
void Application::Start(const std::vector<std::string>& command_line) {
  main_form_.command_line = command_line;
  main_form_.Shown();
}

}  // namespace lumetta
