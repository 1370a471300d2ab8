#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/io/picture_decoders.h"

namespace lumetta::testing {

// Builds crafted files byte by byte, little-endian as the picture formats are.
class ByteWriter {
 public:
  ByteWriter& U8(std::uint32_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  ByteWriter& U16(std::uint32_t v) { return U8(v).U8(v >> 8); }
  ByteWriter& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
  ByteWriter& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
  ByteWriter& Text(const std::string& s) {
    for (char c : s) U8(static_cast<unsigned char>(c));
    return *this;
  }
  ByteWriter& Raw(std::initializer_list<std::uint8_t> b) {
    bytes_.insert(bytes_.end(), b);
    return *this;
  }
  ByteWriter& Raw(const std::vector<std::uint8_t>& b) {
    bytes_.insert(bytes_.end(), b.begin(), b.end());
    return *this;
  }
  // Overwrites 4 bytes at `pos` (sizes known only at the end).
  void Patch32(std::size_t pos, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_[pos + i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// The largest difference of red, green or blue between two pictures of one
// size: how far a lossy writer strayed.
inline int MaxChannelError(const Bitmap32& a, const Bitmap32& b) {
  int worst = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      for (int shift : {0, 8, 16}) {
        const int d = int((a.Row(y)[x] >> shift) & 0xFF) - int((b.Row(y)[x] >> shift) & 0xFF);
        worst = std::max(worst, std::abs(d));
      }
  return worst;
}

// A photo-like picture: smooth gradients with a little deterministic texture,
// alpha varying too, so that writers which drop it show that they do.
inline Bitmap32 SmoothPicture(int w, int h) {
  Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t r = (x * 255) / (w > 1 ? w - 1 : 1);
      const std::uint32_t g = (y * 255) / (h > 1 ? h - 1 : 1);
      const std::uint32_t bl = ((x + y) * 7 + ((x * 13) ^ (y * 7)) % 5) & 0xFF;
      b.Row(y)[x] = MakeColor32(r, g, bl, (x * 37 + y) & 0xFF);
    }
  return b;
}

// Opaque pixels of every value, from a seeded sequence: what compresses
// worst, and what puts every byte value into coded data.
inline Bitmap32 NoisyBitmap(int w, int h) {
  Bitmap32 picture(w, h);
  std::uint32_t seed = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      picture.Row(y)[x] = 0xFF000000u | seed >> 8;
    }
  return picture;
}

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumetta-io-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Runs `decode` and gives its error text; fails the test when it does not throw.
template <typename Decode>
std::string DecodeError(Decode decode) {
  try {
    decode();
  } catch (const Error& e) {
    return e.what();
  }
  ADD_FAILURE() << "no error raised";
  return {};
}

}  // namespace lumetta::testing
