/*
 * Reads the orientation tag from an EXIF TIFF block and turns a decoded picture upright by it.
 * ReadOrientation walks the header, the first IFD and its entries through TiffReader, which swaps
 * bytes for big-endian blocks. ExifOrientation turns any read error into 1, the value that leaves
 * the picture as stored. TurnUpright maps values 2 to 8 to flips and quarter turns.
 */
#include "core/io/exif_orientation.h"

#include <string>
#include <utility>

#include "core/error.h"
#include "core/image/quarter_turns.h"
#include "core/io/byte_reader.h"

namespace lumetta {
namespace {

constexpr std::uint16_t kTiffMagic = 42;
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::size_t kEntryBytes = 12;

// A TIFF structure may be written in either byte order; ByteReader reads
// little-endian only.
class TiffReader {
 public:
  // reader_ is given name_, which is already built because members are constructed in declaration
  // order.
  TiffReader(std::span<const std::uint8_t> tiff, bool big_endian)
      : reader_(tiff, name_), big_endian_(big_endian) {}

  void Seek(std::size_t pos) { reader_.Seek(pos); }
  std::uint16_t U16() {
    const std::uint16_t v = reader_.U16();
    return big_endian_ ? static_cast<std::uint16_t>(v >> 8 | v << 8) : v;
  }
  std::uint32_t U32() {
    const std::uint32_t v = reader_.U32();
    return big_endian_ ? __builtin_bswap32(v) : v;
  }

 private:
  // This must stay declared before reader_, which keeps a reference to it from construction.
  const std::string name_ = "EXIF";
  ByteReader reader_;
  bool big_endian_;
};

int ReadOrientation(std::span<const std::uint8_t> tiff) {
  // The block must start with 'II' or 'MM'; anything else, or fewer than 8 bytes, means
  // orientation 1.
  if (tiff.size() < 8 || tiff[0] != tiff[1] || (tiff[0] != 'I' && tiff[0] != 'M')) return 1;
  TiffReader reader(tiff, tiff[0] == 'M');
  reader.Seek(2);
  if (reader.U16() != kTiffMagic) return 1;
  // The IFD offset counts from the start of the TIFF block.
  const std::uint32_t ifd = reader.U32();
  reader.Seek(ifd);
  const std::uint16_t entries = reader.U16();
  for (std::uint16_t i = 0; i < entries; ++i) {
    // Each entry is found by its offset instead of read in sequence, and the size_t keeps the sum
    // from overflowing.
    reader.Seek(std::size_t{ifd} + 2 + i * kEntryBytes);
    if (reader.U16() != kOrientationTag) continue;
    const std::uint16_t type = reader.U16();
    const std::uint32_t count = reader.U32();
    // A tag of the wrong type or with no values gives 1.
    if (type != kShortType || count < 1) return 1;
    const std::uint16_t value = reader.U16();
    // Values outside 1 to 8 are treated as 1.
    return value >= 1 && value <= 8 ? value : 1;
  }
  return 1;
}

using Step = Bitmap32 (*)(const Bitmap32&);

// The stored picture is released before the second step, so a turn never
// holds more than two pictures.
Bitmap32 TwoSteps(Bitmap32 stored, Step first, Step second) {
  const Bitmap32 between = first(stored);
  stored = Bitmap32();
  return second(between);
}

}  // namespace

// A damaged block costs only the orientation, never the picture.
int ExifOrientation(std::span<const std::uint8_t> tiff) {
  try {
    return ReadOrientation(tiff);
  } catch (const Error&) {
    return 1;
  }
}

Bitmap32 TurnUpright(Bitmap32 stored, int orientation) {
  switch (orientation) {
    case 2:
      return FlipColumns(stored);
    case 3:
      // Flipping both rows and columns gives a half turn.
      return TwoSteps(std::move(stored), FlipRows, FlipColumns);
    case 4:
      return FlipRows(stored);
    case 5:
      return TwoSteps(std::move(stored), TurnClockwise, FlipColumns);
    case 6:
      return TurnClockwise(stored);
    case 7:
      return TwoSteps(std::move(stored), TurnClockwise, FlipRows);
    case 8:
      return TurnCounterClockwise(stored);
    default:
      return stored;
  }
}

}  // namespace lumetta
