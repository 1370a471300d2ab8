// Start-up on Qt's offscreen platform: from nothing to a shown main window,
// and how long the event loop is kept from input while the data folder's
// lists and the effect catalog fill afterwards.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "core/shell/application.h"
#include "core/shell/data_folder.h"
#include "ui/main_window.h"
#include "ui/qt_services.h"

namespace {

QApplication& Qt() {
  static int argc = 1;
  static char name[] = "bench_startup";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// What the program's entry does before the event loop takes over.
struct Started {
  lumetta::QtServices services;
  std::unique_ptr<lumetta::Application> app;
  std::unique_ptr<lumetta::MainWindow> window;

  Started() {
    app = std::make_unique<lumetta::Application>(services, lumetta::ResolveDataFolder({}));
    window = std::make_unique<lumetta::MainWindow>(app->main_form());
    services.SetMainWindow(window.get());
    window->PlaceInitially();
    window->show();
    app->Start({});
    window->Refresh();
    QApplication::processEvents();
  }
};

void BM_StartupToShownWindow(benchmark::State& state) {
  Qt();
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    Started started;
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
}
BENCHMARK(BM_StartupToShownWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The longest single turn of the event loop during the first second after
// the window shows: what a click or key would wait for at worst.
void BM_LongestEventLoopTurnWhileFilling(benchmark::State& state) {
  Qt();
  for (auto _ : state) {
    Started started;
    QElapsedTimer clock;
    clock.start();
    qint64 longest = 0;
    qint64 last = 0;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
      const qint64 now = clock.nsecsElapsed();
      longest = std::max(longest, now - last);
      last = now;
    });
    probe.start();
    while (clock.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    state.SetIterationTime(static_cast<double>(longest) * 1e-9);
  }
}
BENCHMARK(BM_LongestEventLoopTurnWhileFilling)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
