// Whole previews of the border and frame modes on a 24-megapixel photo, as
// the Decoration tab runs them: each click takes back the last preview,
// records the undo snapshot, draws the mode and merges the layers. The data
// folder is the one mkdata drew.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/forms/scripted_services.h"
#include "core/shell/application.h"
#include "core/shell/data_folder.h"

namespace {

using namespace lumetta;

constexpr int kWidth = 6000, kHeight = 4000;

Bitmap32 Photo() {
  Bitmap32 b(kWidth, kHeight);
  std::uint32_t grain = 2463534242u;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      grain ^= grain << 13, grain ^= grain >> 17, grain ^= grain << 5;
      const std::uint32_t n = grain % 17;
      b.Row(y)[x] = MakeColor32((x * 200 / kWidth + n) & 0xFF, (y * 220 / kHeight + n) & 0xFF,
                                ((x + y) * 90 / kWidth + 60 + n) & 0xFF);
    }
  return b;
}

// The editor without a window, its settings kept out of the data folder.
struct Editor {
  Editor() {
    ::setenv("LUMETTA_SETTINGS", settings.c_str(), 1);
    app.Start({});
    app.main_form().document().ReplaceMainPicture(Photo());
  }
  ~Editor() { std::filesystem::remove_all(settings); }
  void Set(const char* name, const std::string& value) {
    TMainForm& f = app.main_form();
    f.UserSet(*f.Find(name), value);
  }
  std::filesystem::path settings =
      std::filesystem::temp_directory_path() / ("lumetta-bench-" + std::to_string(::getpid()));
  bool made = std::filesystem::create_directories(settings);
  std::ostringstream out;
  ScriptedServices services{out};
  Application app{services, ResolveDataFolder(std::nullopt)};
};

// Arg: the mode (1 simple borders, 2 original frames, 4 artistic frames);
// the frames use the first of their catalog.
void BM_DecorationPreview(benchmark::State& state) {
  Editor editor;
  editor.Set("FMode", std::to_string(state.range(0)));
  DecorationPanel& panel = editor.app.main_form().decoration_panel();
  if (ItemList* catalog = panel.Catalog(panel.FMode.index)) catalog->selected = 0;
  for (auto _ : state) panel.Button4Click();
  state.SetItemsProcessed(state.iterations() * std::int64_t{kWidth} * kHeight);
}
BENCHMARK(BM_DecorationPreview)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
