#pragma once

#include <cstdint>
#include <string>

namespace lumetta {

// The sentences the picture readers and writers raise, so that every message
// names the file and says what is wrong in the same words.

// "Cannot read the picture file "NAME": WHAT."
[[noreturn]] void ThrowDamaged(const std::string& name, const std::string& what);

// A decompression bomb: the file's coded data is too short for the `size`
// ("picture", "screen") it declares.
[[noreturn]] void ThrowCodedDataTooShort(const std::string& name, const std::string& size);

// "Cannot ACTION the file "PATH": <the system's text for `error_number`>."
[[noreturn]] void ThrowFileError(const std::string& action, const std::string& path,
                                 int error_number);

// The most pixels a picture may have on this machine: the editor keeps about
// four copies of it (the picture, the opened one, an undo snapshot, a working
// copy) at four bytes a pixel, and they must fit in its physical memory. The
// settings set another limit (SetSettingsMegapixelLimit), and the environment
// variable LUMETTA_MAX_MEGAPIXELS wins over both: it is set for one run.
std::int64_t MachinePixelLimit();

// The limit the settings give, in megapixels; 0 or less: none. Safe on any thread.
void SetSettingsMegapixelLimit(std::int64_t megapixels);

// Checks a size a file declares against the picture limits, `max_pixels` and
// the machine's limit, before anything of that size is allocated.
void CheckDeclaredSize(const std::string& name, std::int64_t w, std::int64_t h,
                       std::int64_t max_pixels);

// Pixels a file may declare however little coded data it holds: a screen or
// picture of up to this many is allocated without asking more.
constexpr std::int64_t kPixelsFreeOfCodedData = 16'000'000;

// The decompression bomb rule of a reader whose coding describes at most
// `pixels_per_code` pixels with each code of `code_bits` bits: `coded_bytes`
// describe at most coded_bytes * 8 / code_bits codes' worth, and a `size`
// ("picture", "screen") of `w` x `h` past kPixelsFreeOfCodedData plus that is
// refused before it is allocated (ThrowCodedDataTooShort).
void CheckCodedDataCovers(const std::string& name, const std::string& size, std::int64_t w,
                          std::int64_t h, std::int64_t coded_bytes, int code_bits,
                          std::int64_t pixels_per_code);

}  // namespace lumetta
