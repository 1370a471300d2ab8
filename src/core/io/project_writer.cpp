#include <cstring>
#include <string>

#include "core/error.h"
#include "core/io/file_bytes.h"
#include "core/io/project_file.h"

namespace lumetta {
namespace {

void Append(Bytes& out, const Bytes& part) { out.insert(out.end(), part.begin(), part.end()); }

void Put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void PutFloat(std::uint8_t* p, float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, 4);
  Put32(p, bits);
}

// Type, opacity, location, flags; every other byte zero. A position that is
// no picture layer stays all zero.
void EncodeRecord(const ProjectSlot& slot, std::uint8_t* record) {
  std::memset(record, 0, kProjectRecordSize);
  if (!slot) return;
  using namespace project_record;
  record[kTypeName] = 6;
  std::memcpy(record + kTypeName + 1, "bitmap", 6);
  Put32(record + kOpacity, slot->bitmap.master_alpha);
  const float corners[] = {slot->location.left, slot->location.top, slot->location.right,
                           slot->location.bottom};
  for (int i = 0; i < 4; ++i) PutFloat(record + kLocation + 4 * i, corners[i]);
  record[kScaled] = slot->scaled ? 1 : 0;
  record[kCropped] = slot->cropped ? 1 : 0;
  record[kLinearFilter] = slot->bitmap.stretch_filter == StretchFilter::sfLinear ? 1 : 0;
}

// A project larger than the reader takes could be written but never opened
// again, so it is refused before anything is built.
std::int64_t CheckedProjectSize(const Bitmap32& main_picture, std::span<const ProjectSlot> slots) {
  constexpr std::int64_t kBmpHeaders = 54;
  std::int64_t total = kBmpHeaders + 4 * main_picture.PixelCount();
  for (const ProjectSlot& slot : slots) {
    total += static_cast<std::int64_t>(kProjectRecordSize);
    if (slot) total += kBmpHeaders + 4 * slot->bitmap.PixelCount();
  }
  if (total > kMaxPictureFileBytes) {
    throw Error("The project is too large to save: its pictures take " +
                std::to_string(total / (1024 * 1024)) + " MB, and a project may take at most " +
                std::to_string(kMaxPictureFileBytes / (1024 * 1024)) + " MB.");
  }
  return total;
}

}  // namespace

Bytes EncodeProject(const Bitmap32& main_picture, std::span<const ProjectSlot> slots) {
  Bytes out;
  out.reserve(static_cast<std::size_t>(CheckedProjectSize(main_picture, slots)) + 256);
  std::string sizes;
  auto add_part = [&](const Bytes& part) {
    Append(out, part);
    sizes += std::to_string(part.size()) + "\r\n";
  };
  for (const ProjectSlot& slot : slots)
    if (slot) add_part(EncodeBmp32(slot->bitmap));
  add_part(EncodeBmp32(main_picture));
  if (!slots.empty()) {
    Bytes records(slots.size() * kProjectRecordSize);
    for (std::size_t i = 0; i < slots.size(); ++i)
      EncodeRecord(slots[i], records.data() + i * kProjectRecordSize);
    add_part(records);
  }
  out.insert(out.end(), sizes.begin(), sizes.end());
  std::uint8_t trailer[4];
  Put32(trailer, static_cast<std::uint32_t>(sizes.size() + 4));
  out.insert(out.end(), trailer, trailer + 4);
  return out;
}

// The file is built in memory and written once: no scratch files, and a
// failure leaves the previous project whole.
void SaveProjectFile(const std::string& path, const Bitmap32& main_picture,
                     std::span<const ProjectSlot> slots) {
  WriteFileAtomically(path, EncodeProject(main_picture, slots));
}

}  // namespace lumetta
