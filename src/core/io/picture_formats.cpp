#include "core/io/picture_formats.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace lumetta {
namespace {

using Names = std::span<const std::string_view>;
using Id = PictureFormatId;

constexpr std::string_view kNoNames[1] = {};
constexpr Names kNone = Names(kNoNames, 0);
constexpr std::string_view kBmpSave[] = {".bmp", ".BMP"};
constexpr std::string_view kProjectSave[] = {".kvr"};
constexpr std::string_view kGifSave[] = {".gif", ".GIF"};
constexpr std::string_view kJpegSave[] = {".jpg", ".jpeg", ".JPG", ".JPEG"};
constexpr std::string_view kBmpRead[] = {"bmp", "dib"};
constexpr std::string_view kJpegRead[] = {"jpg", "jpeg", "jpe", "jfif"};
constexpr std::string_view kGifRead[] = {"gif"};
constexpr std::string_view kPngRead[] = {"png"};
constexpr std::string_view kIcoRead[] = {"ico"};
constexpr std::string_view kEmfRead[] = {"emf"};
constexpr std::string_view kWmfRead[] = {"wmf"};
constexpr std::string_view kWebpRead[] = {"webp"};

// Rows in the order of "All supported formats"; the dialogs' own orders are
// the positions and indexes in the rows. Formats added later come after the
// written ones, so that no filter index a script or a setting holds moves.
constexpr std::array<PictureFormat, 10> kFormats = {{
    {Id::kProject, "Tessaly (*.kvr)|*.kvr", 7, "*.kvr", "", 0, "", kProjectSave, kNone, ""},
    {Id::kGif, "GIF Image (*.gif)|*.gif", 1, "*.gif", "CompuServe GIF Image (*.gif)|*.gif", 3,
     ".gif", kGifSave, kGifRead, "*.gif"},
    {Id::kJpeg, "JPEG Image File (*.jpg)|*.jpg;*.jpeg", 2, "*.jpg;*.jpeg",
     "JPEG Image File (*.jpg)|*.jpg", 2, ".jpg", kJpegSave, kJpegRead, "*.jpg;*.jpeg"},
    {Id::kBmp, "Bitmaps (*.bmp)|*.bmp", 3, "*.bmp", "Bitmaps (*.bmp)|*.bmp", 1, ".bmp", kBmpSave,
     kBmpRead, "*.bmp"},
    {Id::kIco, "Icons (*.ico)|*.ico", 4, "*.ico", "", 0, "", kNone, kIcoRead, ""},
    {Id::kEmf, "Enhanced Metafiles (*.emf)|*.emf", 5, "*.emf", "", 0, "", kNone, kEmfRead, ""},
    {Id::kWmf, "Metafiles (*.wmf)|*.wmf", 6, "*.wmf", "", 0, "", kNone, kWmfRead, ""},
    {Id::kPng, "PNG Image|*.png", 8, "*png", "PNG Image (*.png)|*.png", 4, ".png", kNone, kPngRead,
     "*.png"},
    {Id::kTiff, "", 0, "", "TIFF Image (*.tif)|*.tif", 5, ".tif", kNone, kNone, ""},
    // "Save" has no quality to write a WebP with, so it goes through Save As.
    {Id::kWebp, "WebP Image (*.webp)|*.webp", 9, "*.webp", "WebP Image (*.webp)|*.webp", 6, ".webp",
     kNone, kWebpRead, ""},
}};

bool Contains(Names names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::span<const PictureFormat> PictureFormats() { return kFormats; }

std::string OpenDialogFilter() {
  std::string all;
  std::string entries;
  for (const PictureFormat& f : kFormats) {
    if (f.all_supported_pattern.empty()) continue;
    if (!all.empty()) all.append(";");
    all.append(f.all_supported_pattern);
  }
  for (int position = 1; position <= static_cast<int>(kFormats.size()); ++position)
    for (const PictureFormat& f : kFormats)
      if (f.open_position == position) entries.append("|").append(f.open_entry);
  return "All supported formats|" + all + entries;
}

std::string SaveDialogFilter() {
  std::string filter;
  for (int index = 1; index <= static_cast<int>(kFormats.size()); ++index)
    if (const PictureFormat* f = SaveFormat(index)) {
      if (!filter.empty()) filter.append("|");
      filter.append(f->save_entry);
    }
  return filter;
}

const PictureFormat* SaveFormat(int filter_index) {
  for (const PictureFormat& f : kFormats)
    if (f.save_index > 0 && f.save_index == filter_index) return &f;
  return nullptr;
}

const PictureFormat* SaveBackFormat(const std::string& path) {
  const std::string ext = FileExtension(path);
  for (const PictureFormat& f : kFormats)
    if (Contains(f.save_names, ext)) return &f;
  return nullptr;
}

const PictureFormat* ReadFormat(const std::string& path) {
  const std::string ext = FileExtension(path);
  if (ext.empty()) return nullptr;
  const std::string lower = AsciiLower(ext.substr(1));
  for (const PictureFormat& f : kFormats)
    if (Contains(f.read_extensions, lower)) return &f;
  return nullptr;
}

bool IsCatalogPicture(const std::string& name) {
  const std::string ext = AsciiLower(FileExtension(name));
  if (ext.empty()) return false;
  for (const PictureFormat& f : kFormats) {
    std::string_view mask = f.catalog_mask;
    while (!mask.empty()) {
      const std::size_t end = std::min(mask.find(';'), mask.size());
      if (mask.substr(0, end) == "*" + ext) return true;
      mask.remove_prefix(std::min(end + 1, mask.size()));
    }
  }
  return false;
}

std::string FileExtension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(dot);
}

std::string AsciiLower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace lumetta
