#pragma once

#include <cstdint>
#include <vector>

#include "core/io/picture_decoders.h"

namespace lumetta {

// A baseline JPEG encoded on its own from a band of whole MCU rows of a
// picture, with a restart marker after every MCU row.
struct JpegStrip {
  ByteSpan bytes;
  int mcu_rows;
};

// Joins strips encoded with the same settings, top to bottom, into one JPEG
// of `height` rows: the first strip's headers, then every strip's
// entropy-coded data, restart markers numbered on across the joins. A
// restart resets what the decoder carries from block to block, so the whole
// decodes exactly as the strips do. Throws Error when a strip is not such a
// file.
Bytes JoinJpegStrips(const std::vector<JpegStrip>& strips, int height);

}  // namespace lumetta
