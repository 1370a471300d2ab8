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

}  // namespace

PixelBuffer::PixelBuffer(std::size_t bytes) : block_(bytes ? new Block(bytes) : nullptr) {}

PixelBuffer::PixelBuffer(const PixelBuffer& other) noexcept : block_(Own(other.block_)) {}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : block_(std::exchange(other.block_, nullptr)) {}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) noexcept {
  Block* incoming = Own(other.block_);
  Disown(std::exchange(block_, incoming));
  return *this;
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
  if (this != &other) Disown(std::exchange(block_, std::exchange(other.block_, nullptr)));
  return *this;
}

PixelBuffer::~PixelBuffer() { Disown(block_); }

std::uint8_t* PixelBuffer::data() {
  if (!block_) return nullptr;
  if (block_->owners.load(std::memory_order_acquire) > 1) Unshare();
  return block_->data;
}

// The copy is made before the shared block is let go, so that a failed
// allocation leaves both owners as they were.
void PixelBuffer::Unshare() {
  auto* own = new Block(block_->size);
  std::memcpy(own->data, block_->data, block_->size);
  Disown(std::exchange(block_, own));
}

const std::uint8_t* PixelBuffer::data() const { return block_ ? block_->data : nullptr; }

std::size_t PixelBuffer::size() const { return block_ ? block_->size : 0; }

bool PixelBuffer::Shared() const {
  return block_ && block_->owners.load(std::memory_order_acquire) > 1;
}

}  // namespace lumetta
