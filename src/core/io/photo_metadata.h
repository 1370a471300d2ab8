#pragma once

#include <cstdint>
#include <vector>

namespace lumetta {

// What a camera or phone writes into a JPEG beside its pixels, kept as the
// file held it so that saving the photo as a JPEG again can carry it over.
// Any part may be empty.
struct PhotoMetadata {
  // The TIFF structure of the EXIF segment (after its "Exif\0\0" header).
  std::vector<std::uint8_t> exif;
  // The XMP packet of the standard XMP segment.
  std::vector<std::uint8_t> xmp;
  // The ICC color profile, its chunks joined in order.
  std::vector<std::uint8_t> icc;

  bool Empty() const { return exif.empty() && xmp.empty() && icc.empty(); }
};

// `jpeg` (a whole JPEG file) with `kept` written into it: EXIF with its
// orientation set to 1 (the pixels are upright already), its pixel size set to
// the picture's where it gives one and its thumbnail dropped (it shows the old
// picture); XMP, its orientation set to 1 as well; and the ICC profile. A part
// that cannot be read or written is left out, and when nothing can be written
// the JPEG comes back as it was: metadata never costs the picture.
std::vector<std::uint8_t> JpegWithMetadata(std::vector<std::uint8_t> jpeg,
                                           const PhotoMetadata& kept);

}  // namespace lumetta
