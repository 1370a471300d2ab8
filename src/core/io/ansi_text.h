#pragma once

#include <string>

#include "core/io/picture_decoders.h"

namespace lumetta {

// 8-bit text of a metafile, read in the code page its font's character set
// names: Windows-1251 for the Cyrillic set (204), Windows-1252 for the rest.
std::u16string DecodeAnsiText(ByteSpan bytes, int charset);

}  // namespace lumetta
