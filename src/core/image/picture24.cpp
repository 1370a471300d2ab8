#include "core/image/picture24.h"

#include <cstring>

#include "core/image/bitmap32.h"

namespace lumetta {

void Picture24::SetSize(int w, int h) {
  if (w == width_ && h == height_) return;
  CheckPictureSize(w, h);
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3;
  PixelBuffer fresh(bytes);
  if (bytes) std::memset(fresh.data(), 255, bytes);
  buffer_ = std::move(fresh);
  width_ = w;
  height_ = h;
}

}  // namespace lumetta
