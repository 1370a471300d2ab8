#pragma once

#include <cstdint>
#include <string>

namespace lumetta {

// The sentences the picture readers and writers raise, so that every message
// names the file and says what is wrong in the same words.

// "Cannot read the picture file "NAME": WHAT."
[[noreturn]] void ThrowDamaged(const std::string& name, const std::string& what);

// "Cannot ACTION the file "PATH": <the system's text for `error_number`>."
[[noreturn]] void ThrowFileError(const std::string& action, const std::string& path,
                                 int error_number);

// The most pixels a picture may have on this machine: the editor keeps about
// four copies of it (the picture, the opened one, an undo snapshot, a working
// copy) at four bytes a pixel, and they must fit in its physical memory. The
// environment variable LUMETTA_MAX_MEGAPIXELS sets another limit.
std::int64_t MachinePixelLimit();

// Checks a size a file declares against the picture limits, `max_pixels` and
// the machine's limit, before anything of that size is allocated.
void CheckDeclaredSize(const std::string& name, std::int64_t w, std::int64_t h,
                       std::int64_t max_pixels);

}  // namespace lumetta
