#include "cli/script_runner.h"

#include "core/error.h"
#include "core/forms/controls.h"

namespace lumetta::cli {

ScriptRunner::ScriptRunner(std::istream& script, std::ostream& out, Application& app,
                           ScriptedServices& services)
    : script_(script), out_(out), app_(app), services_(services) {
  services_.modal_loop = [this](Form& form) { RunWhile([&form] { return form.IsShowing(); }); };
}

void ScriptRunner::Add(const std::string& name, Command command) {
  commands_[name] = std::move(command);
}

FormDirectory::Found ScriptRunner::Resolve(const std::string& name) {
  const FormDirectory::Found found = app_.forms().Resolve(name);
  if (!found.entry) throw ScriptError("no control or menu entry is named \"" + name + "\"");
  return found;
}

void ScriptRunner::ExpectArgs(const Words& args, std::size_t min, std::size_t max,
                              const char* usage) {
  if (args.size() < min || args.size() > max) throw ScriptError(std::string("usage: ") + usage);
}

// Commands do not catch: an error a command raises is shown and the script
// goes on with the state the command left, as the application's top-level
// handler does.
void ScriptRunner::RunLine(const Words& words) {
  const auto it = commands_.find(words.front());
  if (it == commands_.end()) throw ScriptError("unknown command \"" + words.front() + "\"");
  const Words args(words.begin() + 1, words.end());
  try {
    it->second(*this, args);
  } catch (const BadValue& e) {
    throw ScriptError(e.what());
  } catch (const ScriptError&) {
    throw;
  } catch (const std::exception& e) {
    services_.ShowError(e.what());
  }
}

void ScriptRunner::RunWhile(const std::function<bool()>& keep_going) {
  if (held_line_ && keep_going()) {
    const Words words = std::move(*held_line_);
    held_line_.reset();
    RunLine(words);
  }
  std::string line;
  while (keep_going() && std::getline(script_, line)) {
    ++line_number_;
    const Words words = SplitWords(line);
    if (!words.empty()) RunLine(words);
  }
}

int ScriptRunner::Guarded(const std::function<void()>& run) {
  try {
    run();
  } catch (const ScriptError& e) {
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
        held_line_ = std::move(words);
        return;
      }
      RunLine(words);
    }
  });
}

int ScriptRunner::Run() {
  return Guarded([this] { RunWhile([] { return true; }); });
}

}  // namespace lumetta::cli
