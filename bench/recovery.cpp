// Milliseconds of keeping a 24-megapixel document for recovery, in its two
// parts: the snapshot copied on the UI thread, and the project encoded and
// written atomically (flushed to disk) on the writer thread. The folder is
// LUMETTA_BENCH_FOLDER when set (to time a real disk), else the temporary one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/shell/recovery_store.h"
#include "grainy_photo.h"

namespace {

using namespace lumetta;

using bench::Photo24;

std::string Folder() {
  const char* chosen = std::getenv("LUMETTA_BENCH_FOLDER");
  const std::filesystem::path base = chosen ? chosen : std::filesystem::temp_directory_path();
  return (base / ("lumetta-bench-recovery-" + std::to_string(::getpid()))).string();
}

void SnapshotCopy(benchmark::State& state) {
  for (auto _ : state) {
    RecoverySnapshot snapshot{Photo24(), {}, "/pictures/photo.jpg"};
    benchmark::DoNotOptimize(snapshot.main_picture.Bits());
  }
}
BENCHMARK(SnapshotCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

void WriteRecovery(benchmark::State& state) {
  const RecoverySnapshot snapshot{Photo24(), {}, "/pictures/photo.jpg"};
  RecoveryStore store(Folder(), "bench");
  for (auto _ : state) store.Write(snapshot);
  store.Remove();
  std::filesystem::remove_all(store.Folder());
}
BENCHMARK(WriteRecovery)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
