#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/forms/form.h"

namespace lumetta {

// The last five documents: the "Recent Files" submenu, whose entries'
// captions are the full file names, newest first, and the four links of the
// start panel. The submenu itself is the list; "Dirs.lst" stores its captions.
class RecentFiles {
 public:
  static constexpr int kMaxEntries = 5;
  static constexpr int kLinkCount = 4;
  // An entry or link showing a placeholder names no file.
  static constexpr std::string_view kMenuPlaceholder = "Empty";
  static constexpr std::string_view kLinkPlaceholder = "Пусто";
  static constexpr std::string_view kClearLine = "Clear";
  // The links' color (0x00BBGGRR): blue.
  static constexpr WinColor kLinkColor = 0x00E35400;

  // What OpenRecentFile needs of the main form.
  struct Actions {
    // The steps before the entry is marked; false when the user chose to stop
    // (the question whether to save changes). Absent: always go on.
    std::function<bool()> may_open;
    // Opens `path` as the document, the rest of the command.
    std::function<void(const std::string& path)> open;
  };

  explicit RecentFiles(Actions actions);
  RecentFiles(const RecentFiles&) = delete;
  RecentFiles& operator=(const RecentFiles&) = delete;

  // Registers on `form` (the main form) the submenu "N14", its entries "N15"
  // and "RecentFile2" to "RecentFile5", each clicking OpenRecentFile, and the
  // links "Lab1" to "Lab4". The form adds N14 to its File menu itself.
  void Register(Form& form);

  // Start-up: fills the submenu from the lines of "Dirs.lst" and sets the
  // links, which keep those captions for the whole run. Runs once, on the
  // submenu as constructed.
  void Load(const std::vector<std::string>& lines);
  // The lines "Dirs.lst" is saved as: every caption, in menu order.
  std::vector<std::string> Lines() const;

  // Puts `name` at the top, dropping the oldest of five, and marks it.
  void AddRecentFile(const std::string& name);
  // True when no entry's caption is exactly `name`.
  bool IsNewRecentFile(const std::string& name) const;
  // Opens the file entry `entry` names (0 is the top) and marks the entry.
  void OpenRecentFile(int entry);
  // Link `link` (0 for Lab1): opens entry `link` unless the link shows a placeholder.
  void LinkClick(int link);

  int Count() const { return static_cast<int>(N14.Items().size()); }
  const std::string& Caption(int entry) const { return entries_[entry]->caption; }
  bool Marked(int entry) const { return marked_[entry]; }
  static bool IsPlaceholder(std::string_view caption);

  MenuItem N14{"Recent Files"};
  MenuItem N15{std::string(kMenuPlaceholder)};
  std::array<Label, kLinkCount> links;  // Lab1 .. Lab4

 private:
  void MarkOnly(int entry);

  Actions actions_;
  // Created with the main window, added to the submenu as the list grows.
  std::array<MenuItem, kMaxEntries - 1> spare_entries_;
  std::array<MenuItem*, kMaxEntries> entries_;
  std::array<bool, kMaxEntries> marked_{};
};

}  // namespace lumetta
