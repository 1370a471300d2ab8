// What the user may set on each kind of control, and what it then reads.
#include "core/forms/controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace lumetta {
namespace {

struct ValueCase {
  const char* what;
  std::function<std::unique_ptr<Control>()> make;
  std::string set;
  // What ValueText reads afterwards; none when the text is a BadValue.
  std::optional<std::string> reads;
};

std::unique_ptr<Control> Progress() { return std::make_unique<ProgressBar>(0, 100, 10); }
std::unique_ptr<Control> Text() { return std::make_unique<RichText>(); }
std::unique_ptr<Control> Fonts() {
  return std::make_unique<FontDropDown>(std::vector<std::string>{"Arial", "Courier New"}, 0);
}
std::unique_ptr<Control> Colors() {
  return std::make_unique<ColorDropDown>(
      std::vector<NamedColor>{{"Black", 0x000000}, {"Red", 0x0000FF}}, 0);
}

TEST(ControlsTest, SetValueTextReadsBackOrRefusesAndKeepsTheValue) {
  const ValueCase cases[] = {
      {"progress within range", Progress, "40", "40"},
      {"progress clamped high", Progress, "150", "100"},
      {"progress clamped low", Progress, "-5", "0"},
      {"progress not a number", Progress, "4x", std::nullopt},
      {"text, two lines", Text, "a\\nb", "a\\nb"},
      {"text, tab and backslash", Text, "x\\ty\\\\z", "x\\ty\\\\z"},
      {"text, empty", Text, "", ""},
      {"text, unknown escape", Text, "a\\qb", std::nullopt},
      {"text, lone backslash at the end", Text, "end\\", std::nullopt},
      {"font by name", Fonts, "Courier New", "Courier New"},
      {"font by index", Fonts, "1", "Courier New"},
      {"font not listed", Fonts, "Comic", std::nullopt},
      {"font index past the end", Fonts, "2", std::nullopt},
      {"color by name", Colors, "Red", "#FF0000"},
      {"color by #RRGGBB", Colors, "#FF0000", "#FF0000"},
      {"color by index", Colors, "1", "#FF0000"},
      {"color not listed", Colors, "#00FF00", std::nullopt},
      {"color name not listed", Colors, "Blue", std::nullopt},
      {"color malformed", Colors, "#12", std::nullopt},
  };
  for (const ValueCase& c : cases) {
    const std::unique_ptr<Control> control = c.make();
    const std::string before = control->ValueText();
    if (c.reads) {
      EXPECT_NO_THROW(control->SetValueText(c.set)) << c.what;
      EXPECT_EQ(control->ValueText(), *c.reads) << c.what;
    } else {
      EXPECT_THROW(control->SetValueText(c.set), BadValue) << c.what;
      EXPECT_EQ(control->ValueText(), before) << c.what;
    }
  }
}

// A box of 1 .. 100 with its arrows: whichever is set, both read the same
// whole number within the range. Halves round to even.
TEST(ControlsTest, ANumberBoxAndItsArrowsStayInStep) {
  struct Case {
    const char* what;
    bool arrows;  // set the arrows, else the box
    std::string set;
    std::optional<int> reads;  // none: a BadValue, nothing changes
  };
  const Case cases[] = {
      {"box", false, "42", 42},
      {"box, fraction", false, "12.6", 13},
      {"box, half", false, "12.5", 12},
      {"box, above", false, "150", 100},
      {"box, below", false, "-3", 1},
      {"box, not a number", false, "4x", std::nullopt},
      {"box, nan", false, "nan", std::nullopt},
      {"box, infinity", false, "inf", 100},
      {"arrows", true, "41", 41},
      {"arrows, above", true, "101", 100},
      {"arrows, below", true, "0", 1},
      {"arrows, fraction", true, "4.5", std::nullopt},
  };
  for (const Case& c : cases) {
    NumberBox box(1, 100, 70);
    NumberArrows arrows(box);
    Control& target = c.arrows ? static_cast<Control&>(arrows) : box;
    if (!c.reads) {
      EXPECT_THROW(target.SetValueText(c.set), BadValue) << c.what;
    } else {
      target.SetValueText(c.set);
    }
    const int expected = c.reads.value_or(70);
    EXPECT_EQ(box.value, expected) << c.what;
    EXPECT_EQ(arrows.position, expected) << c.what;
    EXPECT_EQ(box.ValueText(), arrows.ValueText()) << c.what;
  }
}

// The program may show a value beyond the range (a picture larger than the
// box goes); the arrows stop at their end, and a narrower range takes both.
// A box without arrows keeps what is typed.
TEST(ControlsTest, ANumberBoxKeepsAGivenValueAndItsArrowsFollowItsRange) {
  NumberBox box(1, 10000, 1);
  NumberArrows arrows(box);
  box.SetValue(12000);
  EXPECT_EQ(box.value, 12000);
  EXPECT_EQ(arrows.position, 10000);
  box.SetRange(0, 29);
  EXPECT_EQ(box.value, 29);
  EXPECT_EQ(arrows.min, 0);
  EXPECT_EQ(arrows.max, 29);
  EXPECT_EQ(arrows.position, 29);
  arrows.SetPosition(-4);
  EXPECT_EQ(box.value, 0);
  NumberBox alone(0, 10, 0, 2);  // no arrows: a fraction stays
  alone.SetValueText("2.25");
  EXPECT_EQ(alone.value, 2.25);
}

TEST(ControlsTest, RichTextKeepsLinesAndTheirRealCharacters) {
  RichText text;
  text.SetValueText("one\\n\\ttwo\\n");
  EXPECT_EQ(text.lines, (std::vector<std::string>{"one", "\ttwo", ""}));
  EXPECT_EQ(text.Text(), "one\n\ttwo\n");
  text.SetText("C:\\path");
  EXPECT_EQ(text.ValueText(), "C:\\\\path");
}

TEST(ControlsTest, FontDropDownIsItsOwnKindAndNeverEditable) {
  FontDropDown fonts({"Arial"}, 0);
  EXPECT_EQ(fonts.Kind(), ControlKind::kFontDropDown);
  EXPECT_FALSE(fonts.editable);
  EXPECT_EQ(fonts.text, "Arial");
}

TEST(ControlsTest, ParseHtmlColorTakesOnlySevenCharacterHexColors) {
  // Window-system colors are 0x00BBGGRR: "#336699" has red 0x33, blue 0x99.
  EXPECT_EQ(ParseHtmlColor("#336699"), 0x996633u);
  EXPECT_EQ(ParseHtmlColor("#ffffff"), 0xFFFFFFu);
  for (const char* bad : {"", "#", "#12345", "#1234567", "336699", "#GG0000", "#-12345", "x336699"})
    EXPECT_THROW(ParseHtmlColor(bad), BadValue) << '"' << bad << '"';
  EXPECT_EQ(FormatHtmlColor(0x996633u), "#336699");
}

}  // namespace
}  // namespace lumetta
