#pragma once

// Photos as cameras write them, for the tests and the fuzz seeds: a JPEG of a
// picture with EXIF fields, XMP and an ICC profile added by Exiv2, and the
// metadata of a JPEG read back by Exiv2.
#include <cstdint>
#include <exiv2/exiv2.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/image/bitmap32.h"
#include "core/io/picture_decoders.h"

namespace lumetta::testing {

// Key and value as text, as the `exiv2` tool takes them ("Exif.Image.Make",
// "Camera"); Exiv2 converts the text to the tag's type.
using MetadataFields = std::vector<std::pair<std::string, std::string>>;

struct PhotoParts {
  MetadataFields exif = {};
  MetadataFields xmp = {};
  std::vector<std::uint8_t> icc = {};
  // A small JPEG stored as the EXIF thumbnail.
  bool thumbnail = false;
};

// The picture as a JPEG of quality 100 (full color resolution), with `parts`.
inline Bytes CameraJpeg(const Bitmap32& picture, const PhotoParts& parts) {
  Bytes jpeg = EncodeJpeg(picture, 100);
  auto image = Exiv2::ImageFactory::open(jpeg.data(), static_cast<long>(jpeg.size()));
  image->readMetadata();
  Exiv2::ExifData exif;
  for (const auto& [key, value] : parts.exif) exif[key] = value;
  if (parts.thumbnail) {
    Bitmap32 small(4, 4);
    small.Clear(0xFF808080u);
    const Bytes thumb = EncodeJpeg(small, 50);
    Exiv2::ExifThumb(exif).setJpegThumbnail(thumb.data(), static_cast<long>(thumb.size()));
  }
  image->setExifData(exif);
  Exiv2::XmpData xmp;
  for (const auto& [key, value] : parts.xmp) xmp[key] = value;
  image->setXmpData(xmp);
  if (!parts.icc.empty()) {
    Exiv2::DataBuf icc(parts.icc.data(), static_cast<long>(parts.icc.size()));
    image->setIccProfile(icc);
  }
  image->writeMetadata();
  Exiv2::BasicIo& io = image->io();
  Bytes out(io.size());
  io.seek(0, Exiv2::BasicIo::beg);
  io.read(out.data(), static_cast<long>(out.size()));
  return out;
}

// An ICC profile Exiv2 accepts: its first four bytes give its size
// (big-endian), and the signature "acsp" sits at byte 36.
inline std::vector<std::uint8_t> SmallIccProfile() {
  std::vector<std::uint8_t> icc(132);
  icc[3] = static_cast<std::uint8_t>(icc.size());
  const char signature[] = "acsp";
  for (int i = 0; i < 4; ++i) icc[36 + i] = static_cast<std::uint8_t>(signature[i]);
  for (std::size_t i = 40; i < icc.size(); ++i) icc[i] = static_cast<std::uint8_t>(i * 7);
  return icc;
}

// What a JPEG file carries, as Exiv2 reads it.
struct ReadMetadata {
  Exiv2::ExifData exif;
  Exiv2::XmpData xmp;
  std::vector<std::uint8_t> icc;
  bool has_thumbnail = false;
};

inline ReadMetadata MetadataOf(const Bytes& jpeg) {
  auto image = Exiv2::ImageFactory::open(jpeg.data(), static_cast<long>(jpeg.size()));
  image->readMetadata();
  ReadMetadata read;
  read.exif = image->exifData();
  read.xmp = image->xmpData();
  const Exiv2::DataBuf* icc = image->iccProfile();
  if (icc->size_ > 0) read.icc.assign(icc->pData_, icc->pData_ + icc->size_);
  read.has_thumbnail = Exiv2::ExifThumbC(read.exif).copy().size_ > 0;
  return read;
}

// A field's value as text, or "(none)".
template <typename Data, typename Key>
std::string FieldText(const Data& data, const std::string& key) {
  const auto it = data.findKey(Key(key));
  return it == data.end() ? "(none)" : it->toString();
}
inline std::string ExifText(const ReadMetadata& m, const std::string& key) {
  return FieldText<Exiv2::ExifData, Exiv2::ExifKey>(m.exif, key);
}
inline std::string XmpText(const ReadMetadata& m, const std::string& key) {
  return FieldText<Exiv2::XmpData, Exiv2::XmpKey>(m.xmp, key);
}

}  // namespace lumetta::testing
