/*
 * Gives libtiff a file that lives in a TiffMemoryFile: ReadAt copies out of `input`, WriteAt grows
 * and fills `output`, and SeekTo and SizeOf move and measure the one shared `pos`. Closing and
 * mapping do nothing, so every byte goes through these functions. OpenTiffMemory ties them to the
 * file, along with an error handler that keeps libtiff's first message in `file.message`. The file
 * must outlive the returned handle, since every callback reaches it.
 */
#include "core/io/tiff_memory.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

namespace lumetta {
namespace {

TiffMemoryFile& FileOf(thandle_t handle) { return *static_cast<TiffMemoryFile*>(handle); }

// A negative count, or a position at or past the end, reads nothing and returns 0. Otherwise the
// count is cut to what is left: 100 bytes asked at pos 950 of 1000 copy 50.
tmsize_t ReadAt(thandle_t handle, void* buffer, tmsize_t n) {
  TiffMemoryFile& f = FileOf(handle);
  if (n < 0 || f.pos >= f.input.size()) return 0;
  const std::uint64_t left = f.input.size() - f.pos;
  const std::uint64_t count = std::min<std::uint64_t>(left, static_cast<std::uint64_t>(n));
  std::memcpy(buffer, f.input.data() + f.pos, static_cast<std::size_t>(count));
  f.pos += count;
  return static_cast<tmsize_t>(count);
}

// A write past the end grows `output`, and the bytes it skips over are zero. So a seek beyond the
// end followed by a write leaves a zero-filled gap.
tmsize_t WriteAt(thandle_t handle, void* buffer, tmsize_t n) {
  TiffMemoryFile& f = FileOf(handle);
  if (n < 0) return -1;
  const std::uint64_t end = f.pos + static_cast<std::uint64_t>(n);
  try {
    if (end > f.output.size()) f.output.resize(end);
  } catch (const std::bad_alloc&) {
    return -1;  // libtiff reports the short write itself
  }
  std::memcpy(f.output.data() + f.pos, buffer, static_cast<std::size_t>(n));
  f.pos = end;
  return n;
}

// A writer's input is empty, so its size is what it has written so far.
toff_t SizeOf(thandle_t handle) {
  const TiffMemoryFile& f = FileOf(handle);
  return f.input.empty() ? f.output.size() : f.input.size();
}

// Any whence other than SEEK_CUR or SEEK_END counts from the start. The position may land past the
// end: ReadAt then reads nothing, and WriteAt fills the gap.
toff_t SeekTo(thandle_t handle, toff_t offset, int whence) {
  TiffMemoryFile& f = FileOf(handle);
  const std::uint64_t base = whence == SEEK_CUR ? f.pos : whence == SEEK_END ? SizeOf(handle) : 0;
  f.pos = base + offset;
  return f.pos;
}

int CloseNothing(thandle_t) { return 0; }
int MapNothing(thandle_t, void**, toff_t*) { return 0; }
void UnmapNothing(thandle_t, void*, toff_t) {}

int OnError(TIFF*, void* user, const char*, const char* format, va_list args) {
  TiffMemoryFile& f = *static_cast<TiffMemoryFile*>(user);
  // The first error says what went wrong; what follows are its consequences.
  if (!f.message[0]) std::vsnprintf(f.message, sizeof f.message, format, args);
  return 1;
}

int OnWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

TiffHandle OpenTiffMemory(TiffMemoryFile& file, const char* mode, std::int64_t max_alloc) {
  std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                           TIFFOpenOptionsFree);
  if (!options) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), OnError, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), OnWarning, &file);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), static_cast<tmsize_t>(max_alloc));
  // The name only appears in libtiff's messages; no file of that name is opened.
  return TiffHandle(TIFFClientOpenExt("picture.tif", mode, &file, ReadAt, WriteAt, SeekTo,
                                      CloseNothing, SizeOf, MapNothing, UnmapNothing,
                                      options.get()));
}

}  // namespace lumetta
