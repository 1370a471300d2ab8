// Whole previews of the Decoration tab's five modes on a 24-megapixel photo, as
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
#include "grainy_photo.h"

namespace {

using namespace lumetta;

constexpr int kWidth = 6000, kHeight = 4000;

// The editor without a window, its settings kept out of the data folder.
struct Editor {
  Editor() {
    ::setenv("LUMETTA_SETTINGS", settings.c_str(), 1);
    app.Start({});
    app.main_form().document().ReplaceMainPicture(bench::GrainyPhoto(kWidth, kHeight));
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
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
