/*
 * Each key picks one pixel filter with fixed settings and runs it as a 24-bit round trip on the
 * effect target, so a selected layer keeps its alpha. Keys are matched exactly, in order; a key
 * that matches none reaches UnknownKey, which throws before any round trip starts.
 */
#include "core/effects/keyed_effects.h"

#include <string>

#include "core/effects/filters/filters.h"
#include "core/effects/round_trip.h"
#include "core/effects/tint.h"
#include "core/error.h"

namespace lumetta {
namespace {

// The traditional family's fixed settings.
constexpr int kSprayRadius = 15;
constexpr int kPosterizeStep = 53;
constexpr int kWaveAmplitude = 10;

constexpr int kColorNoise = 50;
constexpr int kMonoNoise = 60;

// This never returns. For family "tone" and key "x" the message reads: There is no tone effect
// "x".
[[noreturn]] void UnknownKey(std::string_view family, std::string_view key) {
  throw Error("There is no " + std::string(family) + " effect \"" + std::string(key) + "\".");
}

}  // namespace

void ToneEffect(EffectHost& host, std::string_view key) {
  if (key == "color") {
    RoundTrip24(host, [](Picture24& p) { ColorNoise(p, kColorNoise); });
  } else if (key == "mona") {
    RoundTrip24(host, [](Picture24& p) { MonoNoise(p, kMonoNoise); });
  } else if (key == "mod") {
    // The color is read before the round trip and captured by value, so the routine tints with the
    // color the host held at this call.
    const WinColor color = host.AllColor();
    RoundTrip24(host, [color](Picture24& p) { Tint(p, color); });
  } else {
    UnknownKey("tone", key);
  }
}

void NamedEffect(EffectHost& host, std::string_view key) {
  if (key == "spray") {
    RoundTrip24(host, [](Picture24& p) { Spray(p, kSprayRadius); });
  } else if (key == "post") {
    // Posterize may write over its own source: no second picture is needed.
    RoundTrip24(host, [](Picture24& p) { Posterize(p, p, kPosterizeStep); });
  } else if (key == "wave") {
    RoundTrip24(host, [](Picture24& p) { Wave(p, kWaveAmplitude); });
  } else if (key == "invert") {
    RoundTrip24(host, [](Picture24& p) { Invert(p); });
  } else {
    UnknownKey("named", key);
  }
}

}  // namespace lumetta
