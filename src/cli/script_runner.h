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

constexpr std::size_t kAnyCount = static_cast<std::size_t>(-1);

// A command as the table declares it once: its usage line (the command's
// name first) and how many words it takes. The runner checks the count and
// `--help` prints the usage lines.
struct CommandSyntax {
  const char* usage;
  std::size_t min_args;
  std::size_t max_args;
  std::string Name() const;
};

class ScriptRunner;

// Every command the scripts know, declared once each.
class CommandTable {
 public:
  using Command = std::function<void(ScriptRunner&, const Words& args)>;
  struct Entry {
    CommandSyntax syntax;
    Command run;
  };

  void Add(const CommandSyntax& syntax, Command command);
  const Entry* Find(const std::string& name) const;
  // Every command's usage line, in name order.
  void PrintUsage(std::ostream& out) const;

 private:
  std::map<std::string, Entry> commands_;
};

// Reads a script line by line and runs each command against the application.
// A command that shows a form modally keeps reading lines here until the
// form closes, so the script's next lines address the dialog.
class ScriptRunner {
 public:
  // `arguments` are what `$1`, `$2`... stand for in the script's words.
  ScriptRunner(const CommandTable& commands, std::istream& script, std::ostream& out,
               Application& app, ScriptedServices& services,
               std::vector<std::string> arguments = {});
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
  // The named control for a line that acts on it: one a person could reach
  // now (see Reach).
  FormDirectory::Found ResolveToAct(const std::string& name);
  // A script does only what a person can: throws ScriptError when `form`
  // is not shown, or when another form is showing modally (the innermost
  // modal form is the one window a person can reach; modeless tool windows
  // leave the others usable).
  void Reach(const Form& form) const;
  // The main window, for a line that acts on it (its menus, keys, view,
  // buttons, drops).
  TMainForm& MainToAct() const;

 private:
  // Runs lines while `keep_going` holds and lines remain.
  void RunWhile(const std::function<bool()>& keep_going);
  void RunLine(const Words& words);
  // Runs `run`; a script error is printed with its line and gives status 2.
  int Guarded(const std::function<void()>& run);

  const CommandTable& commands_;
  std::istream& script_;
  std::ostream& out_;
  Application& app_;
  ScriptedServices& services_;
  std::vector<std::string> arguments_;
  int line_number_ = 0;
  std::optional<Words> held_line_;
};

// The command families; each lives in a file of its own.
void AddBasicCommands(CommandTable& runner);
void AddFileCommands(CommandTable& runner);
void AddViewCommands(CommandTable& runner);

}  // namespace lumetta::cli
