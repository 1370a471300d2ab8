/*
 * Adds uniform random noise to a 24-bit picture, with either one draw per byte or one draw shared
 * by each pixel's three bytes. Noise splits the values over threads, and each part jumps a copy of
 * the program's generator ahead to its first value, so every value gets the same draw the
 * single-threaded order would give it. NoiseInLanes handles whole groups of kRandomLanes values
 * using side-by-side seeds, and NoiseOneByOne handles the rest.
 */
#include <cstdint>

#include "core/effects/filters/clamp_byte.h"
#include "core/effects/filters/filters.h"
#include "core/effects/filters/parallel_rows.h"
#include "core/effects/filters/random_lanes.h"
#include "core/error.h"
#include "core/image/vector_clones.h"

namespace lumetta {
namespace {

// Up to this amount a draw less half the amount, added to a byte, fits in 16 bits.
constexpr int kLaneAmountLimit = 32768;

// Moves `count` values, kChannels bytes each, by one draw per value in
// groups of kRandomLanes; returns how many values it moved (the rest is the
// caller's). Only for amounts up to kLaneAmountLimit.
template <int kChannels>
LUMETTA_INLINE_INTO_CLONES std::int64_t NoiseInLanes(std::uint8_t* __restrict bytes,
                                                     std::int64_t count,
                                                     const RandomGenerator& generator, int amount) {
  // Lane j starts at the seed for draw j of this part. Each pass of the loop below moves every
  // lane kRandomLanes draws on, so lane j always holds draw done + j.
  const RandomLanes lanes(generator, 1);
  std::uint32_t seed[kRandomLanes];
  for (int j = 0; j < kRandomLanes; ++j) seed[j] = lanes.seed[j];
  const std::uint16_t n = static_cast<std::uint16_t>(amount);
  // The draw lies in 0 .. amount - 1, so the noise spans -half .. amount - 1 - half; for amount 10
  // that is -5 .. 4.
  const std::int16_t half = static_cast<std::int16_t>(amount >> 1);

  std::int64_t done = 0;
  for (; done + kRandomLanes <= count; done += kRandomLanes) {
    std::int16_t noise[kRandomLanes];
    for (int j = 0; j < kRandomLanes; ++j) {
      noise[j] = static_cast<std::int16_t>(Draw16FromSeed(seed[j], n) - half);
      seed[j] = seed[j] * lanes.mul + lanes.add;
    }
    std::uint8_t* p = bytes + done * kChannels;
    if constexpr (kChannels == 1) {
      for (int j = 0; j < kRandomLanes; ++j) {
        // A byte plus its noise stays within int16 because amount is at most kLaneAmountLimit. The
        // clamp then keeps the result in 0 .. 255, so 2 + (-5) gives 0.
        const std::int16_t v = static_cast<std::int16_t>(p[j] + noise[j]);
        p[j] = static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
      }
    } else {
      std::int16_t spread[3 * kRandomLanes];
      for (int j = 0; j < kRandomLanes; ++j)
        spread[3 * j] = spread[3 * j + 1] = spread[3 * j + 2] = noise[j];
      for (int j = 0; j < 3 * kRandomLanes; ++j) {
        const std::int16_t v = static_cast<std::int16_t>(p[j] + spread[j]);
        p[j] = static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
      }
    }
  }
  return done;
}

LUMETTA_VECTOR_CLONES
std::int64_t ColorNoiseInLanes(std::uint8_t* bytes, std::int64_t count,
                               const RandomGenerator& generator, int amount) {
  return NoiseInLanes<1>(bytes, count, generator, amount);
}

LUMETTA_VECTOR_CLONES
std::int64_t MonoNoiseInLanes(std::uint8_t* bytes, std::int64_t count,
                              const RandomGenerator& generator, int amount) {
  return NoiseInLanes<3>(bytes, count, generator, amount);
}

void NoiseOneByOne(std::uint8_t* bytes, std::int64_t count, int channels, RandomGenerator generator,
                   int amount) {
  const int half = amount >> 1;
  for (std::int64_t i = 0; i < count; ++i) {
    const int n = generator.Next(amount) - half;
    for (int c = 0; c < channels; ++c, ++bytes) *bytes = ClampByte(*bytes + n);
  }
}

// `channels` bytes share each draw: 1 for ColorNoise, 3 for MonoNoise.
void Noise(Picture24& picture, int amount, int channels) {
  if (amount < 0) throw Error("The noise amount must not be negative.");
  if (picture.Empty()) return;
  // This is the number of draws: one per byte when channels is 1, one per pixel when channels is
  // 3.
  const std::int64_t count = picture.Width() * std::int64_t{picture.Height()} * 3 / channels;
  RandomGenerator& program = ProgramRandom();
  const RandomGenerator start = program;
  // Random(0) and Random(1) are always 0 and half of 0 or 1 is 0: no byte moves.
  if (amount > 1) {
    ParallelFor(Writes(picture), count, channels, [&](std::int64_t begin, std::int64_t end) {
      std::uint8_t* bytes = picture.Bits() + begin * channels;
      // Jumping ahead by begin values gives this part the draws it would get after the parts
      // before it, so the split changes no byte.
      const RandomGenerator generator = start.JumpedAhead(begin);
      std::int64_t done = 0;
      if (amount <= kLaneAmountLimit)
        done = channels == 1 ? ColorNoiseInLanes(bytes, end - begin, generator, amount)
                             : MonoNoiseInLanes(bytes, end - begin, generator, amount);
      // These are the values the lanes left over (fewer than kRandomLanes, or all of them above
      // the lane limit); they continue from draw done.
      NoiseOneByOne(bytes + done * channels, end - begin - done, channels,
                    generator.JumpedAhead(done), amount);
    });
  }
  // The generator is advanced by count draws even when no byte moved, so later users of the
  // program's generator see the same sequence whatever the amount.
  program = start.JumpedAhead(count);
}

}  // namespace

void ColorNoise(Picture24& picture, int amount) { Noise(picture, amount, 1); }

void MonoNoise(Picture24& picture, int amount) { Noise(picture, amount, 3); }

}  // namespace lumetta
