#pragma once

#include <string>
#include <vector>

#include "core/error.h"
#include "core/image/color32.h"

namespace lumetta {

// The value types of a form's controls. A form declares each control once as
// a member, with the caption, range and default its window gives, and
// registers it by name (see Form); the Qt view, the CLI and the tests all
// reach it through that registry.
// A value the user set that the control cannot hold ("abc" for a slider).
class BadValue : public Error {
 public:
  using Error::Error;
};

enum class ControlKind {
  kButton,
  kMenuItem,
  kCheckBox,
  kRadioButton,
  kGauge,
  kNumberBox,
  kEdit,
  kDropDown,
  kColorPanel,
  kItemList,
  kLabel,
  kPanel,
  kProgressBar,
  kRichText,
  kFontDropDown,
  kColorDropDown,
};

// What a control of `kind` is called in messages ("gauge", "drop-down").
const char* KindName(ControlKind kind);

class Control {
 public:
  explicit Control(ControlKind kind, std::string caption = {})
      : caption(std::move(caption)), kind_(kind) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }

  // The value as the CLI prints it.
  virtual std::string ValueText() const { return caption; }
  // What the user sets: throws lumetta::Error when the text is no value of
  // this control (the CLI reports it as a bad argument).
  virtual void SetValueText(const std::string& text);

  std::string caption;
  std::string hint;
  bool enabled = true;
  bool visible = true;

 private:
  ControlKind kind_;
};

class Button : public Control {
 public:
  explicit Button(std::string caption = {}) : Control(ControlKind::kButton, std::move(caption)) {}
};

class Label : public Control {
 public:
  explicit Label(std::string caption = {}) : Control(ControlKind::kLabel, std::move(caption)) {}
  void SetValueText(const std::string& text) override { caption = text; }
};

// A container whose only state is whether it shows (panels, tab sheets).
class Panel : public Control {
 public:
  explicit Panel(std::string caption = {}) : Control(ControlKind::kPanel, std::move(caption)) {}
  std::string ValueText() const override { return visible ? "shown" : "hidden"; }
};

class MenuItem : public Control {
 public:
  explicit MenuItem(std::string caption = {}, std::string shortcut = {})
      : Control(ControlKind::kMenuItem, std::move(caption)), shortcut(std::move(shortcut)) {}
  std::string ValueText() const override;

  // Appends `child` as the last entry of this menu.
  MenuItem& Add(MenuItem& child);
  const std::vector<MenuItem*>& Items() const { return items_; }
  MenuItem* Parent() const { return parent_; }
  // The captions from the top of the menu, without '&', joined by ">".
  std::string Path() const;

  std::string shortcut;  // as "Ctrl+Z", "Del", "F10"
  bool checked = false;

 private:
  MenuItem* parent_ = nullptr;
  std::vector<MenuItem*> items_;
};

class CheckBox : public Control {
 public:
  explicit CheckBox(std::string caption = {}, bool checked = false)
      : Control(ControlKind::kCheckBox, std::move(caption)), checked(checked) {}
  std::string ValueText() const override { return checked ? "on" : "off"; }
  void SetValueText(const std::string& text) override;
  bool checked;
};

// A radio button belongs to the group of its form given at registration;
// checking one unchecks the others of its group (Form does that).
class RadioButton : public Control {
 public:
  explicit RadioButton(std::string caption = {}, std::string group = {}, bool checked = false)
      : Control(ControlKind::kRadioButton, std::move(caption)),
        group(std::move(group)),
        checked(checked) {}
  std::string ValueText() const override { return checked ? "on" : "off"; }
  void SetValueText(const std::string& text) override;
  std::string group;
  bool checked;
};

// A slider or spin button: an integer position kept within min..max.
class Gauge : public Control {
 public:
  Gauge(int min, int max, int position)
      : Control(ControlKind::kGauge), min(min), max(max), position(position) {}
  std::string ValueText() const override { return std::to_string(position); }
  void SetValueText(const std::string& text) override;
  void SetPosition(int p) { position = p < min ? min : (p > max ? max : p); }
  int min, max, position;
};

class NumberArrows;

// A number edit; `decimals` 0 makes it an integer box. A box may have arrows
// of its own (NumberArrows, a control with a name of its own): then it
// holds whole numbers, and the box and its arrows show one value within one
// range whichever of them is set. Its owner writes the value and the range
// through SetValue and SetRange, so that the arrows follow.
class NumberBox : public Control {
 public:
  NumberBox(double min, double max, double value, int decimals = 0)
      : Control(ControlKind::kNumberBox), min(min), max(max), value(value), decimals(decimals) {}
  std::string ValueText() const override;
  // Typed text, kept within the range; a box with arrows rounds it to a
  // whole number (halves to even). Text that is no number, or not a number
  // at all ("nan"), is a BadValue.
  void SetValueText(const std::string& text) override;
  // The value as the program gives it, also outside the range (a picture
  // larger than the box goes keeps its size until the user changes it);
  // the arrows go as near as their range lets them.
  void SetValue(double v);
  // The range of the box and its arrows (`new_min` <= `new_max`); the value
  // is brought within it.
  void SetRange(double new_min, double new_max);
  // The box's arrows, or nullptr.
  const NumberArrows* Arrows() const { return arrows_; }

  double min, max, value;
  int decimals;

 private:
  friend class NumberArrows;
  // Shows `value` on the arrows, when there are any.
  void MoveArrows();

  NumberArrows* arrows_ = nullptr;
};

// The arrows of a number box: an up-down over the box's range whose
// position is the box's value, so that setting the arrows sets the box.
// Declared after its box, which it joins for good.
class NumberArrows : public Gauge {
 public:
  explicit NumberArrows(NumberBox& box);
  void SetValueText(const std::string& text) override;
  // Moves the arrows and the box with them.
  void SetPosition(int p);

 private:
  NumberBox& box_;
};

// The number of characters (not bytes) of UTF-8 text: where a caret at
// its end stands.
int CharacterCount(const std::string& text);

class Edit : public Control {
 public:
  explicit Edit(std::string text = {}) : Control(ControlKind::kEdit), text(std::move(text)) {}
  std::string ValueText() const override { return text; }
  void SetValueText(const std::string& value) override {
    text = value;
    caret = CharacterCount(text);
  }
  std::string text;
  // The caret's character index; whatever sets the text puts it at the end.
  int caret = 0;
};

// A drop-down list; an editable one also holds free text.
class DropDown : public Control {
 public:
  explicit DropDown(std::vector<std::string> items = {}, int index = -1, bool editable = false);
  std::string ValueText() const override;
  // An item's exact text or its index selects it; an editable box takes any text.
  void SetValueText(const std::string& value) override;
  void SetIndex(int i);
  std::vector<std::string> items;
  int index;
  bool editable;
  std::string text;
  // The caret's character index in an editable box's text; whatever sets
  // the text puts it at the end.
  int caret = 0;

 protected:
  // For the drop-downs that show their items in their own way.
  DropDown(ControlKind kind, std::vector<std::string> items, int index);
};

// A colored panel holding a window-system color (0x00BBGGRR).
class ColorPanel : public Control {
 public:
  explicit ColorPanel(WinColor color = 0) : Control(ControlKind::kColorPanel), color(color) {}
  std::string ValueText() const override;  // "#RRGGBB"
  void SetValueText(const std::string& text) override;
  WinColor color;
};

// A list of items with one selection: thumbnail grids and list boxes. Items
// are file names for thumbnail grids (the view loads the pictures).
class ItemList : public Control {
 public:
  ItemList() : Control(ControlKind::kItemList) {}
  std::string ValueText() const override { return std::to_string(selected); }
  void SetValueText(const std::string& text) override;
  std::vector<std::string> items;
  // What each item's tooltip says (an effect's name); where there is none,
  // the item's file name.
  std::vector<std::string> hints;
  int selected = -1;
};

// A progress bar: a position within min..max that the program moves.
class ProgressBar : public Control {
 public:
  ProgressBar(int min = 0, int max = 100, int position = 0)
      : Control(ControlKind::kProgressBar), min(min), max(max), position(position) {}
  std::string ValueText() const override { return std::to_string(position); }
  void SetValueText(const std::string& text) override;
  void SetPosition(int p) { position = p < min ? min : (p > max ? max : p); }
  int min, max, position;
};

enum class TextAlign { kLeft, kCenter, kRight };

// A text editor whose one font covers the whole text: the lines, each a
// paragraph with its own alignment, the font they are shown in and the
// caret's line. Its value text writes a line break as "\n", a tab as "\t"
// and a backslash as "\\", so that a script line can hold it.
class RichText : public Control {
 public:
  RichText() : Control(ControlKind::kRichText) {}
  std::string ValueText() const override { return EscapeText(Text()); }
  void SetValueText(const std::string& text) override { SetText(UnescapeText(text)); }

  // The lines joined by '\n', and back. Lines keep their alignment by
  // position; a line added at the end takes the alignment of the one above,
  // as a line begun with Enter does.
  std::string Text() const;
  void SetText(const std::string& text);
  // Puts the caret at the start of `line`, kept within the lines.
  void SetCaretLine(int line);
  TextAlign& CaretAlignment() { return alignments[static_cast<std::size_t>(caret_line)]; }

  // "\n", "\t", "\\" <-> line break, tab, backslash; any other backslash
  // is a BadValue.
  static std::string EscapeText(const std::string& text);
  static std::string UnescapeText(const std::string& text);

  std::vector<std::string> lines{""};
  std::vector<TextAlign> alignments{TextAlign::kLeft};  // one per line
  int caret_line = 0;
  std::string font_name = "Arial";
  int font_size = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  WinColor color = 0;              // black
  WinColor background = 0xFFFFFF;  // white
  // Wrapping only changes how the editor shows a long line, never the lines.
  bool word_wrap = true;
};

// A drop-down of font names. The model holds the names (its owner lists the
// fonts); the view draws each name in its font.
class FontDropDown : public DropDown {
 public:
  explicit FontDropDown(std::vector<std::string> names = {}, int index = -1)
      : DropDown(ControlKind::kFontDropDown, std::move(names), index) {}
};

struct NamedColor {
  std::string name;
  WinColor color;
};

// A drop-down of colors, each shown as a swatch beside its name.
class ColorDropDown : public Control {
 public:
  explicit ColorDropDown(std::vector<NamedColor> items = {}, int index = -1);
  // "#RRGGBB" of the chosen color; empty when none is chosen.
  std::string ValueText() const override;
  // An item's name, its color as "#RRGGBB" or its index chooses it.
  void SetValueText(const std::string& text) override;
  void SetIndex(int i) { index = (i >= 0 && i < static_cast<int>(items.size())) ? i : -1; }
  std::vector<NamedColor> items;
  int index = -1;
  // The last item holds whatever color was chosen outside the list ("Other
  // colors..."): a "#RRGGBB" not in the list becomes its color, while
  // choosing the item itself (by name or index) sets `other_chosen`, so that
  // its owner asks for the color.
  bool last_is_custom = false;
  bool other_chosen = false;
};

// "#RRGGBB" <-> window-system color; throws lumetta::Error for bad text.
WinColor ParseHtmlColor(const std::string& text);
std::string FormatHtmlColor(WinColor color);

// Whole decimal integer, optional sign; throws lumetta::Error otherwise.
int ParseInteger(const std::string& text);

}  // namespace lumetta
