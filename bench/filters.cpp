// Milliseconds of the pixel filters on a 24-megapixel photo-like picture,
// beside a memcpy of the same bytes for scale. `--write-photo=PATH` writes
// the picture as a binary PPM instead, so that other tools can be timed on
// the same pixels (bench/compare_filters.sh).
#include "core/effects/filters/filters.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/adjust/color_balance.h"
#include "core/composition/fills.h"
#include "core/composition/gradient_patterns.h"
#include "core/composition/quad_warp.h"
#include "core/decoration/masks.h"
#include "core/decoration/relief.h"
#include "core/decoration/shadow_glow.h"
#include "core/effects/filters/parallel_rows.h"
#include "core/geometry/free_rotation.h"
#include "core/geometry/resample.h"
#include "core/image/picture24.h"
#include "core/print/print_layout.h"

namespace {

using namespace lumetta;

constexpr int kWidth = 6000, kHeight = 4000;

// Smooth light and colour with edges and fine grain, like a photo: flat
// noise or flat colour would flatter some routines and punish others. The
// waves are built from per-row and per-column tables so that making the
// picture takes a fraction of a second.
Picture24 MakePhoto() {
  Picture24 p(kWidth, kHeight);
  std::vector<double> sin7u(kWidth), cos7u(kWidth), sin2u(kWidth), cos2u(kWidth);
  for (int x = 0; x < kWidth; ++x) {
    const double u = double(x) / kWidth;
    sin7u[x] = std::sin(7 * u), cos7u[x] = std::cos(7 * u);
    sin2u[x] = std::sin(2 * u), cos2u[x] = std::cos(2 * u);
  }
  std::uint32_t grain = 2463534242u;
  for (int y = 0; y < kHeight; ++y) {
    const double v = double(y) / kHeight;
    const double sin3v = std::sin(3 * v), cos3v = std::cos(3 * v);
    const double sin5v = std::sin(5 * v), cos5v = std::cos(5 * v);
    std::uint8_t* row = p.Row(y);
    for (int x = 0; x < kWidth; ++x) {
      const double u = double(x) / kWidth;
      const bool disc = (u - 0.6) * (u - 0.6) + (v - 0.4) * (v - 0.4) < 0.04;
      const double blue = 150 + 90 * (sin7u[x] * cos3v + cos7u[x] * sin3v);
      const double green = 110 + 80 * (cos5v * cos2u[x] + sin5v * sin2u[x]) * (disc ? 0.4 : 1);
      const double red = disc ? 220 - 60 * v : 90 + 100 * u * v;
      grain ^= grain << 13, grain ^= grain >> 17, grain ^= grain << 5;
      const double n = int(grain % 17) - 8;
      auto put = [&](int c, double value) {
        row[3 * x + c] = static_cast<std::uint8_t>(std::fmin(255, std::fmax(0, value + n)));
      };
      put(0, blue), put(1, green), put(2, red);
    }
  }
  return p;
}

// A smooth map, as the plasma textures are.
const Picture24& Map() {
  static const Picture24 map = [] {
    Picture24 m(kWidth, kHeight);
    std::vector<double> sin_x(kWidth), cos_x(kWidth);
    for (int x = 0; x < kWidth; ++x) sin_x[x] = std::sin(x * 0.003), cos_x[x] = std::cos(x * 0.003);
    for (int y = 0; y < kHeight; ++y) {
      const double sin_y = std::sin(y * 0.005), cos_y = std::cos(y * 0.005);
      for (int x = 0; x < kWidth; ++x)
        m.Row(y)[3 * x] =
            static_cast<std::uint8_t>(128 + 127 * (sin_x[x] * cos_y + cos_x[x] * sin_y));
    }
    return m;
  }();
  return map;
}

const Picture24& Photo() {
  static const Picture24 photo = MakePhoto();
  return photo;
}

bool WritePpm(const Picture24& p, const char* path) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", p.Width(), p.Height());
  std::string row(static_cast<std::size_t>(p.Stride()), '\0');
  for (int y = 0; y < p.Height(); ++y) {
    const std::uint8_t* bgr = p.Row(y);
    for (int x = 0; x < p.Width(); ++x) {
      row[3 * x] = static_cast<char>(bgr[3 * x + 2]);
      row[3 * x + 1] = static_cast<char>(bgr[3 * x + 1]);
      row[3 * x + 2] = static_cast<char>(bgr[3 * x]);
    }
    std::fwrite(row.data(), 1, row.size(), f);
  }
  return std::fclose(f) == 0;
}

void Report(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * std::int64_t{kWidth} * kHeight);
  state.counters["threads"] = FilterThreads();
}

template <typename Routine>
void InPlace(benchmark::State& state, Routine routine) {
  Picture24 p = Photo();
  for (auto _ : state) {
    routine(p);
    benchmark::ClobberMemory();
  }
  Report(state);
}

template <typename Routine>
void ToDestination(benchmark::State& state, Routine routine) {
  const Picture24& src = Photo();
  Picture24 dst(kWidth, kHeight);
  for (auto _ : state) {
    routine(src, dst);
    benchmark::ClobberMemory();
  }
  Report(state);
}

void BM_Memcpy(benchmark::State& state) {
  const Picture24& src = Photo();
  Picture24 dst(kWidth, kHeight);
  for (auto _ : state) {
    std::memcpy(dst.Bits(), src.Bits(), static_cast<std::size_t>(src.Stride() * kHeight));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t{kWidth} * kHeight);
  state.counters["threads"] = 1;
}

void BM_Invert(benchmark::State& s) {
  InPlace(s, [](Picture24& p) { Invert(p); });
}
void BM_Posterize(benchmark::State& s) {
  ToDestination(s, [](const Picture24& a, Picture24& b) { Posterize(a, b, 53); });
}
void BM_ColorNoise(benchmark::State& s) {
  InPlace(s, [](Picture24& p) { ColorNoise(p, 50); });
}
void BM_MonoNoise(benchmark::State& s) {
  InPlace(s, [](Picture24& p) { MonoNoise(p, 60); });
}
void BM_Mosaic(benchmark::State& s) {
  InPlace(s, [](Picture24& p) { Mosaic(p, 60); });
}
void BM_Blur(benchmark::State& s) {
  InPlace(s, [](Picture24& p) { Blur(p, 2); });
}
void BM_RepeatBlur(benchmark::State& s) {
  InPlace(s, [](Picture24& p) { RepeatBlur(p, 3); });
}
void BM_Spray(benchmark::State& s) {
  InPlace(s, [](Picture24& p) { Spray(p, 15); });
}
void BM_FishEye(benchmark::State& s) {
  ToDestination(s, [](const Picture24& a, Picture24& b) { FishEye(a, b, 1.3); });
}
void BM_Swirl(benchmark::State& s) {
  ToDestination(s, [](const Picture24& a, Picture24& b) { Swirl(a, b, 99); });
}
void BM_Wave(benchmark::State& s) {
  InPlace(s, [](Picture24& p) { Wave(p, 10); });
}
void BM_Zigzag(benchmark::State& s) {
  InPlace(s, [](Picture24& p) { Zigzag(p, 20); });
}
void BM_DisplaceByMap(benchmark::State& s) {
  Map();
  ToDestination(s, [](const Picture24& a, Picture24& b) { DisplaceByMap(a, Map(), b, 1.2, 0.3); });
}
void BM_SharpenPicture(benchmark::State& s) {
  ToDestination(s, [](const Picture24& a, Picture24& b) { SharpenPicture(a, b, 5); });
}

// The geometry and tone routines work on 32-bit pictures: the same photo,
// opaque.
const Bitmap32& PhotoBitmap() {
  static const Bitmap32 photo = [] {
    const Picture24& p = Photo();
    Bitmap32 b(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      const std::uint8_t* in = p.Row(y);
      Color32* out = b.Row(y);
      for (int x = 0; x < kWidth; ++x, in += 3) out[x] = MakeColor32(in[2], in[1], in[0]);
    }
    return b;
  }();
  return photo;
}

// Halving, as vips resize 0.5 and magick -resize 50% do.
void Resample(benchmark::State& state, ResampleFilter filter) {
  const Bitmap32& src = PhotoBitmap();
  for (auto _ : state) {
    Bitmap32 half = lumetta::Resample(src, kWidth / 2, kHeight / 2, filter);
    benchmark::DoNotOptimize(half.Bits());
  }
  Report(state);
}
void BM_ResampleNearest(benchmark::State& s) { Resample(s, ResampleFilter::kNearest); }
void BM_ResampleBilinear(benchmark::State& s) { Resample(s, ResampleFilter::kBilinear); }
void BM_ResampleSpline(benchmark::State& s) { Resample(s, ResampleFilter::kSpline); }

// 45 degrees about the centre into the turned size, as the rotation dialog
// turns the colors (the alpha mask costs the same once more).
void BM_Rotate45(benchmark::State& state) {
  const Bitmap32& src = PhotoBitmap();
  const TurnedSize size = TurnedSizeOf(kWidth, kHeight, 45);
  const Matrix3 map = Matrix3::Translation(size.width / 2, size.height / 2) *
                      Matrix3::Rotation(3.14159265358979 / 4) *
                      Matrix3::Translation(-kWidth / 2.0, -kHeight / 2.0);
  Bitmap32 dst(static_cast<int>(size.width + 0.5f), static_cast<int>(size.height + 0.5f));
  for (auto _ : state) {
    dst.Clear(kOpaqueBlack);
    TransformBitmap(src, dst, map, TransformSampling::kBilinear);
    benchmark::ClobberMemory();
  }
  Report(state);
}

// The composition's first template over the whole photo, its copy with the
// transparent ring and the transparent white canvas included.
void BM_PerspectiveTemplate(benchmark::State& state) {
  const Bitmap32& src = PhotoBitmap();
  for (auto _ : state) {
    Bitmap32 composed = PerspectiveComposed(src, 0);
    benchmark::DoNotOptimize(composed.Bits());
  }
  Report(state);
}

void BM_ColorBalance(benchmark::State& state) {
  Bitmap32 b = PhotoBitmap();
  for (auto _ : state) {
    AdjustColorBalance(b, 20, -10, 5, BalanceMode::kQuality);
    benchmark::ClobberMemory();
  }
  Report(state);
}

// A soft round mask as the decoration folders hold: white in the middle,
// fading to black at the edges, small beside the picture it is stretched over.
const Bitmap32& RoundMask() {
  static const Bitmap32 mask = [] {
    constexpr int kSide = 512;
    Bitmap32 m(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const double dx = (x - kSide / 2.0) / (kSide / 2.0), dy = (y - kSide / 2.0) / (kSide / 2.0);
        const int v = static_cast<int>(255 * std::fmax(0, 1 - std::sqrt(dx * dx + dy * dy)));
        m.Row(y)[x] = MakeColor32(v, v, v);
      }
    return m;
  }();
  return mask;
}

// The decoration routines change their picture in place or grow it, so each
// run starts from a fresh copy of the photo; the copy is timed apart in
// BM_CopyBitmap and stays small beside them.
template <typename Routine>
void OnCopy(benchmark::State& state, Routine routine) {
  for (auto _ : state) {
    Bitmap32 b = PhotoBitmap();
    routine(b);
    benchmark::DoNotOptimize(b.Bits());
  }
  Report(state);
}
void BM_CopyBitmap(benchmark::State& s) {
  OnCopy(s, [](Bitmap32&) {});
}
// The tab's defaults: a band 2% of the width, depth 50.
void BM_ButtonEffect(benchmark::State& s) {
  OnCopy(s, [](Bitmap32& b) { ApplyButtonEffect(b, 2, 50, false); });
}
// The shadow dialog's defaults: size 8, blur 15.
void BM_DropShadow(benchmark::State& s) {
  OnCopy(s, [](Bitmap32& b) { AddDropShadow(b, 8, 15); });
}
// The glow dialog's default size, 15%.
void BM_Glow(benchmark::State& s) {
  OnCopy(s, [](Bitmap32& b) { AddGlow(b, MakeColor32(255, 255, 255), 15, RoundMask()); });
}
void BM_MaskAlpha(benchmark::State& s) {
  OnCopy(s, [](Bitmap32& b) { SetAlphaFromMask(b, RoundMask(), StretchFilter::sfLinear); });
}

// The photo printed "Fit to page" on a landscape A4 sheet at 576 dots per
// inch (6736 x 4760): stretched to 6536 x 4357 onto paper white.
void BM_PrintPiece(benchmark::State& state) {
  const Bitmap32& composite = PhotoBitmap();
  const FloatRect fitted{100, 100, 6636, 100 + 6536 / 1.5f};
  for (auto _ : state) {
    PrintPiece piece = MakePrintPiece(composite, fitted, {6736, 4760});
    benchmark::DoNotOptimize(piece.picture.Bits());
  }
  Report(state);
  state.counters["threads"] = 1;  // a print job runs once, on one thread
}

// The fills of borders and backgrounds, on one thread: one color a row, one
// row for all.
void BM_GradientDown(benchmark::State& s) {
  InPlace(s, [](Picture24& p) { GradientDown(0x8000FF, 0xE35400, p); });
  s.counters["threads"] = 1;
}
void BM_FillHorizontalGradient(benchmark::State& s) {
  InPlace(s, [](Picture24& p) { FillHorizontalGradient(0x8000FF, 0xE35400, p); });
  s.counters["threads"] = 1;
}
// A 256 x 256 texture at its own size over the whole picture.
void BM_TileBitmapOver(benchmark::State& state) {
  Bitmap32 tile(256, 256);
  PhotoBitmap().StretchOnto(tile, tile.BoundsRect(), Rect{0, 0, 256, 256});
  Bitmap32 dst(kWidth, kHeight);
  for (auto _ : state) {
    TileBitmapOver(tile, dst);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t{kWidth} * kHeight);
  state.counters["threads"] = 1;
}

// The composition's gradient painter: "Radial - Central", its 362 x 362
// pattern stretched bilinearly over the whole picture.
void BM_PaintGradient(benchmark::State& state) {
  Bitmap32 picture(kWidth, kHeight);
  for (auto _ : state) {
    PaintGradient(picture, 1, 0x8000FF, 0xE35400);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t{kWidth} * kHeight);
  state.counters["threads"] = 1;
}

#define FILTER_BENCHMARK(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->UseRealTime()
FILTER_BENCHMARK(BM_Memcpy);
FILTER_BENCHMARK(BM_Invert);
FILTER_BENCHMARK(BM_Posterize);
FILTER_BENCHMARK(BM_ColorNoise);
FILTER_BENCHMARK(BM_MonoNoise);
FILTER_BENCHMARK(BM_Mosaic);
FILTER_BENCHMARK(BM_Blur);
FILTER_BENCHMARK(BM_RepeatBlur);
FILTER_BENCHMARK(BM_Spray);
FILTER_BENCHMARK(BM_FishEye);
FILTER_BENCHMARK(BM_Swirl);
FILTER_BENCHMARK(BM_Wave);
FILTER_BENCHMARK(BM_Zigzag);
FILTER_BENCHMARK(BM_DisplaceByMap);
FILTER_BENCHMARK(BM_SharpenPicture);
FILTER_BENCHMARK(BM_ResampleNearest);
FILTER_BENCHMARK(BM_ResampleBilinear);
FILTER_BENCHMARK(BM_ResampleSpline);
FILTER_BENCHMARK(BM_Rotate45);
FILTER_BENCHMARK(BM_PerspectiveTemplate);
FILTER_BENCHMARK(BM_ColorBalance);
FILTER_BENCHMARK(BM_CopyBitmap);
FILTER_BENCHMARK(BM_ButtonEffect);
FILTER_BENCHMARK(BM_DropShadow);
FILTER_BENCHMARK(BM_Glow);
FILTER_BENCHMARK(BM_MaskAlpha);
FILTER_BENCHMARK(BM_PrintPiece);
FILTER_BENCHMARK(BM_GradientDown);
FILTER_BENCHMARK(BM_FillHorizontalGradient);
FILTER_BENCHMARK(BM_TileBitmapOver);
FILTER_BENCHMARK(BM_PaintGradient);

}  // namespace

int main(int argc, char** argv) {
  const std::string write_flag = "--write-photo=";
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], write_flag.c_str(), write_flag.size()) == 0)
      return WritePpm(Photo(), argv[i] + write_flag.size()) ? 0 : 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
