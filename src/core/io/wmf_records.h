#pragma once

#include "core/io/gdi_player.h"

namespace lumetta {

// Plays one WMF record (its 6-byte head included in `record`) on the player.
void PlayWmfRecord(GdiPlayer& player, std::uint16_t function, ByteSpan record,
                   const DecodeLimits& limits);

// The records that make objects, write text and copy bitmaps (wmf_objects.cpp);
// false when `function` is none of them.
bool PlayWmfObjectRecord(GdiPlayer& player, std::uint16_t function, ByteSpan record,
                         const DecodeLimits& limits);

}  // namespace lumetta
