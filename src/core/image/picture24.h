#pragma once

#include <cstdint>

#include "core/image/pixel_buffer.h"

namespace lumetta {

class Bitmap32;

// A picture of 24-bit pixels: rows top to bottom, each Width() pixels of three
// bytes in the order blue, green, red, rows packed without padding.
// A new Picture24 of a given size is white. The pixel routines work on it.
class Picture24 {
 public:
  Picture24() = default;
  Picture24(int w, int h) { SetSize(w, h); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  std::int64_t Stride() const { return std::int64_t{width_} * 3; }

  // A different size makes the picture white; the same size keeps it.
  void SetSize(int w, int h);
  // As SetSize, with a buffer of four bytes a pixel, so that MoveToBitmap32
  // can widen the picture where it lies; for a caller about to write every
  // pixel, a new size leaves them black instead of white.
  void SetSizeWithRoomToWiden(int w, int h);
  // Three bytes a pixel, or four after SetSizeWithRoomToWiden.
  std::size_t BufferBytes() const { return buffer_.size(); }
  // The buffer, leaving the picture empty.
  PixelBuffer TakePixels();

  std::uint8_t* Bits() { return buffer_.data(); }
  const std::uint8_t* Bits() const { return buffer_.data(); }
  std::uint8_t* Row(int y) { return Bits() + y * Stride(); }
  const std::uint8_t* Row(int y) const { return Bits() + y * Stride(); }

 private:
  int width_ = 0;
  int height_ = 0;
  PixelBuffer buffer_;
};

// Opaque pixels from `src` into `dst`, which takes its size and keeps its
// other properties. When `src` has room (SetSizeWithRoomToWiden), its buffer is
// widened where it lies and becomes `dst`'s, leaving `src` empty: no second
// picture is needed.
void MoveToBitmap32(Picture24&& src, Bitmap32& dst);

// Drops alpha. `dst` takes the size of `src`.
void ToPicture24(const Bitmap32& src, Picture24& dst);
Picture24 ToPicture24(const Bitmap32& src);
// Opaque pixels. `dst` takes the size of `src`.
void FromPicture24(const Picture24& src, Bitmap32& dst);

}  // namespace lumetta
