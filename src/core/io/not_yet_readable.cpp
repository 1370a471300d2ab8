// Formats whose codecs are still being written; each raises a clear error.
#include "core/error.h"
#include "core/io/picture_decoders.h"

namespace lumetta {
namespace {
[[noreturn]] void NotYet(const char* format) {
  throw Error(std::string(format) + " pictures are not supported yet.");
}
}  // namespace
Bitmap32 DecodeEmf(ByteSpan, const std::string&, const DecodeLimits&) { NotYet("EMF"); }
Bitmap32 DecodeWmf(ByteSpan, const std::string&, const DecodeLimits&) { NotYet("WMF"); }
}  // namespace lumetta
