/*
 * Dispatches one WMF record by its function number to the GDI player. It skips the record's 6-byte
 * head (size, then function), reads the parameters in the file's reversed order, and passes them
 * to player calls or writes them straight into the player's DC state. Function numbers not handled
 * here go to PlayWmfObjectRecord with the whole record, head included.
 */
#include "core/io/wmf_records.h"

#include "core/io/metafile_records.h"

namespace lumetta {
namespace {

// WMF records list their parameters last first: (y, x), (bottom, right, top, left).
enum WmfRecord : std::uint16_t {
  kSaveDc = 0x001E,
  kSetBkMode = 0x0102,
  kSetPolyFillMode = 0x0106,
  kRestoreDc = 0x0127,
  kSetTextAlign = 0x012E,
  kSetBkColor = 0x0201,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kOffsetWindowOrg = 0x020F,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kScaleWindowExt = 0x0410,
  kExcludeClipRect = 0x0415,
  kIntersectClipRect = 0x0416,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kSetPixel = 0x041F,
  kPolyPolygon = 0x0538,
  kRoundRect = 0x061C,
  kArc = 0x0817,
  kPie = 0x081A,
  kChord = 0x0830,
};

// y comes first in the file, so it is read into a local before x; reading both inside the braced
// list would take them in the wrong order. For example, fields 5 then 3 give the point (3, 5).
PointD ReadYX(ByteReader& r) {
  const double y = r.I16();
  return {static_cast<double>(r.I16()), y};
}

// The file holds (bottom, right, top, left), so the bottom-right corner is read first and then put
// second in the returned box.
BoxD ReadBox(ByteReader& r) {
  const PointD bottom_right = ReadYX(r);
  return {ReadYX(r), bottom_right};
}

// Layout: the polygon count, then one point count per polygon, then all the points together. For
// counts 3 and 4, seven points are read and the player splits them 3 + 4. A 64-bit total cannot
// overflow, since each count is at most 65535.
void PlayPolyPolygon(GdiPlayer& player, ByteReader& r) {
  const std::uint32_t polys = r.U16();
  std::vector<std::uint32_t> counts(polys);
  std::uint64_t total = 0;
  for (std::uint32_t& c : counts) {
    c = r.U16();
    total += c;
  }
  player.PolyPolygon(ReadPoints(r, total, true), counts);
}

// Parameters come as end point, start point, then bounding box. Only the three arc functions reach
// here, so anything other than kArc or kPie is a chord.
void PlayArc(GdiPlayer& player, ByteReader& r, std::uint16_t function) {
  const PointD end = ReadYX(r);
  const PointD start = ReadYX(r);
  const BoxD box = ReadBox(r);
  const ArcShape shape = function == kArc   ? ArcShape::kOpen
                         : function == kPie ? ArcShape::kPie
                                            : ArcShape::kChord;
  player.Arc(box, start, end, shape);
}

}  // namespace

void PlayWmfRecord(GdiPlayer& player, std::uint16_t function, ByteSpan record,
                   const DecodeLimits& limits) {
  ByteReader r(record, player.Name(), kRecordTooShort);
  r.Skip(6);
  DcState& dc = player.State();
  switch (function) {
    case kSaveDc:
      return player.SaveDc();
    case kRestoreDc:
      return player.RestoreDc(r.I16());
    case kSetBkMode:
      // Mode 2 is opaque; any other value means a transparent background.
      dc.background_opaque = r.U16() == 2;
      return;
    case kSetPolyFillMode:
      // Mode 2 selects winding fill; any other value selects alternate fill.
      dc.winding = r.U16() == 2;
      return;
    case kSetTextAlign:
      dc.text_align = r.U16();
      return;
    case kSetBkColor:
      dc.background_color = ReadColorRef(r);
      return;
    case kSetTextColor:
      dc.text_color = ReadColorRef(r);
      return;
    case kSetWindowOrg:
      return player.SetWindowOrg(ReadYX(r));
    case kSetWindowExt:
      return player.SetWindowExt(ReadYX(r));
    case kOffsetWindowOrg: {
      const PointD d = ReadYX(r);
      return player.SetWindowOrg({dc.window_org.x + d.x, dc.window_org.y + d.y});
    }
    case kScaleWindowExt: {
      // Reversed order: y denominator, y numerator, x denominator, x numerator.
      const double y_den = r.I16(), y_num = r.I16(), x_den = r.I16(), x_num = r.I16();
      return player.ScaleWindowExt(x_num, x_den, y_num, y_den);
    }
    case kLineTo:
      return player.LineTo(ReadYX(r));
    case kMoveTo:
      return player.MoveTo(ReadYX(r));
    case kPolygon:
      return player.Polygon(ReadPoints(r, r.U16(), true));
    case kPolyline:
      return player.Polyline(ReadPoints(r, r.U16(), true));
    case kPolyPolygon:
      return PlayPolyPolygon(player, r);
    case kExcludeClipRect:
      return player.ExcludeClipRect(ReadBox(r));
    case kIntersectClipRect:
      return player.IntersectClipRect(ReadBox(r));
    case kEllipse:
      return player.Ellipse(ReadBox(r));
    case kRectangle:
      return player.Rectangle(ReadBox(r));
    case kRoundRect: {
      // Corner height is stored before corner width, and both come before the box.
      const double corner_h = r.I16(), corner_w = r.I16();
      return player.RoundRect(ReadBox(r), corner_w, corner_h);
    }
    case kSetPixel: {
      // The colour comes before the point in the record.
      const Color32 color = ReadColorRef(r);
      return player.SetPixel(ReadYX(r), color);
    }
    case kArc:
    case kPie:
    case kChord:
      return PlayArc(player, r, function);
    default:
      PlayWmfObjectRecord(player, function, record, limits);
  }
}

}  // namespace lumetta
