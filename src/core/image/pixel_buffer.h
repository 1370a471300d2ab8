#pragma once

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

// Owns a 64-byte aligned block of bytes. Allocation failure throws
// lumetta::Error instead of std::bad_alloc so that the user reads why.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  explicit PixelBuffer(std::size_t bytes);
  PixelBuffer(const PixelBuffer& other);
  PixelBuffer(PixelBuffer&& other) noexcept;
  PixelBuffer& operator=(const PixelBuffer& other);
  PixelBuffer& operator=(PixelBuffer&& other) noexcept;
  ~PixelBuffer();

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace lumetta
