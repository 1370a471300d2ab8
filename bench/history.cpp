// Milliseconds of history snapshots of a 24-megapixel picture beside a
// memcpy of the same bytes: a snapshot is meant to cost no more than twice
// the copy. "Fresh" snapshots go into a slot that holds a picture of another
// size, so they pay for the allocation and the first touch of its pages.
#include "core/history/history.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/document/document.h"

namespace {

using namespace lumetta;

constexpr int kWidth = 6000, kHeight = 4000;

Document& TheDocument() {
  static Document doc;
  if (doc.MainPicture().Empty()) {
    Bitmap32 picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) picture.Row(y)[x] = 0xFF000000u | (x * 7 + y * 13);
    doc.ReplaceMainPicture(std::move(picture));
  }
  return doc;
}

void Memcpy(benchmark::State& state) {
  const Bitmap32& picture = TheDocument().MainPicture();
  const std::size_t bytes = static_cast<std::size_t>(picture.PixelCount()) * 4;
  std::vector<std::uint8_t> copy(bytes, 1);
  for (auto _ : state) {
    std::memcpy(copy.data(), picture.Bits(), bytes);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The slot already holds a picture of this size: the steady case of every
// effect after the first.
void EffectSnapshot(benchmark::State& state) {
  Document& doc = TheDocument();
  History history(doc);
  history.RecordEffectUndo();
  for (auto _ : state) {
    history.RecordEffectUndo();
    benchmark::DoNotOptimize(history.undo_slot.bitmap.Bits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * doc.MainPicture().PixelCount() * 4);
}

void FreshSnapshot(benchmark::State& state) {
  Document& doc = TheDocument();
  History history(doc);
  for (auto _ : state) {
    state.PauseTiming();
    history.undo_slot.bitmap.SetSize(1, 1);
    state.ResumeTiming();
    history.RecordEffectUndo();
    benchmark::DoNotOptimize(history.undo_slot.bitmap.Bits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * doc.MainPicture().PixelCount() * 4);
}

// Undo then Redo of an effect: four picture copies in all.
void UndoRedo(benchmark::State& state) {
  Document& doc = TheDocument();
  History history(doc);
  history.RecordEffectUndo();
  history.Undo();
  history.Redo();
  for (auto _ : state) {
    history.Undo();
    history.Redo();
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(Memcpy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(EffectSnapshot)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(FreshSnapshot)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(UndoRedo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
