#include "core/io/photo_metadata.h"

#include <exiv2/exiv2.hpp>
#include <mutex>
#include <string>

// Exiv2 (packaged in Debian, kept up and written in C++) reads and writes
// EXIF, XMP and ICC profiles in JPEG files. It works here on the file in
// memory, so the caller still writes it to disk atomically.

namespace lumetta {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Damaged metadata is expected and handled here; Exiv2's own warnings about
// it would only reach the terminal.
void MuteExiv2() {
  static std::once_flag muted;
  std::call_once(muted, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
}

long SizeOf(const Bytes& bytes) { return static_cast<long>(bytes.size()); }

void SetIfPresent(Exiv2::ExifData& exif, const char* key, std::uint32_t value) {
  if (exif.findKey(Exiv2::ExifKey(key)) != exif.end()) exif[key] = value;
}

bool KeepExif(Exiv2::Image& image, const Bytes& tiff, int width, int height) {
  Exiv2::ExifData exif;
  Exiv2::ExifParser::decode(exif, tiff.data(), static_cast<std::uint32_t>(tiff.size()));
  if (exif.empty()) return false;
  exif["Exif.Image.Orientation"] = std::uint16_t{1};
  SetIfPresent(exif, "Exif.Photo.PixelXDimension", static_cast<std::uint32_t>(width));
  SetIfPresent(exif, "Exif.Photo.PixelYDimension", static_cast<std::uint32_t>(height));
  Exiv2::ExifThumb(exif).erase();
  image.setExifData(exif);
  return true;
}

bool KeepXmp(Exiv2::Image& image, const Bytes& packet) {
  Exiv2::XmpData xmp;
  if (Exiv2::XmpParser::decode(xmp, std::string(packet.begin(), packet.end())) != 0 || xmp.empty())
    return false;
  if (xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation")) != xmp.end())
    xmp["Xmp.tiff.Orientation"] = "1";
  image.setXmpData(xmp);
  return true;
}

bool KeepIcc(Exiv2::Image& image, const Bytes& profile) {
  Exiv2::DataBuf copy(profile.data(), SizeOf(profile));
  image.setIccProfile(copy);
  return true;
}

// A part that cannot be read is left out rather than costing the others.
template <typename Keep>
bool Try(Keep keep) {
  try {
    return keep();
  } catch (...) {
    return false;
  }
}

// Throws when the file cannot be written with what was set.
Bytes Written(const Bytes& jpeg, const PhotoMetadata& kept, bool with_exif) {
  auto image = Exiv2::ImageFactory::open(jpeg.data(), SizeOf(jpeg));
  image->readMetadata();
  bool any = false;
  if (with_exif && !kept.exif.empty())
    any |=
        Try([&] { return KeepExif(*image, kept.exif, image->pixelWidth(), image->pixelHeight()); });
  if (!kept.xmp.empty()) any |= Try([&] { return KeepXmp(*image, kept.xmp); });
  if (!kept.icc.empty()) any |= Try([&] { return KeepIcc(*image, kept.icc); });
  if (!any) return jpeg;
  image->writeMetadata();
  Exiv2::BasicIo& io = image->io();
  Bytes out(io.size());
  io.seek(0, Exiv2::BasicIo::beg);
  if (io.read(out.data(), SizeOf(out)) != SizeOf(out)) throw std::runtime_error("short read");
  return out;
}

}  // namespace

// EXIF is what may be too large for its one segment (a long maker note), so
// the second attempt leaves it out and keeps the rest.
Bytes JpegWithMetadata(Bytes jpeg, const PhotoMetadata& kept) {
  if (kept.Empty()) return jpeg;
  MuteExiv2();
  for (const bool with_exif : {true, false}) {
    try {
      return Written(jpeg, kept, with_exif);
    } catch (...) {
    }
  }
  return jpeg;
}

}  // namespace lumetta
