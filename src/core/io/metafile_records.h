#pragma once

#include <memory>
#include <vector>

#include "core/io/byte_reader.h"
#include "core/io/dib.h"
#include "core/io/gdi_player.h"

namespace lumetta {

// Pieces the EMF and WMF readers share.

// The text for a record that is shorter than the fields it declares.
inline constexpr const char* kRecordTooShort = "a drawing record is shorter than its contents";

// `count` points of two 32-bit (or, when `small`, 16-bit) coordinates. A count
// larger than the record can hold is an error before anything is allocated.
std::vector<PointD> ReadPoints(ByteReader& r, std::uint64_t count, bool small);
PointD ReadPointL(ByteReader& r);
BoxD ReadRectL(ByteReader& r);
// A color as the formats store it (0x00BBGGRR, high byte a palette flag).
Color32 ReadColorRef(ByteReader& r);

// Pens and brushes from the formats' style words.
ScenePen MakePen(std::uint32_t style, double width, Color32 color);
SceneBrush MakeBrush(std::uint32_t style, Color32 color, std::uint32_t hatch);

struct RecordImage {
  std::shared_ptr<const Bitmap32> image;  // null: nothing to draw
  bool top_down = false;
};
// A DIB whose header and bits lie at the given places of a record, with its
// pixels counted against the player's allowance. Palette-indexed color tables
// (usage 1) and empty bitmaps give no image.
RecordImage DecodeRecordDib(GdiPlayer& player, ByteSpan record, std::uint64_t header_offset,
                            std::uint64_t header_size, std::uint64_t bits_offset,
                            std::uint64_t bits_size, std::uint32_t usage, DibAlpha alpha,
                            const DecodeLimits& limits);

// A DIB whose bits follow its header and palette, as WMF records carry it.
RecordImage DecodePackedRecordDib(GdiPlayer& player, ByteSpan dib, std::uint32_t usage,
                                  const DecodeLimits& limits);

// The source rectangle of a DIB blit in top-down pixels: bottom-up DIBs count
// their source rows from the bottom.
BoxD DibSource(const RecordImage& image, double x, double y, double w, double h, bool from_bottom);

}  // namespace lumetta
