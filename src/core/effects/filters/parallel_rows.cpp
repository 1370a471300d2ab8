#include "core/effects/filters/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "core/image/progress.h"

namespace lumetta {
namespace {

std::atomic<int> thread_setting{0};
std::atomic<std::int64_t> min_bytes_per_thread{1 << 20};

// Part 0 runs on the calling thread and stands for the others in the progress
// bar: while someone listens it is worked a band at a time, telling each band.
// Every part computes what the single-threaded order would, so the bands
// change no result.
void RunTellingBands(std::int64_t begin, std::int64_t end,
                     const std::function<void(std::int64_t, std::int64_t)>& part) {
  RowProgress progress(begin, end);
  if (!progress.Heard()) {
    part(begin, end);
    return;
  }
  constexpr std::int64_t kBands = 50;
  const std::int64_t band = std::max<std::int64_t>((end - begin) / kBands, 1);
  for (std::int64_t first = begin; first < end; first += band) {
    progress.Row(first);
    part(first, std::min(end, first + band));
  }
}

}  // namespace

void SetFilterThreads(int threads) { thread_setting = std::max(threads, 0); }

int FilterThreads() {
  const int setting = thread_setting;
  if (setting > 0) return setting;
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void SetFilterMinBytesPerThread(std::int64_t bytes) {
  min_bytes_per_thread = std::max<std::int64_t>(bytes, 1);
}

std::int64_t FilterMinBytesPerThread() { return min_bytes_per_thread; }

int ParallelParts(std::int64_t count, std::int64_t bytes_per_item) {
  if (count <= 0) return 0;
  const std::int64_t bytes = count * std::max<std::int64_t>(bytes_per_item, 1);
  const std::int64_t by_size = std::max<std::int64_t>(bytes / min_bytes_per_thread, 1);
  return static_cast<int>(std::min({std::int64_t{FilterThreads()}, by_size, count}));
}

// The pictures named by `Writes` were made private when it was made.
void RunParts(const Writes&, int parts, const std::function<void(int)>& part) {
  if (parts <= 1) {
    if (parts == 1) part(0);
    return;
  }
  std::exception_ptr failure;
  std::mutex failure_lock;
  auto run = [&](int i) {
    try {
      part(i);
    } catch (...) {
      std::lock_guard lock(failure_lock);
      if (!failure) failure = std::current_exception();
    }
  };
  std::vector<std::thread> workers;
  workers.reserve(parts - 1);
  int started = 1;
  try {
    for (; started < parts; ++started) workers.emplace_back(run, started);
  } catch (const std::system_error&) {
    // No more threads to be had: the parts not started run here after the first.
  }
  run(0);
  for (int i = started; i < parts; ++i) run(i);
  for (auto& worker : workers) worker.join();
  if (failure) std::rethrow_exception(failure);
}

void ParallelFor(const Writes& written, std::int64_t count, std::int64_t bytes_per_item,
                 const std::function<void(std::int64_t, std::int64_t)>& part) {
  const int parts = ParallelParts(count, bytes_per_item);
  RunParts(written, parts, [&](int i) {
    const std::int64_t begin = PartBegin(count, parts, i), end = PartBegin(count, parts, i + 1);
    if (i == 0)
      RunTellingBands(begin, end, part);
    else
      part(begin, end);
  });
}

}  // namespace lumetta
