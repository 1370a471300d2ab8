// Milliseconds to repaint the whole image view of a 24-megapixel document
// with three layers, from 1% to 2000%: the core's paint path into the view's
// buffer, and the Qt widget painting itself offscreen. The target is a
// median under 16 ms (one frame at 60 Hz).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <sstream>

#include "core/document/view_paint.h"
#include "core/effects/filters/parallel_rows.h"
#include "core/forms/scripted_services.h"
#include "core/shell/application.h"
#include "ui/image_view/image_view_widget.h"
#include "ui/image_view/main_view_hooks.h"

namespace {

using namespace lumetta;

constexpr int kViewWidth = 1920, kViewHeight = 1080;

// Smooth colour with grain, so that neither filter meets flat runs.
Bitmap32 Photo(int w, int h, int seed, bool soft_alpha) {
  Bitmap32 b(w, h);
  std::uint32_t grain = 2463534242u + static_cast<std::uint32_t>(seed);
  for (int y = 0; y < h; ++y) {
    Color32* row = b.Row(y);
    for (int x = 0; x < w; ++x) {
      grain ^= grain << 13, grain ^= grain >> 17, grain ^= grain << 5;
      const double u = double(x) / w, v = double(y) / h;
      const auto r = static_cast<std::uint32_t>(120 + 100 * std::sin(5 * u + seed)) + grain % 8;
      const auto g = static_cast<std::uint32_t>(120 + 100 * std::cos(4 * v - seed)) + grain % 8;
      const auto bl = static_cast<std::uint32_t>(120 + 100 * std::sin(3 * (u + v))) + grain % 8;
      const std::uint32_t a = soft_alpha ? static_cast<std::uint32_t>(255 * u) : 255;
      row[x] = MakeColor32(r, g, bl, a);
    }
  }
  return b;
}

// The main picture and three layers that all cover the picture's centre,
// which the view keeps in the middle: at high zoom every one of them fills
// the view. One is opaque, one at half opacity, one with soft alpha.
Document& TheDocument() {
  static Document doc;
  static bool made = false;
  if (made) return doc;
  made = true;
  doc.ReplaceMainPicture(Photo(6000, 4000, 0, false));
  const struct {
    FloatRect at;
    int w, h;
    std::uint8_t opacity;
    bool soft;
  } layers[] = {
      {{500, 500, 3500, 2500}, 3000, 2000, 255, false},
      {{2000, 1000, 4000, 3000}, 2000, 2000, 128, false},
      {{2400, 1400, 3600, 2600}, 1000, 1000, 255, true},
  };
  int seed = 1;
  for (const auto& l : layers) {
    BitmapLayer& layer = doc.AddBitmapLayer();
    layer.bitmap = Photo(l.w, l.h, seed++, l.soft);
    layer.bitmap.draw_mode = DrawMode::dmBlend;
    layer.bitmap.master_alpha = l.opacity;
    layer.bitmap.stretch_filter = StretchFilter::sfLinear;
    layer.location = l.at;
  }
  doc.SelectLayer(doc.Layers().At(2));
  doc.SetClientSize(kViewWidth, kViewHeight);
  return doc;
}

void SetFilter(Document& doc, StretchFilter filter) {
  doc.MainPicture().stretch_filter = filter;
  for (const auto& layer : doc.Layers())
    if (BitmapLayer* picture = AsBitmapLayer(layer.get())) picture->bitmap.stretch_filter = filter;
}

// Threads 1 gives the cost on one core, which is also the whole time on a
// machine whose other cores are busy.
void CorePaint(benchmark::State& state) {
  SetFilterThreads(static_cast<int>(state.range(2)));
  Document& doc = TheDocument();
  SetFilter(doc, state.range(1) ? StretchFilter::sfLinear : StretchFilter::sfNearest);
  doc.SetScale(static_cast<float>(state.range(0) / 100.0));
  Bitmap32 buffer(kViewWidth, kViewHeight);
  ViewPainter painter;
  for (auto _ : state) {
    painter.Paint(doc, {true, 0}, buffer, buffer.BoundsRect());
    benchmark::DoNotOptimize(buffer.Bits());
    benchmark::ClobberMemory();
  }
  SetFilterThreads(0);
}

QApplication& Qt() {
  static int argc = 1;
  static char name[] = "bench_view_repaint";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// The widget's own paint event, as the screen asks for it: the document's
// paint path, the buffer shown opaque, and Qt drawing it into a target.
void WidgetPaint(benchmark::State& state) {
  Qt();
  static std::ostringstream out;
  static ScriptedServices services(out);
  static Application app(services, "");
  static std::unique_ptr<ImageViewWidget> view;
  static bool made = false;
  TMainForm& form = app.main_form();
  if (!made) {
    made = true;
    Document& source = TheDocument();
    form.document().ReplaceMainPicture(source.MainPicture());
    for (const auto& layer : source.Layers()) {
      const BitmapLayer* picture = AsBitmapLayer(layer.get());
      if (!picture) continue;
      BitmapLayer& copy = form.document().AddBitmapLayer();
      copy.bitmap = picture->bitmap;
      copy.location = picture->location;
    }
    form.document().SelectLayer(form.document().Layers().At(2));
    view =
        std::make_unique<ImageViewWidget>(form.document(), form.view_mouse(), MainViewHooks(form));
    view->resize(kViewWidth, kViewHeight);
    form.Menu("N103").checked = true;
  }
  form.document().SetScale(static_cast<float>(state.range(0) / 100.0));
  QImage target(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    view->viewport()->render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}

void Zooms(benchmark::internal::Benchmark* b) {
  for (int threads : {1, 0}) {
    for (int zoom : {1, 5, 10, 25, 50, 75, 100, 150, 200, 400, 800, 2000})
      b->Args({zoom, 1, threads});
    for (int zoom : {10, 50, 100, 400, 2000}) b->Args({zoom, 0, threads});
  }
}

}  // namespace

BENCHMARK(CorePaint)
    ->Apply(Zooms)
    ->ArgNames({"zoom%", "linear", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
      return *std::max_element(v.begin(), v.end());
    });
BENCHMARK(WidgetPaint)
    ->ArgsProduct({{1, 25, 100, 800, 2000}})
    ->ArgNames({"zoom%"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
