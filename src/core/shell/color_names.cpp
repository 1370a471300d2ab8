/*
 * Converts colors between the settings files' text and WinColor values. Reading tries the standard
 * names, then the window system's names, then a "$" hex value, with names matched without regard
 * to case. A hex value with a zero top byte is taken as it is; one whose top three bytes mark a
 * system color is looked up by its index in the system table. Writing gives a standard name when
 * the value is in that table, otherwise eight upper-case hex digits.
 */
#include "core/shell/color_names.h"

#include <array>
#include <cstdio>

namespace lumetta {
namespace {

// Written as 0xRRGGBB for reading; stored as the 0x00BBGGRR the files use.
constexpr WinColor FromRgb(std::uint32_t rgb) {
  // Swaps the outer bytes: maroon written as 0x800000 is stored as 0x000080, with red in the low
  // byte as the files keep it.
  return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

struct NamedColor {
  std::string_view name;
  WinColor color;
};

// The standard table: these names are also written back.
constexpr std::array<NamedColor, 20> kStandardColors{{
    {"clBlack", FromRgb(0x000000)},      {"clMaroon", FromRgb(0x800000)},
    {"clGreen", FromRgb(0x008000)},      {"clOlive", FromRgb(0x808000)},
    {"clNavy", FromRgb(0x000080)},       {"clPurple", FromRgb(0x800080)},
    {"clTeal", FromRgb(0x008080)},       {"clGray", FromRgb(0x808080)},
    {"clSilver", FromRgb(0xC0C0C0)},     {"clRed", FromRgb(0xFF0000)},
    {"clLime", FromRgb(0x00FF00)},       {"clYellow", FromRgb(0xFFFF00)},
    {"clBlue", FromRgb(0x0000FF)},       {"clFuchsia", FromRgb(0xFF00FF)},
    {"clAqua", FromRgb(0x00FFFF)},       {"clWhite", FromRgb(0xFFFFFF)},
    {"clMoneyGreen", FromRgb(0xC0DCC0)}, {"clSkyBlue", FromRgb(0xA6CAF0)},
    {"clCream", FromRgb(0xFFFBF0)},      {"clMedGray", FromRgb(0xA0A0A4)},
}};

struct SystemColor {
  std::string_view name;
  int index;  // the window system's number for it, as "$FF0000NN" refers to it
  WinColor color;
};

// The window system's colors follow the desktop theme; here they are the
// values of the usual light theme, so that a setting naming one gives a
// background close to what it meant.
constexpr std::array<SystemColor, 30> kSystemColors{{
    {"clScrollBar", 0, FromRgb(0xC8C8C8)},
    {"clBackground", 1, FromRgb(0x000000)},
    {"clActiveCaption", 2, FromRgb(0x99B4D1)},
    {"clInactiveCaption", 3, FromRgb(0xBFCDDB)},
    {"clMenu", 4, FromRgb(0xF0F0F0)},
    {"clWindow", 5, FromRgb(0xFFFFFF)},
    {"clWindowFrame", 6, FromRgb(0x646464)},
    {"clMenuText", 7, FromRgb(0x000000)},
    {"clWindowText", 8, FromRgb(0x000000)},
    {"clCaptionText", 9, FromRgb(0x000000)},
    {"clActiveBorder", 10, FromRgb(0xB4B4B4)},
    {"clInactiveBorder", 11, FromRgb(0xF4F7FC)},
    {"clAppWorkSpace", 12, FromRgb(0xABABAB)},
    {"clHighlight", 13, FromRgb(0x0078D7)},
    {"clHighlightText", 14, FromRgb(0xFFFFFF)},
    {"clBtnFace", 15, FromRgb(0xF0F0F0)},
    {"clBtnShadow", 16, FromRgb(0xA0A0A0)},
    {"clGrayText", 17, FromRgb(0x6D6D6D)},
    {"clBtnText", 18, FromRgb(0x000000)},
    {"clInactiveCaptionText", 19, FromRgb(0x000000)},
    {"clBtnHighlight", 20, FromRgb(0xFFFFFF)},
    {"cl3DDkShadow", 21, FromRgb(0x696969)},
    {"cl3DLight", 22, FromRgb(0xE3E3E3)},
    {"clInfoText", 23, FromRgb(0x000000)},
    {"clInfoBk", 24, FromRgb(0xFFFFE1)},
    {"clHotLight", 26, FromRgb(0x0066CC)},
    {"clGradientActiveCaption", 27, FromRgb(0xB9D1EA)},
    {"clGradientInactiveCaption", 28, FromRgb(0xD7E4F2)},
    {"clMenuHighlight", 29, FromRgb(0x3399FF)},
    {"clMenuBar", 30, FromRgb(0xF0F0F0)},
}};

// The top byte that marks a system color; FromValue also needs the next two bytes to be zero and
// takes the low byte as the index.
constexpr std::uint32_t kSystemColorFlag = 0xFF000000u;

// Lowers ASCII letters only; every other byte, including UTF-8 bytes, stays as it is.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "$" and one to eight hexadecimal digits.
std::optional<std::uint32_t> ParseDollarHex(std::string_view text) {
  // The length check allows "$" plus 1 to 8 digits, so the value can never overflow 32 bits; "$"
  // alone or "$123456789" gives nullopt.
  if (text.size() < 2 || text.size() > 9 || text[0] != '$') return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text.substr(1)) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return value;
}

std::optional<WinColor> FromValue(std::uint32_t value) {
  if ((value & 0xFF000000u) == 0) return value;
  // For example "$FF000005" gives index 5, which is clWindow's white, while "$FF000019" (index 25,
  // not in the table) and any other nonzero top byte fall through to nullopt.
  if ((value & 0xFFFFFF00u) == kSystemColorFlag) {
    const int index = static_cast<int>(value & 0xFFu);
    for (const SystemColor& s : kSystemColors)
      if (s.index == index) return s.color;
  }
  return std::nullopt;
}

}  // namespace

std::optional<WinColor> ColorFromString(std::string_view text) {
  // Names are tried before hex, and standard names before system names; "clWhite" and "clWindow"
  // both read as the same value.
  for (const NamedColor& c : kStandardColors)
    if (SameText(c.name, text)) return c.color;
  for (const SystemColor& s : kSystemColors)
    if (SameText(s.name, text)) return s.color;
  if (const auto value = ParseDollarHex(text)) return FromValue(*value);
  return std::nullopt;
}

std::string ColorToString(WinColor color) {
  // Only the standard table is searched, so a color read from "clBtnFace" is written back as its
  // hex form, "$00F0F0F0".
  for (const NamedColor& c : kStandardColors)
    if (c.color == color) return std::string(c.name);
  char text[16];
  // Padded with zeros to eight upper-case digits: 0x123456 becomes "$00123456", which
  // ParseDollarHex reads back to the same value.
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
  return text;
}

}  // namespace lumetta
