// The metadata a JPEG carries is handed to Exiv2 when the photo is saved
// again: whatever a file holds must give a saved picture, never a crash.
#include "picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lumetta::FuzzOne(
      data, size, [](lumetta::ByteSpan bytes, const lumetta::DecodeLimits& limits) {
        const lumetta::Photo photo = lumetta::DecodeJpegPhoto(bytes, "fuzz", limits);
        if (photo.metadata.Empty()) return;
        lumetta::Bitmap32 small(8, 8);
        small.Clear(0xFF808080u);
        lumetta::JpegWithMetadata(lumetta::EncodeJpeg(small, 75), photo.metadata);
      });
}
