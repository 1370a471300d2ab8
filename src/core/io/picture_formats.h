#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/io/picture_decoders.h"

namespace lumetta {

// Every file format the program knows, in one table: the open and save
// dialogs' filters, the extension Save As appends, the extensions Save
// writes back to, the catalog mask, the "Fast Convert To.." entries, the
// desktop entry's MIME types, and the reader, writer and options form of
// each format are all made from it.
enum class PictureFormatId { kProject, kGif, kJpeg, kBmp, kIco, kEmf, kWmf, kPng, kTiff, kWebp };

using PictureDecoder = Bitmap32 (*)(ByteSpan data, const std::string& name,
                                    const DecodeLimits& limits);
// A reader that also keeps what saving the photo again carries over.
using PhotoDecoder = Photo (*)(ByteSpan data, const std::string& name, const DecodeLimits& limits);
// Writes `picture` to `path` with `choices`; a writer that keeps camera data
// takes it from `kept`.
using PictureWriter = void (*)(const Bitmap32& picture, const std::string& path,
                               const SaveChoices& choices, const PhotoMetadata& kept);

struct PictureFormat {
  PictureFormatId id;
  // The caption of its "Fast Convert To.." entry, which is registered as the
  // caption followed by "1" ("BMP1"); empty: not offered there.
  std::string_view fast_convert = {};
  // The open dialog's entry ("GIF Image (*.gif)|*.gif"), and its place in the
  // filter after "All supported formats" (0: not offered).
  std::string_view open_entry = {};
  int open_position = 0;
  // Its pattern in "All supported formats".
  std::string_view all_supported_pattern = {};
  // The save dialog's entry and filter index (0: not written by Save As),
  // and the extension Save As appends to the typed name.
  std::string_view save_entry = {};
  int save_index = 0;
  std::string_view save_extension = {};
  // The extensions "Save" writes back to in this format, compared exactly.
  std::span<const std::string_view> save_names = {};
  // The extensions the general picture loader reads as this format,
  // compared without regard to case.
  std::span<const std::string_view> read_extensions = {};
  // The extensions Open takes as this format before the general loader
  // looks, compared exactly (the project's ".kvr" and ".KVR").
  std::span<const std::string_view> open_names = {};
  // The patterns by which catalogs and the template list show pictures of
  // this format ("*.jpg;*.jpeg"; empty: not shown).
  std::string_view catalog_mask = {};
  // Its MIME type, which the desktop entry offers when Open lists the format.
  std::string_view mime_type = {};
  // The project: the whole layer stack, which the document itself reads
  // and writes, rather than one picture.
  bool layered = false;
  // The reader (null: the general loader does not read it), and the one
  // that keeps a photo's metadata (null: it has none to keep).
  PictureDecoder decode = nullptr;
  PhotoDecoder decode_photo = nullptr;
  // The writer (null: not written), and the name of the form Save As shows
  // for its choices before writing (empty: it writes at once).
  PictureWriter write = nullptr;
  std::string_view options_form = {};
  // Whether a file Save As wrote in this format joins the recent list.
  bool recent_after_save_as = false;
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
// The format Open reads a file of this name as: the project by its exact
// spellings, else what the general loader reads; null when neither.
const PictureFormat* OpenFormat(const std::string& path);
// "application/x-lumetta-project;image/gif;...;": the types of the formats
// Open lists, as the desktop entry's MimeType line holds them.
std::string OpenedMimeTypes();

// The file name's last dot and what follows ("photo.JPG" -> ".JPG"); empty
// when the name has none. A dot in a folder's name is no extension.
std::string FileExtension(const std::string& path);
std::string AsciiLower(std::string text);

}  // namespace lumetta
