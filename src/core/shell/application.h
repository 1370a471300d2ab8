#pragma once

#include <string>
#include <vector>

#include "core/forms/form_directory.h"
#include "core/shell/main_form.h"

namespace lumetta {

// Every form of the program, created once and alive for the whole run, as
// the Qt application and lumetta-cli both use them.
class Application {
 public:
  Application(Services& services, std::string data_folder);

  // The start-up steps: the main form is created, then shown with the
  // program's command line.
  void Start(const std::vector<std::string>& command_line);

  TMainForm& main_form() { return main_form_; }
  FormDirectory& forms() { return forms_; }
  Services& services() { return services_; }

 private:
  Services& services_;
  TMainForm main_form_;
  FormDirectory forms_;
};

}  // namespace lumetta
