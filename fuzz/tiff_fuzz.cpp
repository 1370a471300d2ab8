/*
 * Fuzz target that decodes arbitrary bytes as a TIFF photo under FuzzLimits, discarding the
 * result.
 */
#include "picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return lumetta::FuzzOne(data, size,
                          [](lumetta::ByteSpan bytes, const lumetta::DecodeLimits& limits) {
                            lumetta::DecodeTiffPhoto(bytes, "fuzz", limits);
                          });
}
