#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lumetta {

// Every file format the program knows, in one table: the open and save
// dialogs' filters, the extension Save As appends, the extensions Save
// writes back to, and the catalog mask are all made from it.
enum class PictureFormatId { kProject, kGif, kJpeg, kBmp, kIco, kEmf, kWmf, kPng, kTiff, kWebp };

struct PictureFormat {
  PictureFormatId id;
  // The open dialog's entry ("GIF Image (*.gif)|*.gif"), and its place in the
  // filter after "All supported formats" (0: not offered).
  std::string_view open_entry;
  int open_position;
  // Its pattern in "All supported formats" (the PNG one lacks its dot, as
  // the filter has always read).
  std::string_view all_supported_pattern;
  // The save dialog's entry and filter index (0: not written by Save As),
  // and the extension Save As appends to the typed name.
  std::string_view save_entry;
  int save_index;
  std::string_view save_extension;
  // The extensions "Save" writes back to in this format, compared exactly.
  std::span<const std::string_view> save_names;
  // The extensions the general picture loader reads as this format,
  // compared without regard to case (none: only its own command reads it).
  std::span<const std::string_view> read_extensions;
  // The patterns by which catalogs and the template list show pictures of
  // this format ("*.jpg;*.jpeg"; empty: not shown).
  std::string_view catalog_mask;
};

// The table, in the order of "All supported formats".
std::span<const PictureFormat> PictureFormats();

// "All supported formats|...|GIF Image (*.gif)|*.gif|..." for the open dialog.
std::string OpenDialogFilter();
// "Bitmaps (*.bmp)|*.bmp|..." for the save dialog, in filter-index order.
std::string SaveDialogFilter();
// The format of the save dialog's filter index (1-based), or null.
const PictureFormat* SaveFormat(int filter_index);
// The format "Save" writes to a file of this name, or null when it writes
// none (".png", ".ico", no extension...).
const PictureFormat* SaveBackFormat(const std::string& path);
// Whether a catalog shows the file: its extension, compared without regard
// to case, is one of the catalog formats'.
bool IsCatalogPicture(const std::string& name);

// The format the general loader reads a file of this name as, or null.
const PictureFormat* ReadFormat(const std::string& path);

// The file name's last dot and what follows ("photo.JPG" -> ".JPG"); empty
// when the name has none. A dot in a folder's name is no extension.
std::string FileExtension(const std::string& path);
std::string AsciiLower(std::string text);

}  // namespace lumetta
