/*
 * Plays the WMF records that create, select and delete drawing objects, draw text, fill with
 * PatBlt and draw DIBs, passing each to a GdiPlayer. PlayWmfObjectRecord skips the 6-byte record
 * header and dispatches on the function number. It returns false for any other function, leaving
 * that record to the caller. Each Play function reads the parameters in record order through one
 * ByteReader over the whole record.
 */
#include <algorithm>

#include "core/io/ansi_text.h"
#include "core/io/metafile_records.h"
#include "core/io/wmf_records.h"

namespace lumetta {
namespace {

enum WmfObjectRecord : std::uint16_t {
  kCreatePalette = 0x00F7,
  kSelectObject = 0x012D,
  kDibCreatePatternBrush = 0x0142,
  kDeleteObject = 0x01F0,
  kCreatePatternBrush = 0x01F9,
  kCreatePenIndirect = 0x02FA,
  kCreateFontIndirect = 0x02FB,
  kCreateBrushIndirect = 0x02FC,
  kTextOut = 0x0521,
  kPatBlt = 0x061D,
  kCreateRegion = 0x06FF,
  kDibBitBlt = 0x0940,
  kExtTextOut = 0x0A32,
  kDibStretchBlt = 0x0B41,
  kSetDibToDev = 0x0D33,
  kStretchDib = 0x0F43,
};

constexpr std::uint32_t kSourceCopy = 0x00CC0020;

// WMF stores y before x. The y is read into its own variable first so the two reads follow the
// file's order.
PointD ReadYX(ByteReader& r) {
  const double y = r.I16();
  return {static_cast<double>(r.I16()), y};
}

void PlayCreateFont(GdiPlayer& player, ByteReader& r) {
  GdiFont f;
  f.font.height = r.I16();
  r.I16();  // width
  f.font.escapement = r.I16();
  r.I16();  // orientation
  // The weight is clamped to 0 through 1000, whatever the record holds.
  f.font.weight = std::clamp<int>(r.I16(), 0, 1000);
  f.font.italic = r.U8();
  f.font.underline = r.U8();
  f.font.strikeout = r.U8();
  f.charset = r.U8();
  // These are the output precision, clip precision, quality and pitch-and-family bytes, which are
  // not used.
  r.Skip(4);
  // The face name takes at most 32 bytes, fewer if the record ends sooner. It is cut at the first
  // zero, or kept whole if there is none.
  const ByteSpan face = r.Bytes(std::min<std::size_t>(32, r.Remaining()));
  const auto end = std::find(face.begin(), face.end(), 0);
  f.font.face = DecodeAnsiText(face.first(static_cast<std::size_t>(end - face.begin())), f.charset);
  player.AddObject(f);
}

void PlayCreatePen(GdiPlayer& player, ByteReader& r) {
  const std::uint32_t style = r.U16();
  const double width = r.I16();
  // The unused y of the pen's width point.
  r.I16();
  player.AddObject(MakePen(style, width, ReadColorRef(r)));
}

void PlayCreateBrush(GdiPlayer& player, ByteReader& r) {
  const std::uint32_t style = r.U16();
  const Color32 color = ReadColorRef(r);
  player.AddObject(MakeBrush(style, color, r.U16()));
}

void PlayPatternBrush(GdiPlayer& player, ByteReader& r, const DecodeLimits& limits) {
  const std::uint32_t style = r.U16(), usage = r.U16();
  SceneBrush brush;
  // The brush stays this solid mid-gray unless the DIB decodes; style 3 always keeps it.
  brush.color = 0xFF808080;  // a pattern we cannot show: its average, near enough
  // Style 3 carries an old device-dependent bitmap instead of a DIB.
  if (style != 3) {
    RecordImage pattern = DecodePackedRecordDib(player, r.Bytes(r.Remaining()), usage, limits);
    if (pattern.image) {
      brush.style = SceneBrush::kPattern;
      brush.pattern = std::move(pattern.image);
    }
  }
  player.AddObject(brush);
}

void PlayTextOut(GdiPlayer& player, ByteReader& r) {
  const std::uint32_t count = r.U16();
  std::u16string text = DecodeAnsiText(r.Bytes(count), player.State().font.charset);
  // The string is padded to an even byte count before the y and x that follow it.
  if (count & 1) r.Skip(1);
  player.TextOut(ReadYX(r), std::move(text), {}, 0, std::nullopt);
}

void PlayExtTextOut(GdiPlayer& player, ByteReader& r) {
  const PointD origin = ReadYX(r);
  const std::uint32_t count = r.U16(), options = r.U16();
  std::optional<BoxD> rect;
  // The rectangle is only present when the opaque or clipped flag is set.
  if (options & (kEtoOpaque | kEtoClipped)) {
    const double left = r.I16(), top = r.I16(), right = r.I16(), bottom = r.I16();
    rect = BoxD{{left, top}, {right, bottom}};
  }
  std::u16string text = DecodeAnsiText(r.Bytes(count), player.State().font.charset);
  if (count & 1) r.Skip(1);
  std::vector<double> advances;
  // The spacing is optional: present when the record has room for it.
  if (r.Remaining() >= std::size_t{count} * 2) {
    advances.resize(count);
    for (double& a : advances) a = r.I16();
  }
  player.TextOut(origin, std::move(text), std::move(advances), options, rect);
}

void PlayPatBlt(GdiPlayer& player, ByteReader& r) {
  const std::uint32_t rop = r.U32();
  const double h = r.I16(), w = r.I16();
  const PointD at = ReadYX(r);
  player.PatBlt({at, {at.x + w, at.y + h}}, rop);
}

// DIBBITBLT and DIBSTRETCHBLT: a record exactly (function >> 8) + 3 words long
// has no bitmap and a reserved word instead; it paints with the brush.
void PlayDibBlt(GdiPlayer& player, ByteReader& r, std::uint16_t function, ByteSpan record,
                const DecodeLimits& limits) {
  // For DIBBITBLT, 0x0940, this is 9 * 2 + 6 = 24 bytes: a 6-byte header and nine parameter words.
  const bool no_bitmap = record.size() == (std::size_t{function} >> 8) * 2 + 6;
  const std::uint32_t rop = r.U32();
  double src_h = 0, src_w = 0;
  if (function == kDibStretchBlt) {
    src_h = r.I16();
    src_w = r.I16();
  }
  const PointD src = ReadYX(r);
  if (no_bitmap) r.Skip(2);
  const double h = r.I16(), w = r.I16();
  const PointD at = ReadYX(r);
  // BITBLT has no source size of its own, so the source takes the destination's size.
  if (function == kDibBitBlt) {
    src_h = h;
    src_w = w;
  }
  const BoxD dest{at, {at.x + w, at.y + h}};
  // Without a bitmap, the destination box is filled with the brush.
  if (no_bitmap) return player.PatBlt(dest, rop);
  const RecordImage image = DecodePackedRecordDib(player, r.Bytes(r.Remaining()), 0, limits);
  if (image.image)
    player.DrawBitmap(image.image, DibSource(image, src.x, src.y, src_w, src_h, false), dest, rop);
}

// STRETCHDIB and SETDIBTODEV count their source rows from the DIB's bottom.
void PlayStretchDib(GdiPlayer& player, ByteReader& r, std::uint16_t function,
                    const DecodeLimits& limits) {
  // SETDIBTODEV carries no raster operation, so it copies the source.
  std::uint32_t rop = kSourceCopy, usage;
  double src_h, src_w, h, w;
  PointD src;
  if (function == kStretchDib) {
    rop = r.U32();
    usage = r.U16();
    src_h = r.I16();
    src_w = r.I16();
    src = ReadYX(r);
    h = r.I16();
    w = r.I16();
  } else {
    usage = r.U16();
    r.Skip(2);  // scan count
    // Bits given a band of scan lines at a time are rare; only whole pictures are drawn.
    if (r.U16() != 0) return;
    src = ReadYX(r);
    // SETDIBTODEV gives one size that serves both source and destination.
    h = src_h = r.I16();
    w = src_w = r.I16();
  }
  const PointD at = ReadYX(r);
  const RecordImage image = DecodePackedRecordDib(player, r.Bytes(r.Remaining()), usage, limits);
  if (image.image) {
    // The true counts source rows from the bottom of the DIB.
    player.DrawBitmap(image.image, DibSource(image, src.x, src.y, src_w, src_h, true),
                      {at, {at.x + w, at.y + h}}, rop);
  }
}

}  // namespace

bool PlayWmfObjectRecord(GdiPlayer& player, std::uint16_t function, ByteSpan record,
                         const DecodeLimits& limits) {
  ByteReader r(record, player.Name(), kRecordTooShort);
  // The header holds the record's size in words (4 bytes) and its function (2 bytes).
  r.Skip(6);
  switch (function) {
    case kSelectObject:
      player.SelectObject(r.U16());
      return true;
    case kDeleteObject:
      player.DeleteObject(r.U16());
      return true;
    case kCreatePenIndirect:
      PlayCreatePen(player, r);
      return true;
    case kCreateBrushIndirect:
      PlayCreateBrush(player, r);
      return true;
    case kCreateFontIndirect:
      PlayCreateFont(player, r);
      return true;
    case kDibCreatePatternBrush:
      PlayPatternBrush(player, r, limits);
      return true;
    // Patterns from old device-dependent bitmaps become a solid mid-gray brush.
    case kCreatePatternBrush: {
      SceneBrush gray;
      gray.color = 0xFF808080;
      player.AddObject(gray);
      return true;
    }
    // A placeholder keeps the object table in step, so the indices later records select and delete
    // still match.
    case kCreatePalette:
    case kCreateRegion:
      player.AddObject(GdiOtherObject{});
      return true;
    case kTextOut:
      PlayTextOut(player, r);
      return true;
    case kExtTextOut:
      PlayExtTextOut(player, r);
      return true;
    case kPatBlt:
      PlayPatBlt(player, r);
      return true;
    case kDibBitBlt:
    case kDibStretchBlt:
      PlayDibBlt(player, r, function, record, limits);
      return true;
    case kStretchDib:
    case kSetDibToDev:
      PlayStretchDib(player, r, function, limits);
      return true;
    default:
      return false;
  }
}

}  // namespace lumetta
