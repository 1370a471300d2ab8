#pragma once

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/script_words.h"
#include "core/forms/scripted_services.h"
#include "core/shell/application.h"

namespace lumetta::cli {

using Words = std::vector<std::string>;

// Reads a script line by line and runs each command against the application.
// A command that shows a form modally keeps reading lines here until the
// form closes, so the script's next lines address the dialog.
class ScriptRunner {
 public:
  using Command = std::function<void(ScriptRunner&, const Words& args)>;

  ScriptRunner(std::istream& script, std::ostream& out, Application& app,
               ScriptedServices& services);

  void Add(const std::string& name, Command command);
  // Runs the `answer` lines at the top of the script, before start-up, so
  // that they answer its questions (the offer to restore unsaved work); the
  // first other line is kept for Run. Returns the exit status so far.
  int RunLeadingAnswers();
  // Runs to the end of the script; returns the exit status.
  int Run();

  Application& app() { return app_; }
  ScriptedServices& services() { return services_; }
  std::ostream& out() { return out_; }

  // The named control; throws ScriptError when no control has that name.
  FormDirectory::Found Resolve(const std::string& name);
  // Throws ScriptError unless `args` has between min and max words.
  static void ExpectArgs(const Words& args, std::size_t min, std::size_t max, const char* usage);

 private:
  // Runs lines while `keep_going` holds and lines remain.
  void RunWhile(const std::function<bool()>& keep_going);
  void RunLine(const Words& words);
  // Runs `run`; a script error is printed with its line and gives status 2.
  int Guarded(const std::function<void()>& run);

  std::istream& script_;
  std::ostream& out_;
  Application& app_;
  ScriptedServices& services_;
  std::map<std::string, Command> commands_;
  int line_number_ = 0;
  std::optional<Words> held_line_;
};

// The command families; each lives in a file of its own.
void AddBasicCommands(ScriptRunner& runner);
void AddFileCommands(ScriptRunner& runner);
void AddViewCommands(ScriptRunner& runner);

}  // namespace lumetta::cli
