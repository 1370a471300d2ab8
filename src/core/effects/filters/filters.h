#pragma once

#include "core/image/picture24.h"

// The pixel routines the effects are built from. What every one of them assumes:
//
// - Pictures come first, parameters after. A routine writes into its first
//   picture in place unless it names a destination; a destination is sized
//   like the source where the routine says so, and the source of a routine
//   with a destination may be the destination itself.
// - An empty picture (no pixels) is left alone, and no random draw is made.
// - The arithmetic is the effects' own and is followed exactly: channel
//   results are clamped to 0..255 (ClampByte), Round takes halves to even,
//   Trunc goes towards zero, single precision where a routine says single,
//   pixels already written are read back where a routine works in place.
// - Random draws come from ProgramRandom() in the order each routine states;
//   afterwards the generator stands where that order leaves it.
// - Work may be split over FilterThreads() threads; the result, and the state
//   of the generator, are bit for bit those of one thread. A picture shared
//   with a snapshot is copied before the split, on the calling thread.
// - A parameter a routine cannot work with throws lumetta::Error and leaves
//   every picture as it was.

namespace lumetta {

// Tone and noise (one pass over every byte).

// Each byte, in memory order (blue, green, red of each pixel, pixels left to
// right, rows top down) draws Random(amount) and moves by it less amount / 2.
void ColorNoise(Picture24& picture, int amount);
// One draw per pixel moves its three channels together.
void MonoNoise(Picture24& picture, int amount);
// Every byte becomes 255 minus itself.
void Invert(Picture24& picture);
// dst := step * Round(src / step) per channel, at most 255; dst takes src's
// size. Throws for a step below 1.
void Posterize(const Picture24& source, Picture24& destination, int step);

// Neighbourhood routines.

// Each channel becomes the mean (shr 2) of the four pixels d rows and d
// columns away (mirrored at the far edges), reading pixels already blurred.
// distance <= 0 does nothing.
void Blur(Picture24& picture, int distance);
// Blur at distance 3, count + 1 times.
void RepeatBlur(Picture24& picture, int count);
// The same passes on a plane of one byte a pixel, rows packed: a gray
// picture's one channel, blurred exactly as RepeatBlur blurs each channel.
void RepeatBlurGray(std::uint8_t* plane, int width, int height, int count);
// Column by column, each pixel takes the current color of a random pixel at
// most radius - 1 away; three draws per pixel.
void Spray(Picture24& picture, int radius);
// Every block of block x block pixels, from the top-left corner, takes the
// color of its top-left pixel. block <= 1 does nothing.
void Mosaic(Picture24& picture, int block);

// Distortions. FishEye and Swirl sample the source with the wrapped bilinear
// sample (wrapped_sample.h) and compute in single precision.

// destination keeps its own size; strength k sets the radius k * its width at
// which the magnification runs to infinity.
void FishEye(const Picture24& source, Picture24& destination, double strength);
// The angle of (dx, dy), in (-pi/2, 3pi/2).
float PolarAngle(float dx, float dy);
// Each point turns by pi/2 - r / rate around the centre; destination takes
// source's size. Throws for a rate below 1.
void Swirl(const Picture24& source, Picture24& destination, int rate);
// Rows move up and down by a sine of the column; throws for an amplitude below 1.
void Wave(Picture24& picture, int amplitude);
// Rows move down by a triangle wave of the column, of height
// min(height / 2, amount); throws when that height is below 1.
void Zigzag(Picture24& picture, int amount);
// destination(x, y) := source(x + tx, y + ty) where the offset is chosen by
// the map's blue byte at (x, y); divisor and radius are raised to 10 and 5 at
// least. Pixels whose source lies outside are left as they were. All three
// pictures must be of one size.
void DisplaceByMap(const Picture24& source, const Picture24& map, Picture24& destination,
                   double divisor, double radius);

// Sharpening with a 3 x 3 cross in 16.16 fixed point: D = a * c - (a - 1) * mean.
// destination takes source's size; throws "Bitmap must be at least 3x3" below that.
void SharpenPicture(const Picture24& source, Picture24& destination, float strength);

}  // namespace lumetta
