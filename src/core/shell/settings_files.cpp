/*
 * Turns the bytes of the settings files into values and back: the background from a first line of
 * text, the window placement from a fixed 24-byte little-endian record, the recent list from
 * lines, and the megapixel limit from an ini entry. Each Load reads through the SettingsStore and
 * gives the type's default when no copy can be read. Each Save formats the value and hands the
 * bytes to the store's Write.
 */
#include "core/shell/settings_files.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "core/io/ini_file.h"
#include "core/shell/color_names.h"

namespace lumetta {
namespace {

constexpr std::string_view kChess = "CHESS";

// Reads four bytes at `pos` low byte first: 01 00 00 00 gives 1, and FF FF FF FF gives -1 through
// the cast. The caller must have pos + 4 bytes; ParseFormPlacement checks kSize first, and its
// last read, at 20, ends at 24.
std::int32_t Int32At(std::string_view bytes, std::size_t pos) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(bytes[pos + i]);
  return static_cast<std::int32_t>(v);
}

// Low byte first, the mirror of Int32At, so -1 becomes four 0xFF bytes.
void PutInt32(std::string& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

}  // namespace

ViewSetting ParseViewSetting(std::string_view text, std::string* spelling) {
  // A missing line end (npos) keeps the whole text, so "clRed\r\n" and "clRed" both read as
  // "clRed".
  const std::size_t end = text.find_first_of("\r\n");
  const std::string_view line = text.substr(0, end).substr(0, ViewSetting::kMaxLength);
  ViewSetting setting;
  if (line == kChess) {
    setting.chess = true;
  } else if (const auto color = ColorFromString(line)) {
    setting.color = *color;
    if (spelling) *spelling = line;
  }
  return setting;
}

std::string FormatViewSetting(const ViewSetting& setting, std::string_view spelling) {
  // The spelling is reused only while it still parses to the current color; once the user has
  // picked another color, ColorToString writes the new one.
  const bool as_read = !spelling.empty() && ColorFromString(spelling) == setting.color;
  const std::string text = setting.chess ? std::string(kChess)
                           : as_read     ? std::string(spelling)
                                         : ColorToString(setting.color);
  return text.substr(0, ViewSetting::kMaxLength);
}

WindowState FormPlacement::State() const {
  switch (state) {
    case 1:
      return WindowState::kMinimized;
    case 2:
      return WindowState::kMaximized;
    default:
      return WindowState::kNormal;
  }
}

bool FormPlacement::HasBounds() const {
  // Left and top may be negative, down to -kMaxCoordinate; width and height must be 1 to
  // kMaxCoordinate.
  auto within = [](std::int32_t v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; };
  return width > 0 && height > 0 && width <= kMaxCoordinate && height <= kMaxCoordinate &&
         within(left) && within(top);
}

FormPlacement ParseFormPlacement(std::string_view bytes) {
  FormPlacement p;
  if (bytes.size() < FormPlacement::kSize) return p;
  p.state = static_cast<std::uint8_t>(bytes[0]);
  for (std::size_t i = 0; i < p.padding.size(); ++i)
    p.padding[i] = static_cast<std::uint8_t>(bytes[1 + i]);
  p.left = Int32At(bytes, 4);
  p.top = Int32At(bytes, 8);
  p.width = Int32At(bytes, 12);
  p.height = Int32At(bytes, 16);
  // The side is kept as read; only SidePanelLeft maps it, with 1 as left.
  p.side = Int32At(bytes, 20);
  return p;
}

std::string EncodeFormPlacement(const FormPlacement& p) {
  std::string out;
  out.push_back(static_cast<char>(p.state));
  for (std::uint8_t b : p.padding) out.push_back(static_cast<char>(b));
  // One state byte, three padding bytes and five 4-byte fields in the order ParseFormPlacement
  // reads them make exactly kSize bytes.
  for (std::int32_t v : {p.left, p.top, p.width, p.height, p.side}) PutInt32(out, v);
  return out;
}

// Like the string lists the file was always written with, the text ends at
// its first zero byte, so no line carries one into a file name.
std::vector<std::string> ParseLines(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // With no further line end, npos is clamped to the text's end. CR LF is taken as one end, so
    // "a\r\rb" gives "a", "", "b".
    const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

std::string FormatLines(const std::vector<std::string>& lines) {
  std::string out;
  // Every line gets CR LF, so ParseLines returns the same list unless a line itself holds CR, LF
  // or a zero byte.
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

ViewSetting LoadViewSetting(const SettingsStore& store, std::string* spelling) {
  const auto bytes = store.Read(kViewSettingFile);
  return bytes ? ParseViewSetting(*bytes, spelling) : ViewSetting{};
}

void SaveViewSetting(const SettingsStore& store, const ViewSetting& setting,
                     std::string_view spelling) {
  store.Write(kViewSettingFile, FormatViewSetting(setting, spelling));
}

FormPlacement LoadFormPlacement(const SettingsStore& store) {
  const auto bytes = store.Read(kFormPlacementFile);
  return bytes ? ParseFormPlacement(*bytes) : FormPlacement{};
}

void SaveFormPlacement(const SettingsStore& store, const FormPlacement& placement) {
  store.Write(kFormPlacementFile, EncodeFormPlacement(placement));
}

std::vector<std::string> LoadRecentList(const SettingsStore& store) {
  const auto bytes = store.Read(kRecentListFile);
  return bytes ? ParseLines(*bytes) : std::vector<std::string>{};
}

void SaveRecentList(const SettingsStore& store, const std::vector<std::string>& lines) {
  store.Write(kRecentListFile, FormatLines(lines));
}

std::int64_t LoadMegapixelLimit(const SettingsStore& store) {
  const auto bytes = store.Read(kLimitsFile);
  if (!bytes) return 0;
  const std::string text = IniFile::Parse(*bytes).ReadString("Limits", "MaxMegapixels");
  std::int64_t megapixels = 0;
  // Anything but an exact decimal whole number gives 0: "12x" fails the end check, while "+5" and
  // an overflowing value fail from_chars.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), megapixels);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return megapixels > 0 ? megapixels : 0;
}

}  // namespace lumetta
