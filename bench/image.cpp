// Megapixels per second of the Bitmap32 operations on a 24-megapixel picture,
// beside a memcpy of the same bytes for scale.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/image/bitmap_ops.h"
#include "core/image/picture24.h"

namespace {

using lumetta::Bitmap32;
using lumetta::Picture24;

// The 6000 x 4000 size gives 24 million pixels, and Report counts that many items in every
// benchmark below.
constexpr int kWidth = 6000, kHeight = 4000;

const Bitmap32& Photo() {
  // Built once, on the first call. Each 32-bit pixel takes the next state of a linear congruential
  // generator, so all four bytes, alpha included, vary from pixel to pixel and no path meets flat
  // runs.
  static const Bitmap32 photo = [] {
    Bitmap32 b(kWidth, kHeight);
    std::uint32_t s = 12345;
    for (std::int64_t i = 0; i < b.PixelCount(); ++i) {
      s = s * 1664525u + 1013904223u;
      b.Bits()[i] = s;
    }
    return b;
  }();
  return photo;
}

// Items are always the full source pixel count, even where the output is smaller. Bytes come from
// the caller, so a benchmark can count what it actually writes.
void Report(benchmark::State& state, std::int64_t bytes) {
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
  state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_MemcpyOfPicture(benchmark::State& state) {
  const Bitmap32& src = Photo();
  // The destination is allocated before the loop, so only the copy itself is timed.
  Bitmap32 dst(kWidth, kHeight);
  for (auto _ : state) {
    std::memcpy(dst.Bits(), src.Bits(), static_cast<std::size_t>(src.PixelCount()) * 4);
    benchmark::ClobberMemory();
  }
  Report(state, src.PixelCount() * 4);
}
BENCHMARK(BM_MemcpyOfPicture)->Unit(benchmark::kMillisecond);

void BM_CopyBitmap(benchmark::State& state) {
  const Bitmap32& src = Photo();
  Bitmap32 dst(kWidth, kHeight);
  for (auto _ : state) {
    // Copy assignment into a destination of the same size, to set beside the bare memcpy above.
    dst = src;
    benchmark::ClobberMemory();
  }
  Report(state, src.PixelCount() * 4);
}
BENCHMARK(BM_CopyBitmap)->Unit(benchmark::kMillisecond);

void BM_DrawOntoOpaque(benchmark::State& state) {
  const Bitmap32& src = Photo();
  Bitmap32 dst(kWidth, kHeight);
  for (auto _ : state) src.DrawOnto(dst, 0, 0);
  Report(state, src.PixelCount() * 4);
}
BENCHMARK(BM_DrawOntoOpaque)->Unit(benchmark::kMillisecond);

void BM_DrawOntoBlend(benchmark::State& state) {
  // A copy, so changing its draw settings leaves the shared photo unchanged for the other
  // benchmarks.
  Bitmap32 src = Photo();
  src.draw_mode = lumetta::DrawMode::dmBlend;
  src.master_alpha = 200;
  Bitmap32 dst(kWidth, kHeight);
  // A uniform background under the blend at master alpha 200.
  dst.Clear(0xFF336699);
  for (auto _ : state) src.DrawOnto(dst, 0, 0);
  Report(state, src.PixelCount() * 4);
}
BENCHMARK(BM_DrawOntoBlend)->Unit(benchmark::kMillisecond);

void BM_StretchOnto(benchmark::State& state) {
  Bitmap32 src = Photo();
  // Arg 0 times nearest and Arg 1 times linear.
  src.stretch_filter =
      state.range(0) ? lumetta::StretchFilter::sfLinear : lumetta::StretchFilter::sfNearest;
  Bitmap32 dst(kWidth / 2, kHeight / 2);
  for (auto _ : state) src.StretchOnto(dst, dst.BoundsRect());
  state.SetLabel(state.range(0) ? "linear, to half size" : "nearest, to half size");
  // Bytes are the half-size destination's, a quarter of the source's.
  Report(state, dst.PixelCount() * 4);
}
BENCHMARK(BM_StretchOnto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Helpers(benchmark::State& state) {
  const Bitmap32& src = Photo();
  Bitmap32 dst(kWidth, kHeight);
  for (auto _ : state) {
    // The range comes from DenseRange(0, 2) and also indexes names below, so a new case needs a
    // name and a wider range.
    switch (state.range(0)) {
      case 0:
        lumetta::InvertColor(dst, src);
        break;
      case 1:
        lumetta::SetAlphaFromIntensity(dst, src);
        break;
      case 2:
        lumetta::GrayFromIntensity(dst, src);
        break;
    }
  }
  const char* names[] = {"InvertColor", "SetAlphaFromIntensity", "GrayFromIntensity"};
  state.SetLabel(names[state.range(0)]);
  Report(state, src.PixelCount() * 4);
}
BENCHMARK(BM_Helpers)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ToPicture24(benchmark::State& state) {
  const Bitmap32& src = Photo();
  Picture24 dst(kWidth, kHeight);
  for (auto _ : state) lumetta::ToPicture24(src, dst);
  Report(state, src.PixelCount() * 4);
}
BENCHMARK(BM_ToPicture24)->Unit(benchmark::kMillisecond);

void BM_FromPicture24(benchmark::State& state) {
  // Converted once, before timing, so the loop times only the conversion back.
  const Picture24 src = lumetta::ToPicture24(Photo());
  Bitmap32 dst(kWidth, kHeight);
  for (auto _ : state) lumetta::FromPicture24(src, dst);
  Report(state, dst.PixelCount() * 4);
}
BENCHMARK(BM_FromPicture24)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
