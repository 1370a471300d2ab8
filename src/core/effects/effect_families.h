#pragma once

#include "core/effects/effect_host.h"
#include "core/image/color32.h"

namespace lumetta {

// The effect families of the catalog. Each records an "effect" undo
// snapshot before it changes pixels: of the effect target where it works on
// the effect target, of the main picture where it always works on the main
// picture, whatever is selected. A data file that cannot be read raises the
// loader's error after the snapshot, so Undo still restores the picture.

// Tints the effect target with `color` (stored into AllColor first) and
// brightens it by `amount`.
void ColorEffect(EffectHost& host, WinColor color, int amount);

// The main picture lit through light texture `thumbnail` (0..14): a copy
// brightened by Round(brightness * 1.7) shows where the texture is light.
void IlluminationEffect(EffectHost& host, int thumbnail, int brightness);

// The data file of light texture `thumbnail`, or nullptr outside 0..14.
const char* LightTextureName(int thumbnail);

// Thumbnails 0..11: spray, posterize, wave, color noise, mono noise, negative,
// one blur pass at 2, four blur passes at 3, sharpen 5 (all on the effect
// target); brighten 70, darken 70, contrast 70 (on the main picture).
// Other indexes do nothing.
void TraditionalEffect(EffectHost& host, int thumbnail);

// Thumbnails 0..8 of the main picture: fish-eye 1.3, 1.1, 0.7, 0.9; swirl 99,
// 50, 35; mosaic of 1/100 of the width; zigzag 20. Other indexes do nothing.
void DistortionEffect(EffectHost& host, int thumbnail);

// Thumbnails 0..11 of the main picture: displacement by plasma map 04 or 05;
// the tinted vignette; plasma overlays 4, 6, 1, 2, 3, 5, 7, 8, 9. Other
// indexes do nothing.
void ArtisticEffect(EffectHost& host, int thumbnail);

// Plasma texture n (1..9) laid over `picture`: each texture pixel weighs in
// by its own intensity, so bright plasma lights the picture and dark leaves it.
void PlasmaOverlay(EffectHost& host, Bitmap32& picture, int n);
// The data file of plasma texture n, or nullptr outside 1..9.
const char* PlasmaTextureName(int n);

// The main picture toned sepia, brightened by 150 and faded to black where the
// vignette mask "Masks/M12.png" is dark. AllColor becomes the sepia color.
void TintedVignette(EffectHost& host);

}  // namespace lumetta
