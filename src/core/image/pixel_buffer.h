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

// A 64-byte aligned block of bytes, shared by copies until one of them is
// written: a picture's undo snapshot or baseline costs no memory while the
// picture is unchanged. Reading through const never copies; the first
// non-const data() of a shared buffer copies the bytes. One thread makes that
// copy: several threads calling non-const data() of one shared buffer race
// (the other owner may let go while one of them copies, and another then
// writes the block being dropped), so a routine that splits its work over
// threads makes the pictures it writes private on the calling thread first
// (`Writes` in parallel_rows.h); after that, its threads' non-const data()
// copies nothing. Copies may be made, dropped and read on any thread. A
// pointer taken from non-const data() must not be written after the buffer
// is copied: the copy would see the writes. Allocation failure throws
// lumetta::Error instead of std::bad_alloc so that the user reads why.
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
  void Unshare();

  Block* block_ = nullptr;
};

}  // namespace lumetta
