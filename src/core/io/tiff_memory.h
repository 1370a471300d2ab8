#pragma once

#include <tiffio.h>

#include <cstdint>
#include <memory>

#include "core/io/picture_decoders.h"

namespace lumetta {

// libtiff over bytes in memory, for the TIFF reader and writer: reads are
// bounded by the bytes there are, and libtiff's errors are kept as text for
// the message the reader or writer raises rather than printed; its warnings
// are dropped.
struct TiffMemoryFile {
  ByteSpan input;  // what a reader reads
  Bytes output;    // what a writer writes (it seeks back to patch offsets)
  std::uint64_t pos = 0;
  char message[200] = "";
};

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// Opens `file` in libtiff `mode` ("r" reads `input`, "w" writes `output`),
// no single allocation of libtiff's larger than `max_alloc` bytes (0: no
// limit); null when libtiff refuses (its reason in `file.message`).
TiffHandle OpenTiffMemory(TiffMemoryFile& file, const char* mode, std::int64_t max_alloc);

}  // namespace lumetta
