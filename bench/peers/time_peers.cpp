// Times libvips and ImageMagick on the operations that stand beside the pixel
// filters, inside one process: the picture is read into memory once, so no
// file reading, writing or start-up is counted. A vips pipeline is evaluated
// into one output buffer kept from run to run, as ours write into pictures
// that already exist; an ImageMagick operation always makes a new picture, so
// the time of a bare clone (allocating and filling a picture of the same
// size) is taken off, which favours it a little. Built and run by bench/compare_filters.sh,
// never by the project's build.
//
//   time_peers PHOTO.ppm RUNS [OPERATION...]
//
// prints, for each operation, "name milliseconds threads": the fastest of
// RUNS runs, at the library's default thread count.
#include <Magick++.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include <vips/vips8>

namespace {

using Clock = std::chrono::steady_clock;

double FastestMs(int runs, const std::function<void()>& run) {
  run();  // warm-up: first-touch page faults and lazy set-up
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    run();
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return best;
}

// The output picture, kept from run to run as ours are, so that neither side
// pays for fresh pages.
std::vector<unsigned char> output;

int CopyOut(VipsRegion* region, VipsRect* area, void*) {
  VipsImage* image = region->im;
  const std::size_t line = VIPS_IMAGE_SIZEOF_LINE(image);
  const std::size_t pel = VIPS_IMAGE_SIZEOF_PEL(image);
  for (int y = area->top; y < VIPS_RECT_BOTTOM(area); ++y)
    std::memcpy(output.data() + y * line + area->left * pel,
                VIPS_REGION_ADDR(region, area->left, y), area->width * pel);
  return 0;
}

void Evaluate(const vips::VImage& image) {
  output.resize(VIPS_IMAGE_SIZEOF_IMAGE(image.get_image()));
  if (vips_sink_disc(image.get_image(), CopyOut, nullptr)) vips_error_exit(nullptr);
}

struct Peers {
  explicit Peers(const char* path) {
    photo = vips::VImage::new_from_file(path).copy_memory();
    magick.read(path);
    // Posterize with step 53 as a table: 53 * rint(i / 53), clipped to a byte.
    lut = vips::VImage::identity().linear(1.0 / 53, 0).rint().linear(53, 0).cast(VIPS_FORMAT_UCHAR);
    // The mean of the four pixels two rows and two columns away.
    blur_mask = vips::VImage::new_matrixv(5, 5, 1., 0., 0., 0., 1., 0., 0., 0., 0., 0., 0., 0., 0.,
                                          0., 0., 0., 0., 0., 0., 0., 1., 0., 0., 0., 1.);
    blur_mask.set("scale", 4.0);
    // Strength 5: 5 c - 0.8 * (the cross of five) = (21 c - 4 * neighbours) / 5.
    sharpen_mask = vips::VImage::new_matrixv(3, 3, 0., -4., 0., -4., 21., -4., 0., -4., 0.);
    sharpen_mask.set("scale", 5.0);
    // Every pixel from five rows below, as a map of blue 0 gives.
    // A small mask, as the decoration folders hold: a gray ramp.
    mask = vips::VImage::grey(512, 512).linear(255, 0).cast(VIPS_FORMAT_UCHAR).copy_memory();
    // A 256 x 256 texture, to be repeated over the photo's size.
    tile = photo.crop(0, 0, 256, 256).copy_memory();
    index = vips::VImage::xyz(photo.width(), photo.height())
                .linear({1.0, 1.0}, {0.0, 5.0})
                .copy_memory();
    perspective = PerspectiveIndex(photo.width(), photo.height());
  }

  // For each pixel, where the composition's first template takes it from:
  // the inverse of the rectangle's map onto (0.15W, 0.1W) (0.85W, 0.1W)
  // (0.97W, H - 0.1W) (0.03W, H - 0.1W).
  static vips::VImage PerspectiveIndex(int width, int height) {
    const double W = width, H = height;
    const double qx[4] = {0.15 * W, 0.85 * W, 0.97 * W, 0.03 * W};
    const double qy[4] = {0.1 * W, 0.1 * W, H - 0.1 * W, H - 0.1 * W};
    const double dx1 = qx[1] - qx[2], dx2 = qx[3] - qx[2], dx3 = qx[0] - qx[1] + qx[2] - qx[3];
    const double dy1 = qy[1] - qy[2], dy2 = qy[3] - qy[2], dy3 = qy[0] - qy[1] + qy[2] - qy[3];
    const double det = dx1 * dy2 - dx2 * dy1;
    const double g = (dx3 * dy2 - dx2 * dy3) / det, h = (dx1 * dy3 - dx3 * dy1) / det;
    // Unit square to quad, scaled from the W x H rectangle.
    const double m[3][3] = {
        {(qx[1] - qx[0] + g * qx[1]) / W, (qx[3] - qx[0] + h * qx[3]) / H, qx[0]},
        {(qy[1] - qy[0] + g * qy[1]) / W, (qy[3] - qy[0] + h * qy[3]) / H, qy[0]},
        {g / W, h / H, 1}};
    // The adjugate inverts up to a factor the division cancels.
    const double i00 = m[1][1] * m[2][2] - m[1][2] * m[2][1],
                 i01 = m[0][2] * m[2][1] - m[0][1] * m[2][2],
                 i02 = m[0][1] * m[1][2] - m[0][2] * m[1][1],
                 i10 = m[1][2] * m[2][0] - m[1][0] * m[2][2],
                 i11 = m[0][0] * m[2][2] - m[0][2] * m[2][0],
                 i12 = m[0][2] * m[1][0] - m[0][0] * m[1][2],
                 i20 = m[1][0] * m[2][1] - m[1][1] * m[2][0],
                 i21 = m[0][1] * m[2][0] - m[0][0] * m[2][1],
                 i22 = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    const vips::VImage xy =
        vips::VImage::xyz(width, height).cast(VIPS_FORMAT_DOUBLE).linear(1.0, 0.5);
    const vips::VImage x = xy[0], y = xy[1];
    const vips::VImage w = x * i20 + y * i21 + i22;
    const vips::VImage u = (x * i00 + y * i01 + i02) / w - 0.5;
    const vips::VImage v = (x * i10 + y * i11 + i12) / w - 0.5;
    return u.bandjoin(v).cast(VIPS_FORMAT_FLOAT).copy_memory();
  }

  vips::VImage photo, lut, blur_mask, sharpen_mask, index, mask, tile, perspective;
  Magick::Image magick;
};

vips::VOption* Integer() {
  return vips::VImage::option()->set("precision", VIPS_PRECISION_INTEGER);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PHOTO.ppm RUNS [OPERATION...]\n", argv[0]);
    return 2;
  }
  if (VIPS_INIT(argv[0])) vips_error_exit(nullptr);
  Magick::InitializeMagick(argv[0]);
  const int runs = std::max(1, std::atoi(argv[2]));
  Peers p(argv[1]);
  const int vips_threads = vips_concurrency_get();
  const int magick_threads =
      static_cast<int>(MagickCore::GetMagickResourceLimit(MagickCore::ThreadResource));

  using vips::VImage;
  const std::map<std::string, std::function<void()>> vips_operations = {
      {"vips-copy", [&] { Evaluate(p.photo.copy()); }},
      // Three bands of one ramp, down the rows or across the columns.
      {"vips-gradient-down",
       [&] {
         const VImage ramp = VImage::xyz(p.photo.width(), p.photo.height())[1]
                                 .linear(-255.0 / p.photo.height(), 255)
                                 .cast(VIPS_FORMAT_UCHAR);
         Evaluate(ramp.bandjoin({ramp, ramp}));
       }},
      {"vips-gradient-across",
       [&] {
         const VImage ramp = VImage::xyz(p.photo.width(), p.photo.height())[0]
                                 .linear(-255.0 / p.photo.width(), 255)
                                 .cast(VIPS_FORMAT_UCHAR);
         Evaluate(ramp.bandjoin({ramp, ramp}));
       }},
      // A 362 x 362 pattern stretched bilinearly over the photo's size.
      {"vips-resize-pattern",
       [&] {
         const VImage pattern = p.photo.crop(0, 0, 362, 362);
         Evaluate(
             pattern.resize(p.photo.width() / 362.0, VImage::option()
                                                         ->set("vscale", p.photo.height() / 362.0)
                                                         ->set("kernel", VIPS_KERNEL_LINEAR)));
       }},
      {"vips-replicate",
       [&] {
         Evaluate(p.tile.replicate(p.photo.width() / 256 + 1, p.photo.height() / 256 + 1)
                      .crop(0, 0, p.photo.width(), p.photo.height()));
       }},
      {"vips-invert", [&] { Evaluate(p.photo.invert()); }},
      {"vips-maplut", [&] { Evaluate(p.photo.maplut(p.lut)); }},
      {"vips-subsample-zoom", [&] { Evaluate(p.photo.subsample(60, 60).zoom(60, 60)); }},
      {"vips-conv-blur", [&] { Evaluate(p.photo.conv(p.blur_mask, Integer())); }},
      {"vips-gaussblur", [&] { Evaluate(p.photo.gaussblur(6, Integer())); }},
      {"vips-conv-sharpen", [&] { Evaluate(p.photo.conv(p.sharpen_mask, Integer())); }},
      {"vips-sharpen", [&] { Evaluate(p.photo.sharpen()); }},
      {"vips-resize-nearest",
       [&] {
         Evaluate(p.photo.resize(0.5, VImage::option()->set("kernel", VIPS_KERNEL_NEAREST)));
       }},
      {"vips-resize-linear",
       [&] { Evaluate(p.photo.resize(0.5, VImage::option()->set("kernel", VIPS_KERNEL_LINEAR))); }},
      {"vips-resize-cubic",
       [&] { Evaluate(p.photo.resize(0.5, VImage::option()->set("kernel", VIPS_KERNEL_CUBIC))); }},
      {"vips-resize-print",
       [&] {
         Evaluate(
             p.photo.resize(6536.0 / 6000, VImage::option()->set("kernel", VIPS_KERNEL_NEAREST)));
       }},
      {"vips-rotate-45",
       [&] {
         Evaluate(p.photo.similarity(
             VImage::option()
                 ->set("angle", 45.0)
                 ->set("interpolate", vips::VInterpolate::new_from_name("bilinear"))));
       }},
      // The glow: the photo on a grown white canvas, a small mask stretched
      // over the whole as alpha.
      {"vips-embed-bandjoin",
       [&] {
         const int w = p.photo.width(), h = p.photo.height(), at = w * 15 / 100;
         Evaluate(
             p.photo
                 .embed(at, at, w + 2 * at, h + 2 * at,
                        VImage::option()->set("extend", VIPS_EXTEND_WHITE))
                 .bandjoin(p.mask.resize(double(w + 2 * at) / p.mask.width(),
                                         VImage::option()
                                             ->set("vscale", double(h + 2 * at) / p.mask.height())
                                             ->set("kernel", VIPS_KERNEL_NEAREST))));
       }},
      // A layer mask: a small mask stretched bilinearly over the photo as alpha.
      {"vips-bandjoin-mask",
       [&] {
         Evaluate(p.photo.bandjoin(
             p.mask.resize(double(p.photo.width()) / p.mask.width(),
                           VImage::option()
                               ->set("vscale", double(p.photo.height()) / p.mask.height())
                               ->set("kernel", VIPS_KERNEL_LINEAR))));
       }},
      // The shadow: its 122 passes of the four-tap blur three pixels out
      // spread as a Gaussian of sigma sqrt(122 * 9), about 33, over the one
      // gray band of the shape.
      {"vips-gaussblur-33-mono",
       [&] { Evaluate(p.photo.extract_band(1).gaussblur(33, Integer())); }},
      {"vips-mapim-perspective",
       [&] {
         Evaluate(p.photo.mapim(
             p.perspective,
             VImage::option()->set("interpolate", vips::VInterpolate::new_from_name("bilinear"))));
       }},
      {"vips-mapim",
       [&] {
         Evaluate(p.photo.mapim(
             p.index,
             VImage::option()->set("interpolate", vips::VInterpolate::new_from_name("nearest"))));
       }},
  };
  const std::map<std::string, std::function<void(Magick::Image&)>> magick_operations = {
      {"magick-noise", [](Magick::Image& i) { i.addNoise(Magick::UniformNoise); }},
      {"magick-spread", [](Magick::Image& i) { i.spread(15); }},
      {"magick-implode", [](Magick::Image& i) { i.implode(-0.5); }},
      {"magick-swirl", [](Magick::Image& i) { i.swirl(90); }},
      {"magick-wave", [](Magick::Image& i) { i.wave(10, 40); }},
      {"magick-wave-20", [](Magick::Image& i) { i.wave(20, 80); }},
      {"magick-rotate-45", [](Magick::Image& i) { i.rotate(45); }},
      // The composition's first template: the four corners onto its quad.
      {"magick-perspective",
       [](Magick::Image& i) {
         const double W = i.columns(), H = i.rows();
         const double args[16] = {0, 0, 0.15 * W, 0.1 * W,     W, 0, 0.85 * W, 0.1 * W,
                                  W, H, 0.97 * W, H - 0.1 * W, 0, H, 0.03 * W, H - 0.1 * W};
         i.distort(Magick::PerspectiveDistortion, 16, args);
       }},
      // The button effect's band: 2% of 6000 pixels.
      {"magick-raise-120", [](Magick::Image& i) { i.raise(Magick::Geometry(120, 120), true); }},
  };

  auto magick_ms = [&](const std::function<void(Magick::Image&)>& operation) {
    return FastestMs(runs, [&] {
      Magick::Image image = p.magick;  // shares the pixels until something writes
      operation(image);
    });
  };
  const double magick_clone_ms = magick_ms([](Magick::Image& i) { i.modifyImage(); });

  for (int a = 3; a < argc; ++a) {
    const std::string name = argv[a];
    double ms;
    int threads;
    if (auto v = vips_operations.find(name); v != vips_operations.end()) {
      ms = FastestMs(runs, v->second);
      threads = vips_threads;
    } else if (auto m = magick_operations.find(name); m != magick_operations.end()) {
      ms = magick_ms(m->second) - magick_clone_ms;
      threads = magick_threads;
    } else {
      std::fprintf(stderr, "unknown operation %s\n", name.c_str());
      return 2;
    }
    std::printf("%s %.1f %d\n", name.c_str(), ms, threads);
    std::fflush(stdout);
  }
  return 0;
}
