/*
 * Runs scripts against the application. Each line is split into words, its arguments are expanded,
 * and it is looked up in the command table, counted against the command's syntax and run. The
 * constructor hands the services a modal loop that reads further script lines while a modal form
 * shows, so RunWhile can re-enter itself through a command. RunLeadingAnswers may keep one line
 * back, which the next RunWhile runs first. Script errors rise to Guarded, which prints the
 * current line number and returns status 2; other errors are shown and the script goes on.
 */
#include "cli/script_runner.h"

#include "core/error.h"
#include "core/forms/controls.h"

namespace lumetta::cli {

std::string CommandSyntax::Name() const {
  const std::string line = usage;
  // Text up to the first space; a usage with no space is all name, since find gives npos and
  // substr then takes everything.
  return line.substr(0, line.find(' '));
}

ScriptRunner::ScriptRunner(const CommandTable& commands, std::istream& script, std::ostream& out,
                           Application& app, ScriptedServices& services,
                           std::vector<std::string> arguments)
    : commands_(commands),
      script_(script),
      out_(out),
      app_(app),
      services_(services),
      arguments_(std::move(arguments)) {
  services_.modal_loop = [this](Form& form) { RunWhile([&form] { return form.IsShowing(); }); };
}

void CommandTable::Add(const CommandSyntax& syntax, Command command) {
  // Adding a second command with the same name replaces the first.
  commands_[syntax.Name()] = Entry{syntax, std::move(command)};
}

const CommandTable::Entry* CommandTable::Find(const std::string& name) const {
  const auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

void CommandTable::PrintUsage(std::ostream& out) const {
  // std::map iterates by key, so the usage lines come out in name order.
  for (const auto& command : commands_) out << "  " << command.second.syntax.usage << "\n";
}

FormDirectory::Found ScriptRunner::Resolve(const std::string& name) {
  const FormDirectory::Found found = app_.forms().Resolve(name);
  if (!found.entry) throw ScriptError("no control or menu entry is named \"" + name + "\"");
  return found;
}

FormDirectory::Found ScriptRunner::ResolveToAct(const std::string& name) {
  // Resolving first means an unknown name is reported before any "not open" error.
  const FormDirectory::Found found = Resolve(name);
  Reach(*found.form);
  return found;
}

void ScriptRunner::Reach(const Form& form) const {
  if (!form.IsShowing()) throw ScriptError(form.Name() + " is not open");
  const Form* modal = services_.ModalForm();
  // The form may itself be the modal one; only a different modal form blocks it.
  if (modal && modal != &form) throw ScriptError(modal->Name() + " is open; close it first");
}

TMainForm& ScriptRunner::MainToAct() const {
  Reach(app_.main_form());
  return app_.main_form();
}

// Commands do not catch: an error a command raises is shown and the script
// goes on with the state the command left, as the application's top-level
// handler does.
void ScriptRunner::RunLine(const Words& words) {
  const CommandTable::Entry* command = commands_.Find(words.front());
  if (!command) throw ScriptError("unknown command \"" + words.front() + "\"");
  const CommandSyntax& syntax = command->syntax;
  Words args;
  // Only the arguments are expanded, never the command name.
  for (auto word = words.begin() + 1; word != words.end(); ++word)
    args.push_back(ExpandArguments(*word, arguments_));
  // Counts are checked after expansion; a max of kAnyCount accepts any number of words.
  if (args.size() < syntax.min_args || args.size() > syntax.max_args)
    throw ScriptError(std::string("usage: ") + syntax.usage);
  try {
    command->run(*this, args);
  } catch (const BadValue& e) {
    // A bad value becomes a script error and so stops the run with status 2.
    throw ScriptError(e.what());
  } catch (const ScriptError&) {
    throw;
  } catch (const std::exception& e) {
    // Any other failure is shown as the application would, and the script continues.
    services_.ShowError(e.what());
  }
}

void ScriptRunner::RunWhile(const std::function<bool()>& keep_going) {
  if (held_line_ && keep_going()) {
    // The held line is moved out and cleared before it runs, so a modal loop re-entering RunWhile
    // from inside that command cannot run it again.
    const Words words = std::move(*held_line_);
    held_line_.reset();
    RunLine(words);
  }
  std::string line;
  // keep_going is tested before reading, so when a modal form closes no line is consumed; the
  // nested loop returns and the outer one reads the next line.
  while (keep_going() && std::getline(script_, line)) {
    ++line_number_;
    const Words words = SplitWords(line);
    // Blank and comment lines still advance the line number.
    if (!words.empty()) RunLine(words);
  }
}

int ScriptRunner::Guarded(const std::function<void()>& run) {
  try {
    run();
  } catch (const ScriptError& e) {
    // The number is that of the last line read, which is the failing one.
    out_ << "line " << line_number_ << ": " << e.what() << "\n";
    return 2;
  }
  return 0;
}

int ScriptRunner::RunLeadingAnswers() {
  return Guarded([this] {
    std::string line;
    while (std::getline(script_, line)) {
      ++line_number_;
      Words words = SplitWords(line);
      if (words.empty()) continue;
      if (words.front() != "answer") {
        // The line is already counted, so an error in it later still reports its own number.
        held_line_ = std::move(words);
        return;
      }
      RunLine(words);
    }
  });
}

int ScriptRunner::Run() {
  // Reaching the end of the script with no script error gives status 0.
  return Guarded([this] { RunWhile([] { return true; }); });
}

}  // namespace lumetta::cli
