#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "core/io/file_errors.h"

namespace lumetta {

// Reads little-endian values from a block of bytes. Every read is checked:
// reading past the end raises "the file ends too early" (or `what_ended`)
// naming the file, so a parser built on it cannot read outside its input.
class ByteReader {
 public:
  // `name` must outlive the reader.
  ByteReader(std::span<const std::uint8_t> data, const std::string& name,
             const char* what_ended = "the file ends too early")
      : data_(data), name_(name), what_ended_(what_ended) {}

  std::size_t Position() const { return pos_; }
  std::size_t Size() const { return data_.size(); }
  std::size_t Remaining() const { return data_.size() - pos_; }
  const std::string& Name() const { return name_; }

  void Seek(std::size_t pos) {
    if (pos > data_.size()) Ended();
    pos_ = pos;
  }
  void Skip(std::size_t n) {
    if (n > Remaining()) Ended();
    pos_ += n;
  }

  std::uint8_t U8() { return *Take(1); }
  std::uint16_t U16() {
    const std::uint8_t* p = Take(2);
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
  }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::uint32_t U32() {
    const std::uint8_t* p = Take(4);
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  float F32() {
    const std::uint32_t bits = U32();
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
  }
  // The next n bytes, which stay owned by the input.
  std::span<const std::uint8_t> Bytes(std::size_t n) { return {Take(n), n}; }

  [[noreturn]] void Ended() const { ThrowDamaged(name_, what_ended_); }

 private:
  const std::uint8_t* Take(std::size_t n) {
    if (n > Remaining()) Ended();
    const std::uint8_t* p = data_.data() + pos_;
    pos_ += n;
    return p;
  }

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  const std::string& name_;
  const char* what_ended_;
};

}  // namespace lumetta
