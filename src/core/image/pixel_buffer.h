#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace lumetta {

// Largest side and pixel count a picture may have. Beyond that a size is a
// damaged file or a mistake, never a photo.
constexpr int kMaxPictureSide = 30000;
constexpr std::int64_t kMaxPicturePixels = std::int64_t{kMaxPictureSide} * kMaxPictureSide;

// Throws lumetta::Error naming the size when w x h is negative or over the limits.
// `what` names the thing being sized ("picture", "layer") for the message.
void CheckPictureSize(std::int64_t w, std::int64_t h, const char* what = "picture");

// A 64-byte aligned block of bytes, shared by copies until one of them is
// written: a picture's undo snapshot or baseline costs no memory while the
// picture is unchanged. Reading through const never copies; the first
// non-const data() of a shared buffer copies the bytes, and is safe when
// several threads of one routine make it at once. A pointer taken from
// non-const data() must not be written after the buffer is copied: the copy
// would see the writes. Allocation failure throws lumetta::Error instead of
// std::bad_alloc so that the user reads why.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  // Large blocks come zeroed from the system; small ones are cleared here,
  // so every new buffer reads as zeros.
  explicit PixelBuffer(std::size_t bytes);
  PixelBuffer(const PixelBuffer& other) noexcept;
  PixelBuffer(PixelBuffer&& other) noexcept;
  PixelBuffer& operator=(const PixelBuffer& other) noexcept;
  PixelBuffer& operator=(PixelBuffer&& other) noexcept;
  ~PixelBuffer();

  std::uint8_t* data();
  const std::uint8_t* data() const;
  std::size_t size() const;
  // Whether another buffer holds the same bytes.
  bool Shared() const;

 private:
  struct Block;
  std::uint8_t* Unshare(Block* seen);

  std::atomic<Block*> block_{nullptr};
};

}  // namespace lumetta
