#pragma once

#include <string>

#include "core/io/metafile_scene.h"
#include "core/io/picture_decoders.h"

namespace lumetta {

// Reads the records of an enhanced metafile (EMF) or a Windows metafile (WMF,
// with its placeable header) and plays them into a scene for a renderer. The
// picture size is the file's frame at 96 pixels per inch. Damaged files raise
// lumetta::Error naming the file; records this program does not draw are skipped.
MetafileScene PlayEmf(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});
MetafileScene PlayWmf(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});

}  // namespace lumetta
