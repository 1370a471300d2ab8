// Our picture readers and writers beside the codec libraries' own use, on the
// same 24-megapixel photo-like picture, in one run:
//   JpegDecode/Lumetta  DecodeJpeg into a Bitmap32 (libjpeg-turbo straight to BGRA)
//   JpegDecode/Libjpeg  libjpeg-turbo decoding the same file to its default RGB rows
//   JpegEncode/...      quality 90 (full-resolution color), from a Bitmap32 / from RGB rows
//   PngDecode/...       DecodePng into a Bitmap32 / libpng reading plain RGB rows
//   PngEncode/...       EncodePng from a Bitmap32 / libpng writing plain RGB rows
//   TiffDecode/...      DecodeTiff (LZW, the horizontal predictor, as EncodeTiff
//                       writes) into a Bitmap32 / libtiff reading plain RGB rows
// Both sides allocate their output picture inside the timed loop, as a program
// does, through the same allocator (PixelBuffer): 96 MB for a Bitmap32, 72 MB
// for RGB rows. "faults" counts the pages faulted in an iteration; the
// Allocate line times making an empty Bitmap32 alone.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <png.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "core/io/picture_decoders.h"
#include "core/io/tiff_memory.h"

// clang-format off
#include <jpeglib.h>
// clang-format on

namespace lumetta {
namespace {

constexpr int kWidth = 6000, kHeight = 4000;  // 24 megapixels
constexpr int kJpegQuality = 90;

// Smooth light and shade, some sharper detail and a little sensor noise, so
// that the codecs work as they would on a photo rather than on flat color.
const Bitmap32& Photo() {
  static const Bitmap32 photo = [] {
    Bitmap32 b(kWidth, kHeight);
    std::vector<double> sx1(kWidth), sx2(kWidth), cy1(kHeight), cy2(kHeight);
    for (int x = 0; x < kWidth; ++x) sx1[x] = std::sin(x * 0.0021), sx2[x] = std::sin(x * 0.031);
    for (int y = 0; y < kHeight; ++y) cy1[y] = std::cos(y * 0.0017), cy2[y] = std::cos(y * 0.027);
    std::uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
      Color32* row = b.Row(y);
      for (int x = 0; x < kWidth; ++x) {
        noise = noise * 1664525u + 1013904223u;
        const int n = static_cast<int>(noise >> 28) - 8;
        const double broad = 70 * sx1[x] * cy1[y], detail = 25 * sx2[x] * cy2[y];
        auto channel = [&](double base, double a, double b2) {
          return static_cast<std::uint32_t>(
              std::clamp(base + a * broad + b2 * detail + n, 0.0, 255.0));
        };
        row[x] =
            MakeColor32(channel(140, 1.0, 0.8), channel(110, 0.7, 1.0), channel(90, -0.5, 0.6));
      }
    }
    return b;
  }();
  return photo;
}

std::vector<std::uint8_t> PhotoRgb() {
  const Bitmap32& p = Photo();
  std::vector<std::uint8_t> rgb(std::size_t{kWidth} * kHeight * 3);
  std::uint8_t* d = rgb.data();
  for (std::int64_t i = 0; i < p.PixelCount(); ++i, d += 3) {
    const Color32 c = p.Bits()[i];
    d[0] = RedOf(c), d[1] = GreenOf(c), d[2] = BlueOf(c);
  }
  return rgb;
}

const std::vector<std::uint8_t>& Rgb() {
  static const std::vector<std::uint8_t> rgb = PhotoRgb();
  return rgb;
}

const Bytes& JpegFile() {
  static const Bytes file = EncodeJpeg(Photo(), kJpegQuality);
  return file;
}

const Bytes& PngFile() {
  static const Bytes file = EncodePng(Photo());
  return file;
}

const Bytes& TiffFile() {
  static const Bytes file = EncodeTiff(Photo());
  return file;
}

long PageFaults() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// Megapixels a second, and page faults an iteration since `faults_before`.
void Report(benchmark::State& state, long faults_before) {
  state.counters["MP/s"] =
      benchmark::Counter(kWidth * kHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["faults"] =
      static_cast<double>(PageFaults() - faults_before) / static_cast<double>(state.iterations());
}

// --- libjpeg-turbo on its own ------------------------------------------------

PixelBuffer LibjpegDecode(const Bytes& file) {
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, file.data(), file.size());
  jpeg_read_header(&cinfo, TRUE);
  jpeg_start_decompress(&cinfo);
  const std::size_t stride = std::size_t{cinfo.output_width} * cinfo.output_components;
  PixelBuffer out(stride * cinfo.output_height);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW rows[16];
    const unsigned n = std::min(16u, cinfo.output_height - cinfo.output_scanline);
    for (unsigned i = 0; i < n; ++i) rows[i] = out.data() + (cinfo.output_scanline + i) * stride;
    jpeg_read_scanlines(&cinfo, rows, n);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return out;
}

Bytes LibjpegEncode(const std::vector<std::uint8_t>& rgb) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = kWidth;
  cinfo.image_height = kHeight;
  cinfo.in_color_space = JCS_RGB;
  cinfo.input_components = 3;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, kJpegQuality, TRUE);
  cinfo.comp_info[0].h_samp_factor = cinfo.comp_info[0].v_samp_factor = 1;  // as ours at 90
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW rows[16];
    const unsigned n = std::min(16u, cinfo.image_height - cinfo.next_scanline);
    for (unsigned i = 0; i < n; ++i) {
      rows[i] =
          const_cast<JSAMPLE*>(rgb.data() + std::size_t{cinfo.next_scanline + i} * kWidth * 3);
    }
    jpeg_write_scanlines(&cinfo, rows, n);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

// --- libpng on its own ---------------------------------------------------------

struct Reader {
  const Bytes* file;
  std::size_t pos;
};

PixelBuffer LibpngDecode(const Bytes& file) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Reader reader{&file, 0};
  png_set_read_fn(png, &reader, [](png_structp p, png_bytep out, png_size_t n) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(p));
    std::memcpy(out, r->file->data() + r->pos, n);
    r->pos += n;
  });
  png_read_info(png, info);
  const std::size_t stride = png_get_rowbytes(png, info);
  const png_uint_32 h = png_get_image_height(png, info);
  PixelBuffer out(stride * h);
  std::vector<png_bytep> rows(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = out.data() + y * stride;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return out;
}

Bytes LibpngEncode(const std::vector<std::uint8_t>& rgb) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Bytes out;
  out.reserve(std::size_t{kWidth} * kHeight);
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        auto* o = static_cast<Bytes*>(png_get_io_ptr(p));
        o->insert(o->end(), data, data + n);
      },
      [](png_structp) {});
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_bytep> rows(kHeight);
  for (int y = 0; y < kHeight; ++y)
    rows[y] = const_cast<png_bytep>(rgb.data() + static_cast<std::size_t>(y) * kWidth * 3);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// --- libtiff on its own --------------------------------------------------------

PixelBuffer LibtiffDecode(const Bytes& file) {
  TiffMemoryFile memory;
  memory.input = file;
  TiffHandle tiff = OpenTiffMemory(memory, "rm", 0);
  const std::size_t stride = static_cast<std::size_t>(TIFFScanlineSize64(tiff.get()));
  PixelBuffer out(stride * kHeight);
  for (int y = 0; y < kHeight; ++y)
    TIFFReadScanline(tiff.get(), out.data() + static_cast<std::size_t>(y) * stride,
                     static_cast<std::uint32_t>(y), 0);
  return out;
}

// --- The benchmarks ------------------------------------------------------------

void JpegDecode_Lumetta(benchmark::State& state) {
  const Bytes& file = JpegFile();
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(file, "photo.jpg"));
  Report(state, faults);
}

void JpegDecode_Libjpeg(benchmark::State& state) {
  const Bytes& file = JpegFile();
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(LibjpegDecode(file));
  Report(state, faults);
}

void JpegEncode_Lumetta(benchmark::State& state) {
  const Bitmap32& photo = Photo();
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeJpeg(photo, kJpegQuality));
  Report(state, faults);
}

void JpegEncode_Libjpeg(benchmark::State& state) {
  const std::vector<std::uint8_t>& rgb = Rgb();
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(LibjpegEncode(rgb));
  Report(state, faults);
}

void PngDecode_Lumetta(benchmark::State& state) {
  const Bytes& file = PngFile();
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(DecodePng(file, "photo.png"));
  Report(state, faults);
}

void PngDecode_Libpng(benchmark::State& state) {
  const Bytes& file = PngFile();
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(LibpngDecode(file));
  Report(state, faults);
}

void PngEncode_Lumetta(benchmark::State& state) {
  const Bitmap32& photo = Photo();
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(EncodePng(photo));
  Report(state, faults);
}

void PngEncode_Libpng(benchmark::State& state) {
  const std::vector<std::uint8_t>& rgb = Rgb();
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(LibpngEncode(rgb));
  Report(state, faults);
}

void TiffDecode_Lumetta(benchmark::State& state) {
  const Bytes& file = TiffFile();
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(DecodeTiff(file, "photo.tif"));
  Report(state, faults);
}

void TiffDecode_Libtiff(benchmark::State& state) {
  const Bytes& file = TiffFile();
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(LibtiffDecode(file));
  Report(state, faults);
}

void GifEncodeAuto_Lumetta(benchmark::State& state) {
  const Bitmap32& photo = Photo();
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeGif(photo, GifDepth::kAuto));
  Report(state, faults);
}

void Allocate_Bitmap32(benchmark::State& state) {
  const long faults = PageFaults();
  for (auto _ : state) benchmark::DoNotOptimize(Bitmap32(kWidth, kHeight));
  Report(state, faults);
}

// Each pair runs back to back, three times over, so that both sides see the
// same machine load; the medians are the figures to compare.
void Settings(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3)->DisplayAggregatesOnly(true);
}

BENCHMARK(JpegDecode_Lumetta)->Apply(Settings);
BENCHMARK(JpegDecode_Libjpeg)->Apply(Settings);
BENCHMARK(JpegEncode_Lumetta)->Apply(Settings);
BENCHMARK(JpegEncode_Libjpeg)->Apply(Settings);
BENCHMARK(PngDecode_Lumetta)->Apply(Settings);
BENCHMARK(PngDecode_Libpng)->Apply(Settings);
BENCHMARK(PngEncode_Lumetta)->Apply(Settings);
BENCHMARK(PngEncode_Libpng)->Apply(Settings);
BENCHMARK(TiffDecode_Lumetta)->Apply(Settings);
BENCHMARK(TiffDecode_Libtiff)->Apply(Settings);
BENCHMARK(GifEncodeAuto_Lumetta)->Apply(Settings);
BENCHMARK(Allocate_Bitmap32)->Apply(Settings);

}  // namespace
}  // namespace lumetta

BENCHMARK_MAIN();
