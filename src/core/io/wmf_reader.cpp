#include <algorithm>
#include <cmath>

#include "core/io/byte_reader.h"
#include "core/io/file_errors.h"
#include "core/io/metafile_player.h"
#include "core/io/wmf_records.h"

namespace lumetta {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableHeaderSize = 22;
constexpr double kPixelsPerInch = 96;
constexpr double kDefaultUnitsPerInch = 1440;

}  // namespace

// Windows metafiles say nothing of their size but in the placeable header
// that precedes them on disk: a bounding box in logical units and how many
// of those make an inch. The picture is that box at 96 pixels per inch, and
// its logical units map onto it whatever mapping records the file holds.
MetafileScene PlayWmf(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  ByteReader r(data, name);
  if (data.size() < kPlaceableHeaderSize || r.U32() != kPlaceableKey) {
    ThrowDamaged(name, "it is not a placeable Windows metafile (a metafile without its size)");
  }
  r.Skip(2);  // handle
  const double x1 = r.I16(), y1 = r.I16(), x2 = r.I16(), y2 = r.I16();
  const std::uint32_t units_per_inch = r.U16();
  r.Skip(6);  // reserved, checksum
  const double inch = units_per_inch ? units_per_inch : kDefaultUnitsPerInch;
  const double left = std::min(x1, x2), top = std::min(y1, y2);
  const double box_w = std::abs(x2 - x1), box_h = std::abs(y2 - y1);
  const std::int64_t w = std::llround(box_w * kPixelsPerInch / inch);
  const std::int64_t h = std::llround(box_h * kPixelsPerInch / inch);
  CheckDeclaredSize(name, w, h, limits.max_pixels);

  const std::uint16_t type = r.U16(), header_words = r.U16();
  if ((type != 1 && type != 2) || header_words < 9)
    ThrowDamaged(name, "its metafile header is damaged");
  r.Seek(kPlaceableHeaderSize + 10);
  const std::uint32_t objects = r.U16();
  r.Seek(kPlaceableHeaderSize + std::size_t{header_words} * 2);

  GdiPlayer player(name, limits, static_cast<int>(w), static_cast<int>(h));
  player.SetObjectCount(objects);
  player.SetMapMode(kMmAnisotropic);
  player.SetWindowOrg({left, top});
  player.SetWindowExt({box_w, box_h});
  player.SetViewportExt({static_cast<double>(w), static_cast<double>(h)});

  for (std::size_t index = 1;; ++index) {
    if (r.Remaining() < 6) ThrowDamaged(name, "it ends before its end-of-file record");
    const std::size_t start = r.Position();
    const std::uint64_t size = std::uint64_t{r.U32()} * 2;
    const std::uint16_t function = r.U16();
    // A size below the record's own head would loop for ever; one past the
    // end would read outside the file.
    if (size < 6 || size > data.size() - start) {
      ThrowDamaged(name, "drawing record " + std::to_string(index) + " gives a size (" +
                             std::to_string(size) + " bytes) that does not fit the file");
    }
    if (function == 0) break;
    PlayWmfRecord(player, function, data.subspan(start, size), limits);
    r.Seek(start + size);
  }
  return player.TakeScene();
}

}  // namespace lumetta
