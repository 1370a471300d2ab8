#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/image/bitmap32.h"
#include "core/image/rect.h"
#include "core/io/picture_decoders.h"

namespace lumetta {

// The project file (".kvr"): the main picture and its picture layers, so that
// a collage can be reopened. From its start:
//   - one 32-bit BMP file image per picture layer, bottom first;
//   - the BMP file image of the main picture;
//   - when any stack position is saved, one 108-byte record per position;
//   - the sizes of those parts in bytes, decimal, one per line, each ended by
//     CR LF: every layer image, the main image, then the record block;
//   - an int32: the byte size of that size list + 4.
// It is read from its end backwards. All integers are little-endian.

// A picture layer as the file keeps it. The bitmap carries the opacity (its
// master alpha) and the interpolation (its stretch filter).
struct ProjectLayer {
  Bitmap32 bitmap;
  FloatRect location;  // in main-picture pixels
  bool scaled = false;
  bool cropped = false;  // clipped to the main picture's area
};

// One saved stack position: a picture layer, or a position holding something
// else (a tool layer, the rubber band below the top), which is saved as an
// all-zero record without a picture and skipped when reading.
using ProjectSlot = std::optional<ProjectLayer>;

constexpr std::size_t kProjectRecordSize = 108;

// Where a record keeps what it holds; every other byte is zero.
namespace project_record {
constexpr std::size_t kTypeName = 0;   // a length byte, then "bitmap"
constexpr std::size_t kOpacity = 72;   // int32, 0..255
constexpr std::size_t kLocation = 76;  // four float32: left, top, right, bottom
constexpr std::size_t kScaled = 92;
constexpr std::size_t kCropped = 93;
constexpr std::size_t kLinearFilter = 104;
}  // namespace project_record

// The whole file in memory. `slots` are the stack positions to keep, bottom
// first: positions 0 to count - 2 of the layer stack (the topmost position,
// the rubber band, is never saved), so empty for a stack of one layer or none.
// Throws lumetta::Error when a picture is empty.
Bytes EncodeProject(const Bitmap32& main_picture, std::span<const ProjectSlot> slots);

// Encodes, then replaces `path` atomically: a failed write leaves the old file.
void SaveProjectFile(const std::string& path, const Bitmap32& main_picture,
                     std::span<const ProjectSlot> slots);

// Where the reader hands over what it has read, as soon as it has it, so that
// what was read stays when a later part of the file is damaged.
struct ProjectSink {
  std::function<void(Bitmap32 main_picture)> main_picture;
  // Picture layers from the topmost down; each bitmap draws by blending.
  std::function<void(ProjectLayer layer)> layer;
};

// Reads `data` (named `name` in messages) into `sink`: the main picture first,
// then the layers from the top down. Every size is checked against the data:
// a trailer, size or record block that does not fit, a line that is not a
// decimal number, a picture that does not decode, or more layer records than
// layer pictures raise lumetta::Error after the sink got what came before.
void ReadProject(ByteSpan data, const std::string& name, const ProjectSink& sink,
                 const DecodeLimits& limits = {});

// The same on a file.
void ReadProjectFile(const std::string& path, const ProjectSink& sink);

// A project read whole: the main picture and the layers bottom first. Throws
// on any damage (the fuzz target and the tests use it).
struct Project {
  Bitmap32 main_picture;
  std::vector<ProjectLayer> layers;
};
Project DecodeProject(ByteSpan data, const std::string& name, const DecodeLimits& limits = {});

}  // namespace lumetta
