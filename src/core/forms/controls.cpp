/*
 * Turns each control's state into the text the CLI prints, and parses user text back, throwing
 * BadValue for text the control cannot hold. Shared parsers for on/off, whole numbers, #RRGGBB
 * colors and text-editor escapes serve several controls. A number box and its arrows keep one
 * value: the box moves the arrows' gauge directly, while setting the arrows writes the box. Menu
 * items form a tree of non-owning pointers from which paths are built.
 */
#include "core/forms/controls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

#include "core/image/rounding.h"

namespace lumetta {
namespace {

// Case-sensitive: only these six spellings are accepted, so "On" or "yes" is a BadValue.
bool ParseOnOff(const std::string& text) {
  if (text == "on" || text == "1" || text == "true") return true;
  if (text == "off" || text == "0" || text == "false") return false;
  throw BadValue("\"" + text + "\" is not on or off.");
}

// A single '&' marks an accelerator and is dropped, while "&&" stands for one literal '&': "&File"
// gives "File", "Save &&Close" gives "Save &Close".
std::string StripAmpersands(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&') continue;
    if (caption[i] == '&') ++i;
    out += caption[i];
  }
  return out;
}

// How a text editor's value text writes the characters a script line cannot
// hold: a backslash and a letter.
struct Escape {
  char character;
  char letter;
};
// One table serves both directions, so EscapeText and UnescapeText stay inverse to each other.
constexpr Escape kEscapes[] = {{'\n', 'n'}, {'\t', 't'}, {'\\', '\\'}};

}  // namespace

void Control::SetValueText(const std::string&) {
  throw BadValue("This control holds no value to set.");
}

std::string MenuItem::ValueText() const {
  std::string s = enabled ? "enabled" : "disabled";
  if (!visible) s += ",hidden";
  if (checked) s += ",checked";
  return s;
}

MenuItem& MenuItem::Add(MenuItem& child) {
  // The menu stores only a pointer and does not own `child`, which must outlive it.
  child.parent_ = this;
  items_.push_back(&child);
  return child;
}

// The main menu's root has no caption, so its entries' paths start at "File";
// a popup menu's root carries the popup's name ("LayerPopup>...").
std::string MenuItem::Path() const {
  const std::string own = StripAmpersands(caption);
  if (!parent_) return own;
  const std::string above = parent_->Path();
  // An empty caption above is skipped, so a root without a caption adds no leading ">": "" >
  // "&File" > "&Open" gives "File>Open".
  return above.empty() ? own : above + ">" + own;
}

void CheckBox::SetValueText(const std::string& text) { checked = ParseOnOff(text); }
void RadioButton::SetValueText(const std::string& text) { checked = ParseOnOff(text); }

int ParseInteger(const std::string& text) {
  int v = 0;
  const char* end = text.data() + text.size();
  // from_chars accepts no '+', so a leading one is skipped; a lone "+" is left in and fails.
  const char* begin = text.data() + (text.size() > 1 && text[0] == '+' ? 1 : 0);
  const auto r = std::from_chars(begin, end, v);
  // Empty text, spaces, trailing characters and values beyond int all end here.
  if (text.empty() || r.ec != std::errc() || r.ptr != end)
    throw BadValue("\"" + text + "\" is not a whole number.");
  return v;
}

void Gauge::SetValueText(const std::string& text) { SetPosition(ParseInteger(text)); }

std::string NumberBox::ValueText() const {
  char buf[64];
  // `decimals` sets the digits after the point: 3.14159 prints "3.14" with 2 decimals and "3" with
  // 0.
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return buf;
}

void NumberBox::SetValueText(const std::string& text) {
  double v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars reads "nan" as a number, hence the explicit NaN check; "inf" passes and is clamped
  // to `max`.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || std::isnan(v))
    throw BadValue("\"" + text + "\" is not a number.");
  v = std::clamp(v, min, max);
  // With arrows the box holds whole numbers only, so a typed 2.6 becomes 3.
  value = arrows_ ? Round(v) : v;
  MoveArrows();
}

void NumberBox::SetValue(double v) {
  value = v;
  MoveArrows();
}

void NumberBox::SetRange(double new_min, double new_max) {
  min = new_min;
  max = new_max;
  value = std::clamp(value, min, max);
  if (arrows_) {
    arrows_->min = Round(min);
    arrows_->max = Round(max);
  }
  MoveArrows();
}

// Clamped before rounding, so that a value far outside the range stays
// within the arrows' integers.
void NumberBox::MoveArrows() {
  // Calls Gauge::SetPosition by name, because NumberArrows::SetPosition would write the rounded
  // position back into the box and lose a fractional or out-of-range value.
  if (arrows_) arrows_->Gauge::SetPosition(Round(std::clamp(value, min, max)));
}

// The arrows start on the box's rounded range and value, and register themselves so that the box
// moves them from then on.
NumberArrows::NumberArrows(NumberBox& box)
    : Gauge(Round(box.min), Round(box.max), Round(box.value)), box_(box) {
  box_.arrows_ = this;
}

void NumberArrows::SetValueText(const std::string& text) { SetPosition(ParseInteger(text)); }

void NumberArrows::SetPosition(int p) {
  Gauge::SetPosition(p);
  box_.value = position;
}

DropDown::DropDown(std::vector<std::string> items, int index, bool editable)
    : Control(ControlKind::kDropDown), items(std::move(items)), index(-1), editable(editable) {
  // `index` starts at -1 so that SetIndex validates the given one; an out-of-range index leaves no
  // selection and empty text.
  SetIndex(index);
}

DropDown::DropDown(ControlKind kind, std::vector<std::string> items, int index)
    : Control(kind), items(std::move(items)), index(-1), editable(false) {
  SetIndex(index);
}

std::string DropDown::ValueText() const { return text; }

int CharacterCount(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so "é", two bytes, counts
    // as one.
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  }));
}

void DropDown::SetIndex(int i) {
  index = (i >= 0 && i < static_cast<int>(items.size())) ? i : -1;
  // An invalid index clears the selection but keeps the current text.
  if (index >= 0) text = items[static_cast<std::size_t>(index)];
  caret = CharacterCount(text);
}

void DropDown::SetValueText(const std::string& value) {
  // Item text is tried before an index: with items {"1", "2"} the text "1" selects item 0, not
  // item 1.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == value) return SetIndex(static_cast<int>(i));
  if (editable) {
    // In an editable box any text that is not an item becomes free text, so a number never selects
    // by index here.
    index = -1;
    text = value;
    caret = CharacterCount(text);
    return;
  }
  const int i = ParseInteger(value);
  if (i < 0 || i >= static_cast<int>(items.size()))
    throw BadValue("\"" + value + "\" is no item of the list.");
  SetIndex(i);
}

WinColor ParseHtmlColor(const std::string& text) {
  const BadValue bad("\"" + text + "\" is not a color of the form #RRGGBB.");
  // Exactly '#' and six characters; from_chars in base 16 takes upper- or lower-case digits and
  // rejects a sign or "0x".
  if (text.size() != 7 || text[0] != '#') throw bad;
  unsigned rgb = 0;
  const auto r = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
  if (r.ec != std::errc() || r.ptr != text.data() + 7) throw bad;
  return ToWinColor(0xFF000000u | rgb);
}

std::string FormatHtmlColor(WinColor color) {
  char buf[8];
  // Only the low 24 bits are printed, upper-case and zero-padded to six digits; the buffer holds
  // those seven characters and the terminator.
  std::snprintf(buf, sizeof buf, "#%06X", FromWinColor(color) & 0xFFFFFFu);
  return buf;
}

std::string ColorPanel::ValueText() const { return FormatHtmlColor(color); }
void ColorPanel::SetValueText(const std::string& text) { color = ParseHtmlColor(text); }

void ItemList::SetValueText(const std::string& text) {
  const int i = ParseInteger(text);
  // -1 is accepted and clears the selection.
  if (i < -1 || i >= static_cast<int>(items.size()))
    throw BadValue("There is no item " + text + " (the list holds " + std::to_string(items.size()) +
                   ").");
  selected = i;
}

const char* KindName(ControlKind kind) {
  static constexpr std::pair<ControlKind, const char*> kNames[] = {
      {ControlKind::kButton, "button"},
      {ControlKind::kMenuItem, "menu entry"},
      {ControlKind::kCheckBox, "check box"},
      {ControlKind::kRadioButton, "radio button"},
      {ControlKind::kGauge, "gauge"},
      {ControlKind::kNumberBox, "number box"},
      {ControlKind::kEdit, "edit"},
      {ControlKind::kDropDown, "drop-down"},
      {ControlKind::kColorPanel, "color panel"},
      {ControlKind::kItemList, "item list"},
      {ControlKind::kLabel, "label"},
      {ControlKind::kPanel, "panel"},
      {ControlKind::kProgressBar, "progress bar"},
      {ControlKind::kRichText, "text editor"},
      {ControlKind::kFontDropDown, "font drop-down"},
      {ControlKind::kColorDropDown, "color drop-down"},
  };
  for (const auto& [k, name] : kNames)
    if (k == kind) return name;
  return "control";
}

void ProgressBar::SetValueText(const std::string& text) { SetPosition(ParseInteger(text)); }

std::string RichText::Text() const {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

void RichText::SetText(const std::string& text) {
  // Starts from one empty line, so empty text gives one empty line and a trailing '\n' adds an
  // empty last line; at least one line always remains.
  lines.assign(1, std::string());
  for (const char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  // Taken before resizing: new lines copy the former last alignment, and alignments past the new
  // line count are dropped.
  const TextAlign last = alignments.empty() ? TextAlign::kLeft : alignments.back();
  alignments.resize(lines.size(), last);
  SetCaretLine(caret_line);
}

void RichText::SetCaretLine(int line) {
  const int last = static_cast<int>(lines.size()) - 1;
  // Relies on `lines` holding at least one line, so that `last` is never negative.
  caret_line = line < 0 ? 0 : (line > last ? last : line);
}

std::string RichText::EscapeText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                      [c](const Escape& e) { return e.character == c; });
    if (escape == std::end(kEscapes))
      out += c;
    else
      out += {'\\', escape->letter};
  }
  return out;
}

std::string RichText::UnescapeText(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A backslash at the very end reads as '\0', which no entry has, so it is a BadValue.
    const char letter = i + 1 < text.size() ? text[++i] : '\0';
    const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                      [letter](const Escape& e) { return e.letter == letter; });
    if (escape == std::end(kEscapes))
      throw BadValue("\"" + text + "\" holds a backslash that is not \\n, \\t or \\\\.");
    out += escape->character;
  }
  return out;
}

ColorDropDown::ColorDropDown(std::vector<NamedColor> items, int index)
    : Control(ControlKind::kColorDropDown), items(std::move(items)) {
  SetIndex(index);
}

std::string ColorDropDown::ValueText() const {
  return index < 0 ? std::string() : FormatHtmlColor(items[static_cast<std::size_t>(index)].color);
}

void ColorDropDown::SetValueText(const std::string& text) {
  // Cleared first, so only choosing the custom item by name or index leaves it set, and a rejected
  // text leaves it false.
  other_chosen = false;
  // Text starting with '#' is always read as a color, so an item whose name starts with '#' cannot
  // be chosen by name.
  const bool html = !text.empty() && text[0] == '#';
  const WinColor color = html ? ParseHtmlColor(text) : 0;
  const auto choose = [this](std::size_t i) {
    SetIndex(static_cast<int>(i));
    other_chosen = last_is_custom && i + 1 == items.size();
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The custom last item is skipped here, so a color that a listed item has selects that item,
    // not the custom one.
    if (html && items[i].color == color && !(last_is_custom && i + 1 == items.size()))
      return SetIndex(static_cast<int>(i));
    if (!html && items[i].name == text) return choose(i);
  }
  // A color not in the list becomes the custom item's color and selects it, without setting
  // `other_chosen`.
  if (html && last_is_custom && !items.empty()) {
    items.back().color = color;
    return SetIndex(static_cast<int>(items.size()) - 1);
  }
  if (html) throw BadValue("The color " + text + " is not in the list.");
  const int i = ParseInteger(text);
  if (i < 0 || i >= static_cast<int>(items.size()))
    throw BadValue("\"" + text + "\" is no color of the list.");
  choose(static_cast<std::size_t>(i));
}

}  // namespace lumetta
