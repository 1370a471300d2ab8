// What an effect preview costs around its pixel routine on a 24-megapixel
// photo: the undo snapshot, the 24-bit round trip and the accent blend, beside
// a memcpy of the picture for scale (the target is at most four of them). Also
// whole previews of a few thumbnails, and loading a catalog category.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>

#include "core/effects/accent.h"
#include "core/effects/brightness_contrast.h"
#include "core/effects/catalog.h"
#include "core/effects/effects_panel.h"
#include "core/effects/round_trip.h"
#include "core/forms/scripted_services.h"
#include "core/io/folder_listing.h"
#include "core/io/picture_files.h"
#include "core/shell/data_folder.h"
#include "grainy_photo.h"

namespace {

using namespace lumetta;

constexpr int kWidth = bench::kPhotoWidth, kHeight = bench::kPhotoHeight;
using bench::Photo24;

// A document of the photo with a one-slot undo kept for the whole run, as
// the editor's history keeps it; the data folder is the one mkdata drew.
class BenchHost : public EffectHost, public PreviewHistory {
 public:
  Bitmap32 main = Photo24();
  Bitmap32 undo_slot;
  bool undo_of_main = false;
  bool holds_preview = false;
  std::uint64_t records = 0;

  Bitmap32& MainPicture() override { return main; }
  Bitmap32* SelectedLayerBitmap() override { return nullptr; }
  void RecordEffectUndo() override { RecordMainPictureUndo(); }
  void RecordMainPictureUndo() override {
    undo_slot = main;
    undo_of_main = true;
    holds_preview = false;
    ++records;
  }
  EffectWorkspace& Workspace() override { return workspace_; }
  void PictureChanged() override {}
  WinColor AllColor() const override { return all_color_; }
  void SetAllColor(WinColor color) override { all_color_ = color; }
  std::string DataFolder() const override { return ResolveDataFolder(std::nullopt); }

  void Undo() override {
    if (undo_of_main) main = undo_slot;
    undo_of_main = false;
  }
  // Previews never fail here: there is nothing to redo or take back.
  void Redo() override {}
  void TakeBack() override { Undo(); }
  std::uint64_t UndoRecords() const override { return records; }
  void BeginCommand() override {}
  void EndCommand() override {}
  void CommitUndo() override { undo_of_main = false; }
  bool UndoHoldsPreview() const override { return holds_preview && undo_of_main; }
  void MarkPreview() override { holds_preview = true; }
  const Bitmap32* MainPictureSnapshot() const override {
    return undo_of_main ? &undo_slot : nullptr;
  }

 private:
  EffectWorkspace workspace_;
  WinColor all_color_ = kSepiaColor;
};

void Report(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * std::int64_t{kWidth} * kHeight);
}

void BM_MemcpyOfPicture(benchmark::State& state) {
  const Bitmap32& src = Photo24();
  Bitmap32 dst(kWidth, kHeight);
  for (auto _ : state) {
    std::memcpy(dst.Bits(), src.Bits(), static_cast<std::size_t>(src.PixelCount()) * 4);
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_MemcpyOfPicture)->Unit(benchmark::kMillisecond);

const char* const kAccentNames[] = {"All Image",   "Only Edges", "Only Center", "Oval Edges",
                                    "Oval Center", "Top Part",   "Bottom Part"};

// The snapshot, the round trip with a routine that does nothing, and the
// accent blend through the snapshot, as PrevClick strings them together.
void BM_PreviewOverhead(benchmark::State& state) {
  BenchHost host;
  const AccentSettings accent{static_cast<AccentArea>(state.range(0)), 7, true};
  const auto overhead = [&] {
    host.RecordEffectUndo();
    RoundTrip24(host, [](Picture24&) {});
    BlendAccent(host, *host.MainPictureSnapshot(), accent);
  };
  overhead();  // the first preview of a run faults in the slot and the workspace
  for (auto _ : state) {
    overhead();
    benchmark::ClobberMemory();
  }
  state.SetLabel(kAccentNames[state.range(0)]);
  Report(state);
}
BENCHMARK(BM_PreviewOverhead)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BM_Snapshot(benchmark::State& state) {
  BenchHost host;
  host.RecordEffectUndo();
  for (auto _ : state) host.RecordEffectUndo();
  Report(state);
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond);

void BM_RoundTrip(benchmark::State& state) {
  BenchHost host;
  RoundTrip24(host, [](Picture24&) {});
  for (auto _ : state) RoundTrip24(host, [](Picture24&) {});
  Report(state);
}
BENCHMARK(BM_RoundTrip)->Unit(benchmark::kMillisecond);

// The tone adjustments the families and the adjustment dialogs share.
void BM_AdjustBrightness(benchmark::State& state) {
  Bitmap32 picture = Photo24();
  for (auto _ : state) AdjustBrightness(picture, state.range(0) ? 70 : -70);
  Report(state);
}
BENCHMARK(BM_AdjustBrightness)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Whole previews through the panel, the leading Undo included: color preset,
// contrast, illumination, plasma overlay.
void BM_Preview(benchmark::State& state) {
  BenchHost host;
  std::ostringstream out;
  ScriptedServices services(out);
  Form form("TMainForm", services);
  EffectsPanel panel(form, host, host);
  panel.EFBox.SetIndex(static_cast<int>(state.range(0)));
  panel.DAVISClick();
  panel.Prev.items.resize(15);
  panel.Prev.selected = static_cast<int>(state.range(1));
  panel.PrevClick();
  for (auto _ : state) panel.PrevClick();
  state.SetLabel(std::string(kEffectCategories[static_cast<std::size_t>(state.range(0))].name) +
                 " " + std::to_string(state.range(1)));
  Report(state);
}
BENCHMARK(BM_Preview)
    ->Args({kColorCategory, 2})
    ->Args({kTraditionalCategory, 11})
    ->Args({kIlluminationCategory, 0})
    ->Args({kArtisticCategory, 3})
    ->Unit(benchmark::kMillisecond);

// What a category shows at once: the names; and what the view then loads
// a thumbnail at a time.
void BM_CatalogNames(benchmark::State& state) {
  const std::string folder =
      DataPath(ResolveDataFolder(std::nullopt), kEffectCategories[kIlluminationCategory].folder);
  std::size_t count = 0;
  for (auto _ : state) count = ListPlainFiles(folder).size();
  state.counters["thumbnails"] = static_cast<double>(count);
}
BENCHMARK(BM_CatalogNames)->Unit(benchmark::kMicrosecond);

void BM_CatalogThumbnails(benchmark::State& state) {
  const std::string folder =
      DataPath(ResolveDataFolder(std::nullopt), kEffectCategories[kIlluminationCategory].folder);
  const std::vector<std::string> names = ListPlainFiles(folder);
  for (auto _ : state)
    for (const std::string& name : names)
      benchmark::DoNotOptimize(LoadFromFile(folder + "/" + name));
  state.counters["thumbnails"] = static_cast<double>(names.size());
}
BENCHMARK(BM_CatalogThumbnails)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
