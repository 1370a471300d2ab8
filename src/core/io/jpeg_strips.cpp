#include "core/io/jpeg_strips.h"

#include <cstring>

#include "core/error.h"

namespace lumetta {
namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;

[[noreturn]] void NotAStrip() { throw Error("A band of the JPEG picture came out damaged."); }

// Where the marker segment at `at` ends: past its two-byte length.
std::size_t SegmentEnd(const std::uint8_t* bytes, std::size_t at) {
  return at + 2 + (std::size_t{bytes[at + 2]} << 8 | bytes[at + 3]);
}

// Where the first marker segment that `wanted` accepts begins. Every marker
// before the scan data carries a two-byte length.
template <typename Wanted>
std::size_t FindSegment(const std::uint8_t* bytes, std::size_t size, Wanted wanted) {
  for (std::size_t at = 2; at + 4 <= size && bytes[at] == kMarker; at = SegmentEnd(bytes, at))
    if (wanted(bytes[at + 1])) return at;
  NotAStrip();
}

// Where the entropy-coded data of the only scan begins: past the segment
// that opens it.
std::size_t ScanDataStart(ByteSpan jpeg) {
  const std::size_t scan =
      FindSegment(jpeg.data(), jpeg.size(), [](std::uint8_t m) { return m == kStartOfScan; });
  const std::size_t start = SegmentEnd(jpeg.data(), scan);
  if (start > jpeg.size()) NotAStrip();
  return start;
}

// Writes `height` into the frame header (baseline, extended or progressive).
void SetFrameHeight(std::uint8_t* headers, std::size_t size, int height) {
  const std::size_t frame =
      FindSegment(headers, size, [](std::uint8_t m) { return m >= 0xC0 && m <= 0xC2; });
  if (frame + 7 > size) NotAStrip();
  headers[frame + 5] = static_cast<std::uint8_t>(height >> 8);
  headers[frame + 6] = static_cast<std::uint8_t>(height);
}

void AppendRestart(Bytes& out, int number) {
  out.push_back(kMarker);
  out.push_back(static_cast<std::uint8_t>(kFirstRestart + (number & 7)));
}

// Copies entropy-coded data, moving its restart numbers on by `shift`. In
// the data a 0xFF byte is always followed by 0 (a stuffed byte) or by a
// marker, so the markers are found without decoding.
void AppendShifted(Bytes& out, const std::uint8_t* data, std::size_t size, int shift) {
  const std::uint8_t* end = data + size;
  while (data < end) {
    const auto* mark = static_cast<const std::uint8_t*>(std::memchr(data, kMarker, end - data));
    if (!mark || mark + 1 == end) {
      out.insert(out.end(), data, end);
      return;
    }
    out.insert(out.end(), data, mark + 1);
    const std::uint8_t next = mark[1];
    const bool restart = next >= kFirstRestart && next < kFirstRestart + 8;
    out.push_back(
        restart ? static_cast<std::uint8_t>(kFirstRestart + ((next - kFirstRestart + shift) & 7))
                : next);
    data = mark + 2;
  }
}

}  // namespace

Bytes JoinJpegStrips(const std::vector<JpegStrip>& strips, int height) {
  if (strips.empty()) NotAStrip();
  std::size_t total = 0;
  for (const JpegStrip& strip : strips) {
    if (strip.bytes.size() < 4 || strip.bytes[strip.bytes.size() - 2] != kMarker ||
        strip.bytes.back() != kEndOfImage)
      NotAStrip();
    total += strip.bytes.size();
  }
  Bytes out;
  out.reserve(total);
  int restarts_before = 0;
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const ByteSpan bytes = strips[i].bytes;
    const std::size_t start = ScanDataStart(bytes);
    const std::size_t data_size = bytes.size() - 2 - start;
    if (i == 0) {
      out.insert(out.end(), bytes.begin(), bytes.begin() + start);
      SetFrameHeight(out.data(), out.size(), height);
    } else {
      AppendRestart(out, restarts_before - 1);
    }
    AppendShifted(out, bytes.data() + start, data_size, restarts_before);
    restarts_before += strips[i].mcu_rows;
  }
  out.push_back(kMarker);
  out.push_back(kEndOfImage);
  return out;
}

}  // namespace lumetta
