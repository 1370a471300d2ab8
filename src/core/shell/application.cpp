#include "core/shell/application.h"

#include <exception>

namespace lumetta {

Application::Application(Services& services, std::string data_folder)
    : services_(services), main_form_(services, std::move(data_folder)) {
  forms_.Add(main_form_);
  forms_.Add(main_form_.full_preview());
  forms_.Add(main_form_.compress_dialog());
  forms_.Add(main_form_.gif_type_dialog());
  forms_.SetMain(main_form_);
}

// The window becomes active after it is shown, also when the file it was
// given could not be opened.
void Application::Start(const std::vector<std::string>& command_line) {
  main_form_.command_line = command_line;
  std::exception_ptr failure;
  try {
    main_form_.Shown();
  } catch (...) {
    failure = std::current_exception();
  }
  main_form_.FormActivate();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace lumetta
