/*
 * Lists a folder's regular, non-hidden files in a case-blind name order, and filters that list
 * down to the picture files a catalog shows.
 */
#include "core/io/folder_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/io/picture_formats.h"

namespace lumetta {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A strict ordering for std::sort: names are compared case-blind first, and only exact case-blind
// ties fall back to byte order.
bool NameBefore(const std::string& a, const std::string& b) {
  const auto lower_less = [](char x, char y) {
    // Bytes are compared as unsigned, so names with bytes of 0x80 and above sort after every ASCII
    // name.
    return static_cast<unsigned char>(LowerAscii(x)) < static_cast<unsigned char>(LowerAscii(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lower_less)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lower_less))
    return false;
  // Byte order breaks case-blind ties: "A.png" (65) comes before "a.png" (97), while "a" still
  // comes before "B".
  return a < b;
}

}  // namespace

std::vector<std::string> ListPlainFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec), end;
  // An error while opening or stepping the iterator ends the listing, keeping whatever names were
  // gathered so far.
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    // An entry whose type cannot be read counts as not regular and is skipped.
    if (!it->is_regular_file(type_ec)) continue;
    std::string name = it->path().filename().string();
    if (!name.empty() && name.front() != '.') names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), NameBefore);
  return names;
}

std::vector<std::string> ListPictureFiles(const std::string& folder) {
  std::vector<std::string> names = ListPlainFiles(folder);
  std::erase_if(names, [](const std::string& name) { return !IsCatalogPicture(name); });
  return names;
}

}  // namespace lumetta
