#include "core/io/file_errors.h"

#include <cstring>

#include "core/error.h"
#include "core/image/pixel_buffer.h"

namespace lumetta {

void ThrowDamaged(const std::string& name, const std::string& what) {
  throw Error("Cannot read the picture file \"" + name + "\": " + what + ".");
}

void ThrowFileError(const std::string& action, const std::string& path, int error_number) {
  throw Error("Cannot " + action + " the file \"" + path + "\": " + std::strerror(error_number) +
              ".");
}

void CheckDeclaredSize(const std::string& name, std::int64_t w, std::int64_t h,
                       std::int64_t max_pixels) {
  if (w <= 0 || h <= 0) {
    ThrowDamaged(name, "its picture size " + std::to_string(w) + " x " + std::to_string(h) +
                           " is empty or negative");
  }
  if (w > kMaxPictureSide || h > kMaxPictureSide || w * h > max_pixels) {
    ThrowDamaged(name, "its picture size " + std::to_string(w) + " x " + std::to_string(h) +
                           " is larger than any picture this program opens");
  }
}

}  // namespace lumetta
