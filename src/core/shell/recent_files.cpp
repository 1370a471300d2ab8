/*
 * Keeps up to five recent file names as the captions of submenu entries, newest first, and four
 * start-panel links showing the first four names without their folders. Load fills both from
 * stored lines, and AddRecentFile shifts the captions down to insert a name. Entries and links
 * open files through the form's Actions, and only one entry is marked at a time.
 */
#include "core/shell/recent_files.h"

#include <algorithm>

namespace lumetta {
namespace {

// With no '/', rfind gives npos and npos + 1 wraps to 0, so "a.png" stays whole; "/x/a.png" gives
// "a.png".
std::string FileNamePart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

RecentFiles::RecentFiles(Actions actions) : actions_(std::move(actions)) {
  N14.Add(N15);
  // N15 is always entry 0 and starts in the submenu; the spare entries join as the list grows.
  entries_[0] = &N15;
  for (int i = 1; i < kMaxEntries; ++i) entries_[i] = &spare_entries_[i - 1];
  for (Label& link : links) link.caption = std::string(kLinkPlaceholder);
}

void RecentFiles::Register(Form& form) {
  form.Register("N14", N14);
  for (int i = 0; i < kMaxEntries; ++i) {
    const std::string name = i == 0 ? "N15" : "RecentFile" + std::to_string(i + 1);
    form.Register(
        name, *entries_[i], [this, i] { OpenRecentFile(i); }, "OpenRecentFile");
  }
  for (int k = 0; k < kLinkCount; ++k)
    form.Register("Lab" + std::to_string(k + 1), links[k], [this, k] { LinkClick(k); });
}

bool RecentFiles::IsPlaceholder(std::string_view caption) {
  return caption == kMenuPlaceholder || caption == kLinkPlaceholder;
}

void RecentFiles::Load(const std::vector<std::string>& lines) {
  // An empty list, or one starting with the Clear line, leaves the placeholder entry alone; lines
  // past the fifth are dropped.
  if (!lines.empty() && lines.front() != kClearLine) {
    const int count = std::min(static_cast<int>(lines.size()), kMaxEntries);
    while (Count() < count) N14.Add(*entries_[Count()]);
    for (int i = 0; i < count; ++i) entries_[i]->caption = lines[i];
  }
  // Entry 0 always exists, so with an empty list Lab1 shows the menu's placeholder.
  for (int k = 0; k < kLinkCount && k < Count(); ++k)
    links[k].caption = FileNamePart(entries_[k]->caption);
}

std::vector<std::string> RecentFiles::Lines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < Count(); ++i) lines.push_back(Caption(i));
  return lines;
}

void RecentFiles::AddRecentFile(const std::string& name) {
  // A lone placeholder entry is replaced, not pushed down; otherwise the captions shift down and,
  // at five entries, the oldest is overwritten.
  if (Count() == 1 && IsPlaceholder(N15.caption)) {
    N15.caption = name;
  } else {
    if (Count() < kMaxEntries) N14.Add(*entries_[Count()]);
    for (int i = Count() - 1; i > 0; --i) entries_[i]->caption = entries_[i - 1]->caption;
    N15.caption = name;
  }
  MarkOnly(0);
}

bool RecentFiles::IsNewRecentFile(const std::string& name) const {
  for (int i = 0; i < Count(); ++i)
    if (Caption(i) == name) return false;
  return true;
}

void RecentFiles::OpenRecentFile(int entry) {
  if (entry < 0 || entry >= Count()) return;
  if (actions_.may_open && !actions_.may_open()) return;
  MarkOnly(entry);
  // The open may fail; the entry stays listed and marked, as the user chose it.
  const std::string path = Caption(entry);
  if (actions_.open) actions_.open(path);
}

void RecentFiles::LinkClick(int link) {
  if (link < 0 || link >= kLinkCount || IsPlaceholder(links[link].caption)) return;
  OpenRecentFile(link);
}

void RecentFiles::MarkOnly(int entry) {
  marked_.fill(false);
  marked_[entry] = true;
}

}  // namespace lumetta
