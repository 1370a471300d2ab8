// Feeds arbitrary bytes to the project reader: it must raise lumetta::Error
// or succeed, and never read outside its input.
#include <cstddef>
#include <cstdint>

#include "core/error.h"
#include "core/io/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A few header bytes must not be able to ask for gigabytes.
  lumetta::DecodeLimits limits;
  limits.max_pixels = 1 << 20;
  try {
    lumetta::DecodeProject({data, size}, "fuzz.kvr", limits);
  } catch (const lumetta::Error&) {
  }
  return 0;
}
