/*
 * Plays the EMF records that create, select and delete GDI objects, write text and copy bitmaps
 * onto a GdiPlayer. PlayEmfObjectRecord skips the 8-byte record head and passes a reader
 * positioned at the parameters to one Play function per record family. Functions that need data at
 * offsets (bitmaps, strings, advances) also get the whole record span, because those offsets count
 * from the record's start. Created objects go into the player's table by index through PutObject,
 * to be selected or deleted later by records naming that index. Bitmaps decode through
 * DecodeRecordDib under the given limits, and a record whose bitmap does not decode draws nothing.
 */
#include <algorithm>

#include "core/io/ansi_text.h"
#include "core/io/emf_records.h"
#include "core/io/metafile_records.h"

namespace lumetta {
namespace {

// Unnamed values follow on by one from the value before, so kCreatePen is 38, kStretchDiBits is 81
// and kExtCreatePen is 95.
enum EmfObjectRecord : std::uint32_t {
  kSelectObject = 37,
  kCreatePen,
  kCreateBrushIndirect,
  kDeleteObject,
  kCreatePalette = 49,
  kBitBlt = 76,
  kStretchBlt,
  kSetDiBitsToDevice = 80,
  kStretchDiBits,
  kExtCreateFontIndirectW,
  kExtTextOutA,
  kExtTextOutW,
  kCreateMonoBrush = 93,
  kCreateDibPatternBrushPt,
  kExtCreatePen,
  kAlphaBlend = 114,
};

// Selection indexes with this top bit set name stock objects instead of table entries.
constexpr std::uint32_t kStockObject = 0x80000000u;
constexpr std::uint32_t kGeometricPen = 0x00010000u;
constexpr std::uint32_t kEtoGlyphIndex = 0x0010;
constexpr std::uint32_t kEtoPdy = 0x2000;
constexpr std::uint32_t kAcSrcAlpha = 1;

void PlayCreatePen(GdiPlayer& player, ByteReader& r) {
  const std::uint32_t index = r.U32(), style = r.U32();
  // Only the x value of the width is used.
  const double width = r.I32();
  r.I32();  // the height of the width is unused
  player.PutObject(index, MakePen(style, width, ReadColorRef(r)));
}

void PlayExtCreatePen(GdiPlayer& player, ByteReader& r) {
  const std::uint32_t index = r.U32();
  r.Skip(16);  // a pattern for the pen's brush: drawn with its color instead
  const std::uint32_t style = r.U32();
  // Unlike CREATEPEN, the width here is read unsigned.
  const double width = r.U32();
  const std::uint32_t brush_style = r.U32();
  // Pens without the geometric bit get width 0, whatever width the record gives.
  ScenePen pen = MakePen(style, (style & kGeometricPen) ? width : 0, ReadColorRef(r));
  // A brush style of 1 leaves the pen drawing nothing.
  if (brush_style == 1) pen.style = ScenePen::kNone;
  player.PutObject(index, pen);
}

void PlayCreateBrush(GdiPlayer& player, ByteReader& r) {
  const std::uint32_t index = r.U32(), style = r.U32();
  const Color32 color = ReadColorRef(r);
  // The field after the colour is passed to MakeBrush together with the style.
  player.PutObject(index, MakeBrush(style, color, r.U32()));
}

void PlayPatternBrush(GdiPlayer& player, ByteReader& r, ByteSpan record,
                      const DecodeLimits& limits) {
  const std::uint32_t index = r.U32(), usage = r.U32();
  const std::uint32_t bmi_offset = r.U32(), bmi_size = r.U32();
  const std::uint32_t bits_offset = r.U32(), bits_size = r.U32();
  // The four offsets and sizes are relative to the record span passed in, which includes the
  // 8-byte head.
  RecordImage pattern = DecodeRecordDib(player, record, bmi_offset, bmi_size, bits_offset,
                                        bits_size, usage, DibAlpha::kOpaque, limits);
  SceneBrush brush;
  if (pattern.image) {
    brush.style = SceneBrush::kPattern;
    brush.pattern = std::move(pattern.image);
  } else {
    brush.color = 0xFF808080;  // a pattern we cannot show: its average, near enough
  }
  player.PutObject(index, brush);
}

void PlayCreateFont(GdiPlayer& player, ByteReader& r) {
  const std::uint32_t index = r.U32();
  GdiFont f;
  f.font.height = r.I32();
  r.I32();  // width
  f.font.escapement = r.I32();
  r.I32();  // orientation
  // Out-of-range weights are pulled into 0 to 1000, so 1200 becomes 1000.
  f.font.weight = std::clamp(r.I32(), 0, 1000);
  f.font.italic = r.U8();
  f.font.underline = r.U8();
  f.font.strikeout = r.U8();
  f.charset = r.U8();
  // Four one-byte fields here are not used.
  r.Skip(4);
  // The face name is at most 32 UTF-16 units and stops at the first zero, so an unterminated name
  // keeps all 32.
  for (int i = 0; i < 32; ++i) {
    const char16_t c = r.U16();
    if (c == 0) break;
    f.font.face.push_back(c);
  }
  player.PutObject(index, f);
}

void PlayExtTextOut(GdiPlayer& player, ByteReader& r, ByteSpan record, bool wide) {
  r.Skip(16 + 12);  // bounds, graphics mode, scales
  const PointD origin = ReadPointL(r);
  const std::uint32_t count = r.U32(), string_offset = r.U32(), options = r.U32();
  const BoxD rect = ReadRectL(r);
  const std::uint32_t dx_offset = r.U32();
  // This second reader covers the whole record because string_offset and dx_offset count from the
  // record's start.
  ByteReader at(record, player.Name(), kRecordTooShort);
  std::u16string text;
  if (count > 0) {
    at.Seek(string_offset);
    if (wide) {
      // Comparing with Remaining()/2 instead of count*2 keeps a huge count from overflowing; five
      // characters need ten bytes.
      if (count > at.Remaining() / 2) ThrowDamaged(player.Name(), kRecordTooShort);
      text.resize(count);
      for (char16_t& c : text) c = at.U16();
    } else {
      // The ANSI bytes are decoded with the charset of the currently selected font.
      text = DecodeAnsiText(at.Bytes(count), player.State().font.charset);
    }
  }
  std::vector<double> advances;
  if (count > 0 && dx_offset != 0) {
    at.Seek(dx_offset);
    // With the PDY option each entry is an x and y advance pair, and only x is kept.
    const std::uint32_t step = (options & kEtoPdy) ? 2 : 1;
    // For example, a count of 10 with pairs needs 80 bytes from dx_offset.
    if (count > at.Remaining() / (4 * step)) ThrowDamaged(player.Name(), kRecordTooShort);
    advances.resize(count);
    for (double& a : advances) {
      a = at.I32();
      if (step == 2) at.I32();
    }
  }
  // Glyph numbers of a font we do not have mean nothing; the box is still painted.
  if (options & kEtoGlyphIndex) {
    text.clear();
    advances.clear();
  }
  // The rectangle goes to TextOut only when the opaque or clipped option asks for it.
  const bool has_rect = options & (kEtoOpaque | kEtoClipped);
  player.TextOut(origin, std::move(text), std::move(advances), options,
                 has_rect ? std::optional<BoxD>(rect) : std::nullopt);
}

// BITBLT, STRETCHBLT and ALPHABLEND share their layout; the last two add the
// source size at the end, and ALPHABLEND has a blend function for a raster operation.
void PlayBlt(GdiPlayer& player, ByteReader& r, ByteSpan record, std::uint32_t type,
             const DecodeLimits& limits) {
  r.Skip(16);
  const double x = r.I32(), y = r.I32(), w = r.I32(), h = r.I32();
  const std::uint32_t rop = r.U32();
  const double src_x = r.I32(), src_y = r.I32();
  r.Skip(24 + 4);  // source transform, background color
  const std::uint32_t usage = r.U32();
  const std::uint32_t bmi_offset = r.U32(), bmi_size = r.U32();
  const std::uint32_t bits_offset = r.U32(), bits_size = r.U32();
  // BITBLT copies the source at the destination's own size; the other two read their source size
  // next.
  double src_w = w, src_h = h;
  if (type != kBitBlt) {
    src_w = r.I32();
    src_h = r.I32();
  }
  const BoxD dest{{x, y}, {x + w, y + h}};
  const bool blend = type == kAlphaBlend;
  // With no bitmap the rop is applied as a pattern fill, but an ALPHABLEND without a source draws
  // nothing.
  if (bmi_size == 0) {
    if (!blend) player.PatBlt(dest, rop);
    return;
  }
  const RecordImage image =
      DecodeRecordDib(player, record, bmi_offset, bmi_size, bits_offset, bits_size, usage,
                      blend ? DibAlpha::kKeep : DibAlpha::kOpaque, limits);
  if (!image.image) return;
  const BoxD source = DibSource(image, src_x, src_y, src_w, src_h, false);
  if (blend) {
    // The blend function is packed in the rop field: bits 16 to 23 give the constant opacity and
    // bits 24 to 31 the alpha format. For example, 0x01800000 gives opacity 128/255, about 0.5,
    // with per-pixel alpha.
    const double opacity = ((rop >> 16) & 0xFF) / 255.0;
    player.AlphaBlend(image.image, source, dest, ((rop >> 24) & 0xFF) == kAcSrcAlpha, opacity);
  } else {
    player.DrawBitmap(image.image, source, dest, rop);
  }
}

void PlayDibBits(GdiPlayer& player, ByteReader& r, ByteSpan record, std::uint32_t type,
                 const DecodeLimits& limits) {
  r.Skip(16);
  const double x = r.I32(), y = r.I32();
  const double src_x = r.I32(), src_y = r.I32(), src_w = r.I32(), src_h = r.I32();
  const std::uint32_t bmi_offset = r.U32(), bmi_size = r.U32();
  const std::uint32_t bits_offset = r.U32(), bits_size = r.U32();
  const std::uint32_t usage = r.U32();
  std::uint32_t rop = 0x00CC0020;  // copy
  // SETDIBITSTODEVICE draws at the source size; STRETCHDIBITS reads its own destination size.
  double w = src_w, h = src_h;
  if (type == kStretchDiBits) {
    rop = r.U32();
    w = r.I32();
    h = r.I32();
  } else {
    // Bits given a band of scan lines at a time are rare; only whole pictures are drawn.
    if (r.U32() != 0) return;
  }
  const RecordImage image = DecodeRecordDib(player, record, bmi_offset, bmi_size, bits_offset,
                                            bits_size, usage, DibAlpha::kOpaque, limits);
  if (!image.image) return;
  player.DrawBitmap(image.image, DibSource(image, src_x, src_y, src_w, src_h, true),
                    {{x, y}, {x + w, y + h}}, rop);
}

}  // namespace

bool PlayEmfObjectRecord(GdiPlayer& player, std::uint32_t type, ByteSpan record,
                         const DecodeLimits& limits) {
  ByteReader r(record, player.Name(), kRecordTooShort);
  // The 8-byte head holding type and size is skipped.
  r.Skip(8);
  switch (type) {
    case kSelectObject: {
      const std::uint32_t index = r.U32();
      if (index & kStockObject) {
        player.SelectStockObject(index);
      } else {
        player.SelectObject(index);
      }
      return true;
    }
    case kDeleteObject:
      player.DeleteObject(r.U32());
      return true;
    case kCreatePen:
      PlayCreatePen(player, r);
      return true;
    case kExtCreatePen:
      PlayExtCreatePen(player, r);
      return true;
    case kCreateBrushIndirect:
      PlayCreateBrush(player, r);
      return true;
    case kCreateMonoBrush:
    case kCreateDibPatternBrushPt:
      PlayPatternBrush(player, r, record, limits);
      return true;
    case kCreatePalette:
      // Palettes are not used for drawing, but a placeholder fills the slot so later selections
      // and deletions of the index find an object.
      player.PutObject(r.U32(), GdiOtherObject{});
      return true;
    case kExtCreateFontIndirectW:
      PlayCreateFont(player, r);
      return true;
    case kExtTextOutA:
    case kExtTextOutW:
      PlayExtTextOut(player, r, record, type == kExtTextOutW);
      return true;
    case kBitBlt:
    case kStretchBlt:
    case kAlphaBlend:
      PlayBlt(player, r, record, type, limits);
      return true;
    case kSetDiBitsToDevice:
    case kStretchDiBits:
      PlayDibBits(player, r, record, type, limits);
      return true;
    default:
      // False tells the caller the type is none of these records.
      return false;
  }
}

}  // namespace lumetta
