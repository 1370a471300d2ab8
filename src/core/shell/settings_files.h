#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/image/color32.h"
#include "core/shell/settings_store.h"

namespace lumetta {

// The three settings files and their formats. Reading never fails: a missing,
// short or unreadable file, or one holding nonsense, gives the defaults, so
// that start-up always completes. Writing replaces the file atomically and
// throws lumetta::Error when it cannot.

// "View.atp": the editor background, one string without a line end: "CHESS"
// for the chess board, else the background color (color_names.h).
struct ViewSetting {
  // The color dialog's grey, which the background has until the user picks one.
  static constexpr WinColor kDefaultColor = 0x00808080;
  static constexpr std::size_t kMaxLength = 30;

  bool chess = false;
  WinColor color = kDefaultColor;
  bool operator==(const ViewSetting&) const = default;
};

// Reads the first line, cut to kMaxLength characters.
// `spelling`, when given, receives the color as the line spelled it.
ViewSetting ParseViewSetting(std::string_view text, std::string* spelling = nullptr);
// "CHESS" or the color's string, cut to kMaxLength characters.
// A color is written as `spelling` while that still names it, so that a
// name such as "clBtnFace" survives a run that did not change the color.
std::string FormatViewSetting(const ViewSetting& setting, std::string_view spelling = {});

enum class WindowState : std::uint8_t { kNormal = 0, kMinimized = 1, kMaximized = 2 };

// "CForm.atp": the first 24-byte record, little-endian: state byte, three
// padding bytes (written back as read), left, top, width, height, and the
// side panel's side (1 left, anything else right; written as 1 or 2).
struct FormPlacement {
  static constexpr std::size_t kSize = 24;
  static constexpr std::int32_t kSideLeft = 1;
  static constexpr std::int32_t kSideRight = 2;
  // No window is placed beyond what the window system can address.
  static constexpr std::int32_t kMaxCoordinate = 32767;

  std::uint8_t state = 0;
  std::array<std::uint8_t, 3> padding{};
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t side = kSideRight;

  // An unknown state byte reads as normal.
  WindowState State() const;
  // Whether left, top, width and height describe a window to restore. A zero
  // size (the shipped default) or an impossible one means: use the window's
  // own centred placement.
  bool HasBounds() const;
  bool SidePanelLeft() const { return side == kSideLeft; }
  bool operator==(const FormPlacement&) const = default;
};

// Fewer than 24 bytes give the default record; bytes after the first record
// are ignored.
FormPlacement ParseFormPlacement(std::string_view bytes);
std::string EncodeFormPlacement(const FormPlacement& placement);

// "Dirs.lst": lines ended by CR LF. Reading also takes LF or CR alone; a
// final line without an end still counts, a final line end adds no line.
std::vector<std::string> ParseLines(std::string_view text);
std::string FormatLines(const std::vector<std::string>& lines);

inline constexpr std::string_view kViewSettingFile = "View.atp";
inline constexpr std::string_view kFormPlacementFile = "CForm.atp";
inline constexpr std::string_view kRecentListFile = "Dirs.lst";
// "Limits.ini": written by the user only, never by the program. Its
// [Limits] MaxMegapixels=N sets the largest picture the editor opens.
inline constexpr std::string_view kLimitsFile = "Limits.ini";

ViewSetting LoadViewSetting(const SettingsStore& store, std::string* spelling = nullptr);
void SaveViewSetting(const SettingsStore& store, const ViewSetting& setting,
                     std::string_view spelling = {});
FormPlacement LoadFormPlacement(const SettingsStore& store);
void SaveFormPlacement(const SettingsStore& store, const FormPlacement& placement);
std::vector<std::string> LoadRecentList(const SettingsStore& store);
void SaveRecentList(const SettingsStore& store, const std::vector<std::string>& lines);
// MaxMegapixels, or 0 when it is absent or not a positive whole number.
std::int64_t LoadMegapixelLimit(const SettingsStore& store);

}  // namespace lumetta
