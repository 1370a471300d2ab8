/*
 * Sizes a Picture24's byte buffer and hands it over: three bytes a pixel, or four when the picture
 * is kept ready to widen into a Bitmap32 where it lies.
 */
#include "core/image/picture24.h"

#include <cstring>
#include <utility>

#include "core/image/bitmap32.h"

namespace lumetta {

void Picture24::SetSize(int w, int h) {
  if (w == width_ && h == height_) return;
  CheckPictureSize(w, h);
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3;
  PixelBuffer fresh(bytes);
  if (bytes) std::memset(fresh.data(), 255, bytes);
  // Swapped in only after the size check and the allocation succeed, so a throw leaves the picture
  // as it was.
  buffer_ = std::move(fresh);
  width_ = w;
  height_ = h;
}

void Picture24::SetSizeWithRoomToWiden(int w, int h) {
  CheckPictureSize(w, h);
  const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (buffer_.size() == pixels * 4 && w == width_ && h == height_) return;
  PixelBuffer room(pixels * 4);
  if (w == width_ && h == height_)
    std::memcpy(room.data(), std::as_const(buffer_).data(), pixels * 3);
  buffer_ = std::move(room);
  width_ = w;
  height_ = h;
}

PixelBuffer Picture24::TakePixels() {
  width_ = 0;
  height_ = 0;
  return std::move(buffer_);
}

}  // namespace lumetta
