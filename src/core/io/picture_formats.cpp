/*
 * Keeps one constant table of format rows and answers every format question from it: which reader
 * an extension selects, which writer a save index or file name selects, the open and save dialog
 * filters, the MIME list and which names are catalog pictures. Each lookup scans the rows in order
 * and returns the first match. Extensions come from FileExtension with their dot. Read lookups
 * drop the dot and lowercase the extension, while open and save name lookups compare it exactly,
 * case included.
 */
#include "core/io/picture_formats.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace lumetta {
namespace {

using Names = std::span<const std::string_view>;
using Id = PictureFormatId;

// Save and open names carry the dot and both cases because they are compared exactly: ".Bmp"
// matches nothing, and ".KVR" opens as a project but is not saved back as one.
constexpr std::string_view kBmpSave[] = {".bmp", ".BMP"};
constexpr std::string_view kProjectSave[] = {".kvr"};
constexpr std::string_view kProjectOpen[] = {".kvr", ".KVR"};
constexpr std::string_view kGifSave[] = {".gif", ".GIF"};
constexpr std::string_view kJpegSave[] = {".jpg", ".jpeg", ".JPG", ".JPEG"};
// Read lists are lowercase and have no dot, matching what ReadFormat compares them with.
constexpr std::string_view kBmpRead[] = {"bmp", "dib"};
constexpr std::string_view kJpegRead[] = {"jpg", "jpeg", "jpe", "jfif"};
constexpr std::string_view kGifRead[] = {"gif"};
constexpr std::string_view kPngRead[] = {"png"};
constexpr std::string_view kIcoRead[] = {"ico"};
constexpr std::string_view kEmfRead[] = {"emf"};
constexpr std::string_view kWmfRead[] = {"wmf"};
constexpr std::string_view kWebpRead[] = {"webp"};
constexpr std::string_view kTiffRead[] = {"tif", "tiff"};

// The writers as the table calls them; each takes what is its own.
void WriteBmp(const Bitmap32& picture, const std::string& path, const SaveChoices&,
              const PhotoMetadata&) {
  // Each writer takes only what its format uses; only WriteJpeg passes the kept metadata on, so
  // saving in any other format drops it.
  SaveBmp32(picture, path);
}
void WriteJpeg(const Bitmap32& picture, const std::string& path, const SaveChoices& choices,
               const PhotoMetadata& kept) {
  SaveJpeg(picture, path, choices.quality, kept);
}
void WriteGif(const Bitmap32& picture, const std::string& path, const SaveChoices& choices,
              const PhotoMetadata&) {
  SaveGif(picture, path, choices.gif_depth);
}
void WritePng(const Bitmap32& picture, const std::string& path, const SaveChoices&,
              const PhotoMetadata&) {
  // PNG ignores the choices and always writes with SavePng's default channels, kRgb.
  SavePng(picture, path);
}
void WriteTiff(const Bitmap32& picture, const std::string& path, const SaveChoices&,
               const PhotoMetadata&) {
  SaveTiff(picture, path);
}
void WriteWebp(const Bitmap32& picture, const std::string& path, const SaveChoices& choices,
               const PhotoMetadata&) {
  // The braced list fills WebpSettings in field order: lossless first, then quality.
  SaveWebp(picture, path, {choices.lossless, choices.quality});
}

// Rows in the order of "All supported formats"; the dialogs' own orders are
// the positions and indexes in the rows. Formats added later come after the
// written ones, so that no filter index a script or a setting holds moves.
constexpr PictureFormat kFormats[] = {
    {.id = Id::kProject,
     .open_entry = "Tessaly (*.kvr)|*.kvr",
     .open_position = 7,
     .all_supported_pattern = "*.kvr",
     .save_entry = "Lumetta project (*.kvr)|*.kvr",
     .save_index = 7,
     .save_extension = ".kvr",
     .save_names = kProjectSave,
     .open_names = kProjectOpen,
     .mime_type = "application/x-lumetta-project",
     .layered = true},
    {.id = Id::kGif,
     .fast_convert = "GIF",
     .open_entry = "GIF Image (*.gif)|*.gif",
     .open_position = 1,
     .all_supported_pattern = "*.gif",
     .save_entry = "CompuServe GIF Image (*.gif)|*.gif",
     .save_index = 3,
     .save_extension = ".gif",
     .save_names = kGifSave,
     .read_extensions = kGifRead,
     .catalog_mask = "*.gif",
     .mime_type = "image/gif",
     .decode = DecodeGif,
     .write = WriteGif,
     .options_form = "TGifType"},
    {.id = Id::kJpeg,
     .fast_convert = "JPEG",
     .open_entry = "JPEG Image File (*.jpg)|*.jpg;*.jpeg",
     .open_position = 2,
     .all_supported_pattern = "*.jpg;*.jpeg",
     .save_entry = "JPEG Image File (*.jpg)|*.jpg",
     .save_index = 2,
     .save_extension = ".jpg",
     .save_names = kJpegSave,
     .read_extensions = kJpegRead,
     .catalog_mask = "*.jpg;*.jpeg",
     .mime_type = "image/jpeg",
     .decode = DecodeJpeg,
     .decode_photo = DecodeJpegPhoto,
     .write = WriteJpeg,
     .options_form = "TCompress"},
    {.id = Id::kBmp,
     .fast_convert = "BMP",
     .open_entry = "Bitmaps (*.bmp)|*.bmp",
     .open_position = 3,
     .all_supported_pattern = "*.bmp",
     .save_entry = "Bitmaps (*.bmp)|*.bmp",
     .save_index = 1,
     .save_extension = ".bmp",
     .save_names = kBmpSave,
     .read_extensions = kBmpRead,
     .catalog_mask = "*.bmp",
     .mime_type = "image/bmp",
     .decode = DecodeBmp,
     .write = WriteBmp,
     .recent_after_save_as = true},
    {.id = Id::kIco,
     .open_entry = "Icons (*.ico)|*.ico",
     .open_position = 4,
     .all_supported_pattern = "*.ico",
     .read_extensions = kIcoRead,
     .mime_type = "image/vnd.microsoft.icon",
     .decode = DecodeIco},
    {.id = Id::kEmf,
     .open_entry = "Enhanced Metafiles (*.emf)|*.emf",
     .open_position = 5,
     .all_supported_pattern = "*.emf",
     .read_extensions = kEmfRead,
     .mime_type = "image/emf",
     .decode = DecodeEmf},
    {.id = Id::kWmf,
     .open_entry = "Metafiles (*.wmf)|*.wmf",
     .open_position = 6,
     .all_supported_pattern = "*.wmf",
     .read_extensions = kWmfRead,
     .mime_type = "image/wmf",
     .decode = DecodeWmf},
    {.id = Id::kPng,
     .fast_convert = "PNG",
     .open_entry = "PNG Image|*.png",
     .open_position = 8,
     .all_supported_pattern = "*.png",
     .save_entry = "PNG Image (*.png)|*.png",
     .save_index = 4,
     .save_extension = ".png",
     .read_extensions = kPngRead,
     .catalog_mask = "*.png",
     .mime_type = "image/png",
     .decode = DecodePng,
     .write = WritePng},
    // Opened after the written formats, so that no open position moves.
    {.id = Id::kTiff,
     .fast_convert = "TIFF",
     .open_entry = "TIFF Image (*.tif)|*.tif;*.tiff",
     .open_position = 10,
     .all_supported_pattern = "*.tif;*.tiff",
     .save_entry = "TIFF Image (*.tif)|*.tif",
     .save_index = 5,
     .save_extension = ".tif",
     .read_extensions = kTiffRead,
     .mime_type = "image/tiff",
     .decode = DecodeTiff,
     .decode_photo = DecodeTiffPhoto,
     .write = WriteTiff},
    // "Save" has no quality to write a WebP with, so it goes through Save As.
    {.id = Id::kWebp,
     .fast_convert = "WebP",
     .open_entry = "WebP Image (*.webp)|*.webp",
     .open_position = 9,
     .all_supported_pattern = "*.webp",
     .save_entry = "WebP Image (*.webp)|*.webp",
     .save_index = 6,
     .save_extension = ".webp",
     .read_extensions = kWebpRead,
     .mime_type = "image/webp",
     .decode = DecodeWebp,
     .write = WriteWebp,
     .options_form = "TWebpOptions"},
};

// Open positions and save indexes are searched only from 1 up to this count (10 rows), so a larger
// one would never be listed.
constexpr int kFormatCount = static_cast<int>(std::size(kFormats));

// Comparison is exact and case-sensitive; a row that lists no names never matches.
bool Contains(Names names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::span<const PictureFormat> PictureFormats() { return kFormats; }

// The first part joins every pattern in row order, so it begins "*.kvr;*.gif;*.jpg;*.jpeg;*.bmp".
// The entries that follow go by open_position instead.
std::string OpenDialogFilter() {
  std::string all;
  std::string entries;
  for (const PictureFormat& f : kFormats) {
    if (f.all_supported_pattern.empty()) continue;
    if (!all.empty()) all.append(";");
    all.append(f.all_supported_pattern);
  }
  // Each position is searched across all rows, so WebP (position 9) is listed before TIFF (10)
  // although its row comes later. Two rows that shared a position would both be listed, in row
  // order.
  for (int position = 1; position <= kFormatCount; ++position)
    for (const PictureFormat& f : kFormats)
      if (f.open_position == position) entries.append("|").append(f.open_entry);
  return "All supported formats|" + all + entries;
}

// Going through SaveFormat lists rows by save_index: Bitmaps, JPEG, GIF, PNG, TIFF, WebP, then
// project. They are joined by '|' with none leading.
std::string SaveDialogFilter() {
  std::string filter;
  for (int index = 1; index <= kFormatCount; ++index)
    if (const PictureFormat* f = SaveFormat(index)) {
      if (!filter.empty()) filter.append("|");
      filter.append(f->save_entry);
    }
  return filter;
}

// The positive check keeps an index of 0 from matching a row whose save_index is 0.
const PictureFormat* SaveFormat(int filter_index) {
  for (const PictureFormat& f : kFormats)
    if (f.save_index > 0 && f.save_index == filter_index) return &f;
  return nullptr;
}

// The match is exact, dot included: "a.JPEG" gives the JPEG row, while "a.Jpeg" and any PNG, TIFF
// or WebP name give null, since those rows list no save names.
const PictureFormat* SaveBackFormat(const std::string& path) {
  const std::string ext = FileExtension(path);
  for (const PictureFormat& f : kFormats)
    if (Contains(f.save_names, ext)) return &f;
  return nullptr;
}

// "Photo.JPE" becomes "jpe" and selects JPEG; a name ending in a dot leaves an empty string that
// matches no row.
const PictureFormat* ReadFormat(const std::string& path) {
  const std::string ext = FileExtension(path);
  if (ext.empty()) return nullptr;
  const std::string lower = AsciiLower(ext.substr(1));
  for (const PictureFormat& f : kFormats)
    if (Contains(f.read_extensions, lower)) return &f;
  return nullptr;
}

// Only the project row has open names, so ".kvr" and ".KVR" open as projects. ".Kvr" falls through
// to ReadFormat, which finds no project row there and returns null.
const PictureFormat* OpenFormat(const std::string& path) {
  const std::string ext = FileExtension(path);
  for (const PictureFormat& f : kFormats)
    if (Contains(f.open_names, ext)) return &f;
  return ReadFormat(path);
}

// Takes rows with a positive open position, in row order; each type is followed by ';', the last
// one included.
std::string OpenedMimeTypes() {
  std::string types;
  for (const PictureFormat& f : kFormats)
    if (f.open_position > 0) types.append(f.mime_type).append(";");
  return types;
}

// The extension is lowercased with its dot and compared with each ';'-separated piece of every
// catalog mask, so "A.JPEG" matches the "*.jpeg" piece of the JPEG row. A row with an empty mask
// cannot match.
bool IsCatalogPicture(const std::string& name) {
  const std::string ext = AsciiLower(FileExtension(name));
  if (ext.empty()) return false;
  for (const PictureFormat& f : kFormats) {
    std::string_view mask = f.catalog_mask;
    while (!mask.empty()) {
      // With no ';' left, find gives npos, which the min turns into the mask length, so the piece
      // is the rest of the mask.
      const std::size_t end = std::min(mask.find(';'), mask.size());
      if (mask.substr(0, end) == "*" + ext) return true;
      // On the last piece, end equals the size, and the min keeps end + 1 from passing it.
      mask.remove_prefix(std::min(end + 1, mask.size()));
    }
  }
  return false;
}

// The dot is kept and must come after the last '/': "dir.v2/file" gives an empty string, and
// "a.tar.gz" gives ".gz".
std::string FileExtension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(dot);
}

std::string AsciiLower(std::string text) {
  // The unsigned char parameter keeps bytes above 0x7F from reaching std::tolower as negative
  // values.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace lumetta
