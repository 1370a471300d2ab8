/*
 * Builds the messages that picture readers and writers throw and enforces the size limits on the
 * pictures they open. ThrowDamaged is the common form that the damaged-file and too-short-data
 * messages go through, and ThrowFileError adds the system's text for an errno value.
 * CheckDeclaredSize and CheckCodedDataCovers are meant to run before any buffer of the declared
 * size exists. The machine limit is chosen in order: the environment variable, then the settings
 * value held in an atomic, then physical memory.
 */
#include "core/io/file_errors.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "core/error.h"
#include "core/image/pixel_buffer.h"

namespace lumetta {

void ThrowDamaged(const std::string& name, const std::string& what) {
  throw Error("Cannot read the picture file \"" + name + "\": " + what + ".");
}

void ThrowCodedDataTooShort(const std::string& name, const std::string& size) {
  ThrowDamaged(name,
               "its compressed pixel data is far too short for the " + size + " size it declares");
}

void ThrowFileError(const std::string& action, const std::string& path, int error_number) {
  throw Error("Cannot " + action + " the file \"" + path + "\": " + std::strerror(error_number) +
              ".");
}

namespace {

// Megapixels limits beyond this are no limit at all, and would overflow.
constexpr std::int64_t kMaxMegapixelLimit = 1000000;

// Zero means the settings give no limit; stored atomically so SetSettingsMegapixelLimit and
// MachinePixelLimit may run on different threads.
std::atomic<std::int64_t> settings_megapixels{0};

}  // namespace

void SetSettingsMegapixelLimit(std::int64_t megapixels) {
  // Zero, negative and absurdly large values all clear the limit, so at most 999999 megapixels is
  // ever multiplied by a million, which fits in 64 bits.
  settings_megapixels = megapixels > 0 && megapixels < kMaxMegapixelLimit ? megapixels : 0;
}

std::int64_t MachinePixelLimit() {
  constexpr std::int64_t kCopies = 4, kBytesPerPixel = 4;
  // The text must be all digits as strtoll reads them: an empty value or one like "12abc" leaves
  // end short of the terminator and is ignored, falling through to the settings.
  if (const char* text = std::getenv("LUMETTA_MAX_MEGAPIXELS")) {
    char* end = nullptr;
    const long long megapixels = std::strtoll(text, &end, 10);
    if (end != text && *end == '\0' && megapixels > 0 && megapixels < kMaxMegapixelLimit)
      return megapixels * 1000000;
  }
  if (const std::int64_t megapixels = settings_megapixels; megapixels > 0)
    return megapixels * 1000000;
  const long pages = ::sysconf(_SC_PHYS_PAGES), page_size = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page_size <= 0) return kMaxPicturePixels;
  // Physical bytes shared by four copies at four bytes each, so 16 GiB of memory (17179869184
  // bytes) allows 1073741824 pixels.
  return std::int64_t{pages} * page_size / (kCopies * kBytesPerPixel);
}

void CheckDeclaredSize(const std::string& name, std::int64_t w, std::int64_t h,
                       std::int64_t max_pixels) {
  if (w <= 0 || h <= 0) {
    ThrowDamaged(name, "its picture size " + std::to_string(w) + " x " + std::to_string(h) +
                           " is empty or negative");
  }
  // The product w * h is formed only once both sides have passed, so it stays within the range the
  // side limit allows.
  if (w > kMaxPictureSide || h > kMaxPictureSide || w * h > max_pixels) {
    ThrowDamaged(name, "its picture size " + std::to_string(w) + " x " + std::to_string(h) +
                           " is larger than any picture this program opens");
  }
  if (const std::int64_t limit = MachinePixelLimit(); w * h > limit) {
    ThrowDamaged(name, "its picture of " + std::to_string(w) + " x " + std::to_string(h) +
                           " pixels needs more memory than this machine has for it (at most " +
                           std::to_string(limit / 1000000) +
                           " megapixels; MaxMegapixels in the settings file Limits.ini or "
                           "LUMETTA_MAX_MEGAPIXELS sets another limit)");
  }
}

void CheckCodedDataCovers(const std::string& name, const std::string& size, std::int64_t w,
                          std::int64_t h, std::int64_t coded_bytes, int code_bits,
                          std::int64_t pixels_per_code) {
  // Multiplying before dividing keeps whole-pixel precision: 1000 bytes of one-bit codes each
  // standing for one pixel describe 8000 pixels, so more than 16008000 pixels are refused.
  const std::int64_t described = coded_bytes * 8 * pixels_per_code / code_bits;
  if (w * h > kPixelsFreeOfCodedData + described) ThrowCodedDataTooShort(name, size);
}

}  // namespace lumetta
