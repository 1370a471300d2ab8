#include "core/image/pixel_buffer.h"

#include <sys/mman.h>

#include <atomic>
#include <cstring>
#include <mutex>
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

struct PixelBuffer::Block {
  explicit Block(std::size_t n) : data(Allocate(n)), size(n) {
    if (n < kMappedBytes) std::memset(data, 0, n);
  }
  ~Block() { Release(data, size); }
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;

  std::uint8_t* data;
  std::size_t size;
  std::atomic<int> owners{1};
};

namespace {

template <typename Block>
Block* Own(Block* block) {
  if (block) block->owners.fetch_add(1, std::memory_order_relaxed);
  return block;
}

template <typename Block>
void Disown(Block* block) {
  if (block && block->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block;
}

// Only copies of one buffer made by the threads of one routine ever race to
// unshare it, so one lock for all buffers costs nothing.
std::mutex unsharing;

}  // namespace

PixelBuffer::PixelBuffer(std::size_t bytes) : block_(bytes ? new Block(bytes) : nullptr) {}

PixelBuffer::PixelBuffer(const PixelBuffer& other) noexcept
    : block_(Own(other.block_.load(std::memory_order_acquire))) {}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : block_(other.block_.exchange(nullptr, std::memory_order_acq_rel)) {}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) noexcept {
  Block* incoming = Own(other.block_.load(std::memory_order_acquire));
  Disown(block_.exchange(incoming, std::memory_order_acq_rel));
  return *this;
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
  if (this != &other)
    Disown(block_.exchange(other.block_.exchange(nullptr, std::memory_order_acq_rel),
                           std::memory_order_acq_rel));
  return *this;
}

PixelBuffer::~PixelBuffer() { Disown(block_.load(std::memory_order_acquire)); }

std::uint8_t* PixelBuffer::data() {
  for (;;) {
    Block* block = block_.load(std::memory_order_acquire);
    if (!block) return nullptr;
    if (block->owners.load(std::memory_order_acquire) > 1) return Unshare(block);
    // Another thread may have unshared this buffer between the two loads,
    // leaving `block` to its other owner: look again.
    if (block_.load(std::memory_order_acquire) == block) return block->data;
  }
}

std::uint8_t* PixelBuffer::Unshare(Block* seen) {
  const std::lock_guard<std::mutex> lock(unsharing);
  Block* block = block_.load(std::memory_order_acquire);
  if (block != seen || block->owners.load(std::memory_order_acquire) == 1) return block->data;
  auto* own = new Block(block->size);
  std::memcpy(own->data, block->data, block->size);
  block_.store(own, std::memory_order_release);
  Disown(block);
  return own->data;
}

const std::uint8_t* PixelBuffer::data() const {
  const Block* block = block_.load(std::memory_order_acquire);
  return block ? block->data : nullptr;
}

std::size_t PixelBuffer::size() const {
  const Block* block = block_.load(std::memory_order_acquire);
  return block ? block->size : 0;
}

bool PixelBuffer::Shared() const {
  const Block* block = block_.load(std::memory_order_acquire);
  return block && block->owners.load(std::memory_order_acquire) > 1;
}

}  // namespace lumetta
