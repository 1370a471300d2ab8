#include "core/image/pixel_buffer.h"

#include <sys/mman.h>

#include <atomic>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "core/error.h"
#include "core/image/allocation_faults.h"

namespace lumetta {
namespace {

constexpr std::align_val_t kAlignment{64};

// Buffers of several megabytes are mapped straight from the kernel and asked
// for huge pages. Faulting a 24-megapixel picture in 4 KB at a time costs more
// than most routines spend on its pixels (a quarter of a second on virtual
// machines), and the heap would hand out fresh pages for every such picture anyway.
constexpr std::size_t kMappedBytes = std::size_t{8} << 20;

std::atomic<int> allocations_before_failure{-1};

bool InjectedFailure() {
  int left = allocations_before_failure.load(std::memory_order_relaxed);
  while (left >= 0)
    if (allocations_before_failure.compare_exchange_weak(left, left - 1)) return left == 0;
  return false;
}

void* AllocateFromSystem(std::size_t bytes) {
  if (bytes < kMappedBytes) return ::operator new(bytes, kAlignment, std::nothrow);
  void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  ::madvise(p, bytes, MADV_HUGEPAGE);  // a hint: without it the pages are merely small
  return p;
}

std::uint8_t* Allocate(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  void* p = InjectedFailure() ? nullptr : AllocateFromSystem(bytes);
  if (!p) {
    throw Error("Not enough memory: " + std::to_string(bytes / (1024 * 1024)) +
                " MB could not be allocated for the picture.");
  }
  return static_cast<std::uint8_t*>(p);
}

void Release(std::uint8_t* p, std::size_t bytes) {
  if (!p) return;
  if (bytes >= kMappedBytes) {
    ::munmap(p, bytes);
  } else {
    ::operator delete(p, kAlignment);
  }
}

}  // namespace

void FailPixelAllocationAfter(int count) {
  allocations_before_failure.store(count < 0 ? -1 : count, std::memory_order_relaxed);
}

void CheckPictureSize(std::int64_t w, std::int64_t h, const char* what) {
  if (w < 0 || h < 0 || w > kMaxPictureSide || h > kMaxPictureSide || w * h > kMaxPicturePixels) {
    throw Error("The " + std::string(what) + " size " + std::to_string(w) + " x " +
                std::to_string(h) + " is not supported (each side must be 0 to " +
                std::to_string(kMaxPictureSide) + " pixels).");
  }
}

PixelBuffer::PixelBuffer(std::size_t bytes) : data_(Allocate(bytes)), size_(bytes) {}

PixelBuffer::PixelBuffer(const PixelBuffer& other)
    : data_(Allocate(other.size_)), size_(other.size_) {
  if (size_) std::memcpy(data_, other.data_, size_);
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
  if (this == &other) return *this;
  if (size_ != other.size_) {
    PixelBuffer copy(other);
    return *this = std::move(copy);
  }
  if (size_) std::memcpy(data_, other.data_, size_);
  return *this;
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
  if (this != &other) {
    Release(data_, size_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

PixelBuffer::~PixelBuffer() { Release(data_, size_); }

}  // namespace lumetta
