#pragma once

#include "core/io/gdi_player.h"

namespace lumetta {

// Plays one EMF record (its 8-byte head included in `record`) on the player.
void PlayEmfRecord(GdiPlayer& player, std::uint32_t type, ByteSpan record,
                   const DecodeLimits& limits);

// The records that make objects, write text and copy bitmaps (emf_objects.cpp);
// false when `type` is none of them.
bool PlayEmfObjectRecord(GdiPlayer& player, std::uint32_t type, ByteSpan record,
                         const DecodeLimits& limits);

}  // namespace lumetta
