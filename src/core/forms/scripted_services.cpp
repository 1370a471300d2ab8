/*
 * Implements Services by answering each dialog from its own queue, in the order answers were
 * queued, and printing one report line per dialog to the stream given at construction. Each dialog
 * method takes the front answer through Take, falls back to a default when its queue is empty,
 * reports what it chose, then returns it. Timers are only stored here: nothing fires until
 * FireTimers is called, which runs them in id order. ShowModal goes through RunModal, so modal
 * nesting and on_modal_closed behave as on the real platform.
 */
#include "core/forms/scripted_services.h"

#include <vector>

namespace lumetta {
namespace {

// Removes and returns the front element, or nullopt on an empty queue. Queues that hold optionals
// are flattened by callers with value_or(std::nullopt), so an empty queue and a queued cancel give
// the same result.
template <typename T>
std::optional<T> Take(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  T v = std::move(queue.front());
  queue.pop_front();
  return v;
}

const char* AnswerText(Answer a) {
  // Any value other than kYes and kNo prints as "cancel".
  return a == Answer::kYes ? "yes" : a == Answer::kNo ? "no" : "cancel";
}

}  // namespace

void ScriptedServices::Report(const std::string& kind, const std::string& text,
                              const std::string& answer, const std::string& extra) {
  out_ << "dialog: " << kind << " \"" << text << "\"" << extra << " -> " << answer << "\n";
}

Answer ScriptedServices::AskYesNoCancel(const std::string& text) {
  const Answer a = Take(asks_).value_or(Answer::kNo);
  Report("ask", text, AnswerText(a));
  return a;
}

void ScriptedServices::ShowMessage(const std::string& text) { Report("message", text, "ok"); }

void ScriptedServices::ShowError(const std::string& text) { out_ << "error: " << text << "\n"; }

std::optional<FileChoice> ScriptedServices::ChooseOpenFile(const FileDialogRequest& request) {
  // Neither a queued nullopt nor an empty queue yields a path, and both report "cancel".
  const std::optional<std::string> path = Take(opens_).value_or(std::nullopt);
  Report("open", request.title, path ? *path : "cancel");
  if (!path) return std::nullopt;
  return FileChoice{*path, request.filter_index};
}

std::optional<FileChoice> ScriptedServices::ChooseSaveFile(const FileDialogRequest& request) {
  // An empty queue gives a SaveAnswer with no path, that is a cancel. A queued filter index wins
  // over the request's: queuing ("a.png", 2) against a request with index 1 prints `dialog: save
  // "TITLE" index 1 -> a.png 2` and returns index 2.
  const SaveAnswer a = Take(saves_).value_or(SaveAnswer{});
  const int index = a.filter_index.value_or(request.filter_index);
  Report("save", request.title, a.path ? *a.path + " " + std::to_string(index) : "cancel",
         " index " + std::to_string(request.filter_index));
  if (!a.path) return std::nullopt;
  return FileChoice{*a.path, index};
}

std::optional<WinColor> ScriptedServices::ChooseColor(WinColor initial) {
  const std::optional<WinColor> c = Take(colors_).value_or(std::nullopt);
  Report("color", FormatHtmlColor(initial), c ? FormatHtmlColor(*c) : "cancel");
  return c;
}

std::optional<PageOrientation> ScriptedServices::PrinterSetup(const std::string& printer,
                                                              PageOrientation orientation) {
  // An empty queue counts as a cancel, since ok is false.
  const PrinterAnswer a = Take(printers_).value_or(PrinterAnswer{false, std::nullopt});
  const PageOrientation chosen = a.orientation.value_or(orientation);
  // The orientation text is printed only when the answer is OK.
  const char* shown = chosen == PageOrientation::kPortrait ? "ok portrait" : "ok landscape";
  Report("printer", printer, a.ok ? shown : "cancel");
  if (!a.ok) return std::nullopt;
  return chosen;
}

ModalResult ScriptedServices::ShowModal(Form& form) {
  return RunModal(form, [&] {
    form.Shown();
    // A form that Shown already closed never enters modal_loop.
    if (modal_loop && form.IsShowing()) modal_loop(form);
    // A script that ends with the form still open leaves it as Cancel would.
    if (form.IsShowing()) form.Close(ModalResult::kCancel);
    return form.modal_result();
  });
}

void ScriptedServices::ShowModeless(Form& form) { form.Shown(); }

void ScriptedServices::OpenUrl(const std::string& url) {
  opened_urls.push_back(url);
  Report("url", url, "opened");
}

// The interval is ignored here. Ids start at 1 and only grow, so a stopped timer's id is never
// handed out again.
TimerId ScriptedServices::StartTimer(int, bool single_shot, std::function<void()> fire) {
  const TimerId id = next_timer_++;
  timers_[id] = {single_shot, std::move(fire)};
  return id;
}

void ScriptedServices::FireTimers() {
  // Round 0 takes every stored timer. Each later round takes only ids above fired_up_to, which are
  // the timers started by callbacks of the previous round. A repeating timer from round 0
  // therefore fires once per call, and after 100 rounds the loop stops even if timers keep
  // starting new ones.
  constexpr int kMaxRounds = 100;
  TimerId fired_up_to = 0;
  for (int round = 0; round < kMaxRounds; ++round) {
    std::vector<TimerId> due;
    for (const auto& [id, timer] : timers_)
      if (id > fired_up_to || round == 0) due.push_back(id);
    if (due.empty()) return;
    fired_up_to = next_timer_ - 1;
    for (TimerId id : due) {
      auto it = timers_.find(id);
      // A callback earlier in this round may have stopped this timer.
      if (it == timers_.end()) continue;
      // The callback is copied first because erasing a single-shot entry destroys its stored
      // function, and the callback may itself start or stop timers.
      std::function<void()> fire = it->second.fire;
      if (it->second.single_shot) timers_.erase(it);
      fire();
    }
  }
}

}  // namespace lumetta
