/*
 * Shared by the EMF and WMF readers: reads points, rectangles and colors through a ByteReader,
 * turns the formats' style words into pens and brushes, and decodes DIBs embedded in records into
 * shared bitmaps. DIB decoding checks each offset against the record and charges the pixel count
 * to the GdiPlayer before any bits are decoded.
 */
#include "core/io/metafile_records.h"

#include <cmath>

#include "core/io/dib.h"

namespace lumetta {

// Dividing the remaining bytes instead of multiplying count by size cannot overflow: with 10 bytes
// left and 16-bit points (4 bytes each) at most 2 fit, so a count of 3 throws before the vector is
// allocated.
std::vector<PointD> ReadPoints(ByteReader& r, std::uint64_t count, bool small) {
  const std::size_t size = small ? 4 : 8;
  if (count > r.Remaining() / size) ThrowDamaged(r.Name(), kRecordTooShort);
  std::vector<PointD> points(static_cast<std::size_t>(count));
  for (PointD& p : points) {
    if (small) {
      p.x = r.I16();
      p.y = r.I16();
    } else {
      p.x = r.I32();
      p.y = r.I32();
    }
  }
  return points;
}

PointD ReadPointL(ByteReader& r) {
  const double x = r.I32();
  return {x, static_cast<double>(r.I32())};
}

BoxD ReadRectL(ByteReader& r) {
  const PointD a = ReadPointL(r);
  return {a, ReadPointL(r)};
}

// The mask drops the high byte before conversion, so 0x010000FF and 0x000000FF give the same
// color.
Color32 ReadColorRef(ByteReader& r) { return FromWinColor(r.U32() & 0xFFFFFFu); }

// The low nibble picks the dash, bits 8-11 the cap and bits 12-15 the join; unknown codes fall
// back to solid, round cap and round join. For example, style 0x1201 gives a dashed pen with a
// flat cap and bevel joins.
ScenePen MakePen(std::uint32_t style, double width, Color32 color) {
  ScenePen pen;
  pen.color = color;
  pen.width = std::abs(width);
  switch (style & 0xF) {
    case 1:
      pen.style = ScenePen::kDash;
      break;
    case 2:
    case 8:
      pen.style = ScenePen::kDot;
      break;
    case 3:
      pen.style = ScenePen::kDashDot;
      break;
    case 4:
      pen.style = ScenePen::kDashDotDot;
      break;
    case 5:
      pen.style = ScenePen::kNone;
      break;
    default:
      pen.style = ScenePen::kSolid;
      break;
  }
  switch ((style >> 8) & 0xF) {
    case 1:
      pen.cap = ScenePen::kSquareCap;
      break;
    case 2:
      pen.cap = ScenePen::kFlatCap;
      break;
    default:
      pen.cap = ScenePen::kRoundCap;
      break;
  }
  switch ((style >> 12) & 0xF) {
    case 1:
      pen.join = ScenePen::kBevelJoin;
      break;
    case 2:
      pen.join = ScenePen::kMiterJoin;
      break;
    default:
      pen.join = ScenePen::kRoundJoin;
      break;
  }
  return pen;
}

// Style 1 is no fill, and style 2 is a hatch only for the six known hatch codes; anything else,
// style 2 with a larger hatch included, keeps the default solid brush in `color`.
SceneBrush MakeBrush(std::uint32_t style, Color32 color, std::uint32_t hatch) {
  SceneBrush brush;
  brush.color = color;
  if (style == 1) {
    brush.style = SceneBrush::kNone;
  } else if (style == 2 && hatch <= SceneBrush::kDiagCross) {
    brush.style = SceneBrush::kHatch;
    brush.hatch = static_cast<SceneBrush::Hatch>(hatch);
  }
  return brush;
}

RecordImage DecodeRecordDib(GdiPlayer& player, ByteSpan record, std::uint64_t header_offset,
                            std::uint64_t header_size, std::uint64_t bits_offset,
                            std::uint64_t bits_size, std::uint32_t usage, DibAlpha alpha,
                            const DecodeLimits& limits) {
  if (header_size == 0 || usage == 1) return {};
  const std::uint64_t size = record.size();
  // Each size is checked against what is left after its own offset, so nothing can wrap: a
  // 100-byte record with a 70-byte header at offset 40 throws.
  if (header_offset > size || header_size > size - header_offset || bits_offset > size ||
      bits_size > size - bits_offset) {
    ThrowDamaged(player.Name(), "a picture inside a drawing record lies outside the record");
  }
  const DibInfo info = ReadDibInfo(record.subspan(header_offset, header_size), player.Name());
  if (info.width == 0 || info.height == 0) return {};
  player.SpendImagePixels(std::int64_t{info.width} * info.height);
  auto image = std::make_shared<Bitmap32>(
      DecodeDibBits(info, record.subspan(bits_offset, bits_size), player.Name(), alpha, limits));
  return {std::move(image), info.top_down};
}

RecordImage DecodePackedRecordDib(GdiPlayer& player, ByteSpan dib, std::uint32_t usage,
                                  const DecodeLimits& limits) {
  if (dib.empty()) return {};
  const std::size_t header_size = ReadDibInfo(dib, player.Name()).header_size;
  return DecodeRecordDib(player, dib, 0, header_size, header_size, dib.size() - header_size, usage,
                         DibAlpha::kOpaque, limits);
}

// Only a bottom-up image read from the bottom is flipped: with height 100, y 10 and h 20, the
// source covers rows 70 to 90.
BoxD DibSource(const RecordImage& image, double x, double y, double w, double h, bool from_bottom) {
  if (from_bottom && !image.top_down) y = image.image->Height() - y - h;
  return {{x, y}, {x + w, y + h}};
}

}  // namespace lumetta
