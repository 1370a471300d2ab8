#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

namespace lumetta {

// How many threads the filter routines may use; 0 (the default) means one per
// hardware thread. No result depends on it: a routine splits its work only
// where every part computes exactly what the single-threaded order would.
void SetFilterThreads(int threads);
int FilterThreads();

// Starting a thread costs tens of microseconds, so a part gets at least this
// many bytes of picture to work on. Tests set it to 1 so that even a tiny
// picture is split and the split is checked.
void SetFilterMinBytesPerThread(std::int64_t bytes);
std::int64_t FilterMinBytesPerThread();

// How many parts a split of `count` items of `bytes_per_item` bytes makes: at
// most one per thread, each of at least FilterMinBytesPerThread() bytes, and
// none when there is nothing to do.
int ParallelParts(std::int64_t count, std::int64_t bytes_per_item);

// Where part i of `parts` begins: parts are [PartBegin(i), PartBegin(i + 1)).
inline std::int64_t PartBegin(std::int64_t count, int parts, int i) { return count * i / parts; }

// The pictures (Picture24, Bitmap32) a split routine writes, named where it
// splits its work. Making it makes each of them private, here on the calling
// thread: a picture still shared with a snapshot is copied once, before any
// part starts, so that the parts write a picture no one else holds and none
// of them copies it (PixelBuffer leaves that to one thread). A routine that
// writes only memory of its own, or pixels through a pointer its caller took
// from a non-const Bits(), names none.
class Writes {
 public:
  Writes() = default;
  template <typename... Pictures>
  explicit Writes(Pictures&... pictures) {
    static_assert((!std::is_const_v<Pictures> && ...), "a picture written is not const");
    (static_cast<void>(pictures.Bits()), ...);
  }
};

// Runs part(i) for i = 0 .. parts - 1 at the same time, part 0 on the calling
// thread. After every part has ended, the first exception one raised is
// rethrown.
void RunParts(const Writes& written, int parts, const std::function<void(int part)>& part);

// Splits [0, count) as ParallelParts says and runs part(begin, end) on each.
// The calling thread's part tells the progress bar how far it is; while
// someone listens, it is run a band of items at a time to do so.
void ParallelFor(const Writes& written, std::int64_t count, std::int64_t bytes_per_item,
                 const std::function<void(std::int64_t begin, std::int64_t end)>& part);

}  // namespace lumetta
