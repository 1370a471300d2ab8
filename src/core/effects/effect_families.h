#pragma once

#include "core/effects/effect_host.h"
#include "core/image/color32.h"

namespace lumetta {

// The effect families the catalog's tables are composed from. None records
// an undo snapshot: the catalog records the one its table names first. A data
// file that cannot be read raises the loader's error.

// Tints the effect target with `color` (stored into AllColor first) and
// brightens it by `amount`.
void ColorEffect(EffectHost& host, WinColor color, int amount);

// The main picture lit through light texture `texture` (0..14): a copy
// brightened by Round(brightness * 1.7) shows where the texture is light.
// Other indexes do nothing.
void IlluminationEffect(EffectHost& host, int texture, int brightness);
// The data file of light texture `texture`, or nullptr outside 0..14.
const char* LightTextureName(int texture);

// The distortions of the main picture, which comes back opaque; a routine
// that stops with an error leaves it as it was.
void FishEyeEffect(EffectHost& host, double strength);
void SwirlEffect(EffectHost& host, int rate);
// Blocks of Round(width / 100) pixels.
void MosaicEffect(EffectHost& host);
void ZigzagEffect(EffectHost& host, int amount);

// The main picture displaced by the blue channel of the map `map_name`
// (relative to the data folder), stretched to its size.
void DisplaceByPlasma(EffectHost& host, const char* map_name);

// Plasma texture n (1..9) laid over `picture`: each texture pixel weighs in
// by its own intensity, so bright plasma lights the picture and dark leaves it.
void PlasmaOverlay(EffectHost& host, Bitmap32& picture, int n);
// The data file of plasma texture n, or nullptr outside 1..9.
const char* PlasmaTextureName(int n);

// The main picture toned sepia, brightened by 150 and faded to black where the
// vignette mask "Masks/M12.png" is dark. AllColor becomes the sepia color.
void TintedVignette(EffectHost& host);

}  // namespace lumetta
