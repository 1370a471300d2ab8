/*
 * Registers the script commands that answer dialogs ahead of time, read and drive controls by
 * name, press shortcut keys, close forms, echo text, fire timers and print the application state
 * as JSON. Controls are found through ScriptRunner: Resolve when only reading, ResolveToAct when
 * acting, after which the form's User* methods do what a user would. Handlers index args up to the
 * minimum word count they are registered with in AddBasicCommands. Bad numbers and colours, raised
 * by ParseInteger and ParseHtmlColor as BadValue, are turned into ScriptError.
 */
#include <algorithm>
#include <cctype>
#include <optional>

#include "cli/script_runner.h"
#include "cli/state_json.h"

namespace lumetta::cli {
namespace {

// Joins the words from index from on with single spaces: {"a","b","c"} from 1 gives "b c"; from at
// or past the end gives "".
std::string Join(const Words& words, std::size_t from = 0) {
  std::string s;
  for (std::size_t i = from; i < words.size(); ++i) s += (i > from ? " " : "") + words[i];
  return s;
}

// A word that is not an integer is raised as ScriptError instead of BadValue.
int IntArg(const std::string& text) {
  try {
    return ParseInteger(text);
  } catch (const BadValue& e) {
    throw ScriptError(e.what());
  }
}

// Queues one reply for the next dialog of the given kind; for open, save and color the word cancel
// becomes nullopt, the cancelled dialog.
void Answer(ScriptRunner& r, const Words& args) {
  ScriptedServices& s = r.services();
  const std::string& kind = args[0];
  const std::string& value = args[1];
  const bool cancel = value == "cancel";
  if (kind == "ask") {
    if (value == "yes") return s.QueueAsk(lumetta::Answer::kYes);
    if (value == "no") return s.QueueAsk(lumetta::Answer::kNo);
    if (cancel) return s.QueueAsk(lumetta::Answer::kCancel);
    throw ScriptError("answer ask takes yes, no or cancel");
  }
  if (kind == "open") return s.QueueOpen(cancel ? std::nullopt : std::optional(value));
  if (kind == "save") {
    std::optional<int> index;
    // The optional third word is an integer index, e.g. "answer save out.png 2"; without it the
    // index stays empty.
    if (args.size() == 3) index = IntArg(args[2]);
    return s.QueueSave(cancel ? std::nullopt : std::optional(value), index);
  }
  if (kind == "color") {
    if (cancel) return s.QueueColor(std::nullopt);
    try {
      return s.QueueColor(ParseHtmlColor(value));
    } catch (const BadValue& e) {
      throw ScriptError(e.what());
    }
  }
  if (kind == "printer") {
    if (value != "ok" && !cancel) throw ScriptError("answer printer takes ok or cancel");
    std::optional<PageOrientation> orientation;
    // An orientation is taken only with ok: "answer printer cancel portrait" fails the first two
    // tests because of !cancel and reaches the throw, as does any other third word.
    if (args.size() == 3 && !cancel && args[2] == "portrait")
      orientation = PageOrientation::kPortrait;
    else if (args.size() == 3 && !cancel && args[2] == "landscape")
      orientation = PageOrientation::kLandscape;
    else if (args.size() == 3)
      throw ScriptError("answer printer ok takes portrait or landscape");
    return s.QueuePrinter(!cancel, orientation);
  }
  throw ScriptError("unknown kind of answer \"" + kind + "\"");
}

void Set(ScriptRunner& r, const Words& args) {
  // ResolveToAct yields both the form and its entry; the form carries out the change through
  // UserSet.
  const auto found = r.ResolveToAct(args[0]);
  found.form->UserSet(*found.entry, args[1]);
}

// Whether the control shows a check mark, and has one to show.
std::optional<bool> CheckedState(const Control& c) {
  switch (c.Kind()) {
    case ControlKind::kCheckBox:
      return static_cast<const CheckBox&>(c).checked;
    case ControlKind::kRadioButton:
      return static_cast<const RadioButton&>(c).checked;
    case ControlKind::kMenuItem:
      return static_cast<const MenuItem&>(c).checked;
    default:
      return std::nullopt;
  }
}

// A list's hint is its selected item's (an effect's name); else the control's.
std::string HintOf(const Control& c) {
  // Only an item list takes its hint from its items; every other kind returns its own hint field.
  if (c.Kind() != ControlKind::kItemList) return c.hint;
  const auto& list = static_cast<const ItemList&>(c);
  const auto i = static_cast<std::size_t>(list.selected);
  // selected is tested for being non-negative before the index is used, because -1 cast to size_t
  // would be huge; an index past the hints also gives "".
  return list.selected >= 0 && i < list.hints.size() ? list.hints[i] : std::string();
}

// Where the caret stands in an edit or an editable drop-down.
std::optional<int> CaretOf(const Control& c) {
  if (c.Kind() == ControlKind::kEdit) return static_cast<const Edit&>(c).caret;
  if (c.Kind() == ControlKind::kDropDown && static_cast<const DropDown&>(c).editable)
    return static_cast<const DropDown&>(c).caret;
  return std::nullopt;
}

// "get NAME" prints the value; "get NAME.caption" (.enabled, .visible,
// .checked, .hint, .caret) one property, as the user sees it.
void Get(ScriptRunner& r, const Words& args) {
  const std::string& name = args[0];
  // The last dot splits the name, so "Form.Edit.caption" reads property caption of "Form.Edit".
  // When the part after the last dot is none of the six property words, the whole name, dots
  // included, is read as the control's value.
  const std::size_t dot = name.rfind('.');
  const std::string property = dot == std::string::npos ? "" : name.substr(dot + 1);
  const bool is_property = property == "caption" || property == "enabled" ||
                           property == "visible" || property == "checked" || property == "hint" ||
                           property == "caret";
  if (!is_property) {
    r.out() << r.Resolve(name).entry->control->ValueText() << "\n";
    return;
  }
  const Control& c = *r.Resolve(name.substr(0, dot)).entry->control;
  const auto yes_no = [](bool b) { return b ? "on" : "off"; };
  // At most one of these tests matches, since property holds a single word.
  if (property == "caption") r.out() << c.caption << "\n";
  if (property == "hint") r.out() << HintOf(c) << "\n";
  if (property == "enabled") r.out() << yes_no(c.enabled) << "\n";
  if (property == "visible") r.out() << yes_no(c.visible) << "\n";
  if (property == "checked") {
    const std::optional<bool> checked = CheckedState(c);
    // Asking for .checked on a control that has no check mark is an error rather than off.
    if (!checked) throw ScriptError(name.substr(0, dot) + " has no check mark");
    r.out() << yes_no(*checked) << "\n";
  }
  if (property == "caret") {
    const std::optional<int> caret = CaretOf(c);
    if (!caret) throw ScriptError(name.substr(0, dot) + " has no caret");
    r.out() << *caret << "\n";
  }
}

void Click(ScriptRunner& r, const Words& args) {
  const auto found = r.ResolveToAct(args[0]);
  found.form->UserClick(*found.entry);
}

// Typing passes through every prefix of the text, the handler running each time.
void Type(ScriptRunner& r, const Words& args) {
  const auto found = r.ResolveToAct(args[0]);
  // Only edits, drop-downs and number boxes accept typing; any other kind throws before anything
  // is set.
  const ControlKind kind = found.entry->control->Kind();
  if (kind != ControlKind::kEdit && kind != ControlKind::kDropDown &&
      kind != ControlKind::kNumberBox)
    throw ScriptError("\"" + args[0] + "\" does not take typed text");
  // "type Name abc" calls UserSet with "a", then "ab", then "abc"; an empty text makes no call.
  for (std::size_t n = 1; n <= args[1].size(); ++n)
    found.form->UserSet(*found.entry, args[1].substr(0, n));
}

void Select(ScriptRunner& r, const Words& args) {
  const auto found = r.ResolveToAct(args[0]);
  found.form->UserSelect(*found.entry, IntArg(args[1]));
}

void DoubleClick(ScriptRunner& r, const Words& args) {
  const auto found = r.ResolveToAct(args[0]);
  found.form->UserDoubleClick(*found.entry, IntArg(args[1]));
}

// OK and Cancel press the form's buttons of that kind, as Enter and Escape
// do in the window; x is the title-bar button.
void Close(ScriptRunner& r, const Words& args) {
  // Forms are looked up by name directly, not through a control.
  Form* form = r.app().forms().FindForm(args[0]);
  if (!form) throw ScriptError("no form is named \"" + args[0] + "\"");
  const std::string& how = args[1];
  if (how != "ok" && how != "cancel" && how != "x")
    throw ScriptError("close takes ok, cancel or x");
  r.Reach(*form);
  // ok maps to kOk, cancel to kCancel, and x to kClose.
  form->UserClose(how == "ok"       ? ModalResult::kOk
                  : how == "cancel" ? ModalResult::kCancel
                                    : ModalResult::kClose);
}

// Case-insensitive equality over whole strings: the four-iterator std::equal also needs equal
// lengths, so "Ctrl+S" matches "ctrl+s" but not "Ctrl+Shift+S".
bool SameKeys(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// A shortcut acts through its menu entry, hidden or not; keys no entry has
// go to the main form (the view's Delete and Escape).
void Key(ScriptRunner& r, const Words& args) {
  // The first menu item whose shortcut matches is clicked and ends the command; KeyDown runs only
  // when none matches.
  TMainForm& main = r.MainToAct();
  for (const Form::Entry& e : main.Entries())
    if (e.control->Kind() == ControlKind::kMenuItem &&
        SameKeys(static_cast<MenuItem*>(e.control)->shortcut, args[0]))
      return main.UserClick(e);
  main.KeyDown(args[0]);
}

}  // namespace

// Each Add takes the usage line, then the least and most argument words the command accepts.
void AddBasicCommands(CommandTable& runner) {
  runner.Add({"echo TEXT", 0, kAnyCount},
             [](ScriptRunner& r, const Words& args) { r.out() << Join(args) << "\n"; });
  runner.Add({"answer ask|open|save|color|printer VALUE [INDEX|ORIENTATION]", 2, 3}, Answer);
  runner.Add({"set NAME VALUE", 2, 2}, Set);
  runner.Add({"get NAME[.caption|.enabled|.visible|.checked|.hint|.caret]", 1, 1}, Get);
  runner.Add({"click NAME", 1, 1}, Click);
  runner.Add({"type NAME TEXT", 2, 2}, Type);
  runner.Add({"select NAME INDEX", 2, 2}, Select);
  runner.Add({"dblclick NAME INDEX", 2, 2}, DoubleClick);
  runner.Add({"close FORM ok|cancel|x", 2, 2}, Close);
  runner.Add({"key KEYS", 1, 1}, Key);
  runner.Add({"wait", 0, 0}, [](ScriptRunner& r, const Words&) {
    // Timers fire before the flush, so a save they start is part of what Flush waits for.
    r.services().FireTimers();
    // What the timers started on a thread of its own is done too.
    r.app().main_form().autosave().Flush();
  });
  // Prints the application's state as one line of JSON.
  runner.Add({"state", 0, 0},
             [](ScriptRunner& r, const Words&) { r.out() << StateJson(r.app()) << "\n"; });
}

}  // namespace lumetta::cli
