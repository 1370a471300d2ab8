#pragma once

#include "core/image/bitmap32.h"

namespace mkdata {

// A landscape drawn by code that looks enough like a photo for effects to
// show on it: sky with clouds and sun, mountains, a lake, a meadow with a
// path, a house, a tree, a fence and flowers, with fine grain.
lumetta::Bitmap32 DrawSamplePhoto(int width, int height);

}  // namespace mkdata
