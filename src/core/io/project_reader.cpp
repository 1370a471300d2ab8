/*
 * Reads a project file from its end. ReadProject takes the trailing int32, parses the CR LF size
 * list before it, then cuts the record block, the main picture and the layer pictures off the end
 * in turn with BackwardParts. The main picture reaches the sink first. The records are then walked
 * from last to first: each "bitmap" record takes the next picture back, decodes it as BMP, and
 * joins it with the record's opacity, location and flags in LayerFromRecord. DecodeProject gathers
 * the sink's output and reverses the layers so they run bottom first.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/error.h"
#include "core/io/byte_reader.h"
#include "core/io/file_bytes.h"
#include "core/io/project_file.h"

namespace lumetta {
namespace {

// Farther than this from the main picture no layer is ever placed; a
// location beyond it (or not a number at all) is damage, and drawing it
// would overflow the view's pixel arithmetic.
constexpr float kMaxLayerCoordinate = 1.0e6f;

// Every read error goes through here, so each message carries the file's name.
[[noreturn]] void Damaged(const std::string& name, const std::string& what) {
  throw Error("Cannot read the project file \"" + name + "\": " + what + ".");
}

// The size list: decimal numbers, each line ended by CR LF (the last end may
// be missing). Numbers larger than the file are damage, so parsing stops there.
std::vector<std::size_t> ParseSizeList(std::string_view text, std::size_t file_size,
                                       const std::string& name) {
  std::vector<std::size_t> sizes;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // find gives npos when no CR LF remains, so min lets the last line run to the end of the text.
    const std::size_t end = std::min(text.find("\r\n", pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    const std::string line_number = std::to_string(sizes.size() + 1);
    // Two CR LF in a row, or a list that is only CR LF, lands here; a single CR LF at the very end
    // does not, since the loop stops there.
    if (line.empty()) Damaged(name, "line " + line_number + " of its size list is empty");
    std::size_t value = 0;
    for (char c : line) {
      if (c < '0' || c > '9')
        Damaged(name, "line " + line_number + " of its size list is not a decimal number");
      value = value * 10 + static_cast<std::size_t>(c - '0');
      // The check runs after every digit, so a long run of digits stops as soon as its value
      // passes the file size.
      if (value > file_size)
        Damaged(name, "line " + line_number + " of its size list is larger than the file");
    }
    sizes.push_back(value);
    // For a last line without CR LF, end is the text's size, so pos passes it and the loop ends.
    pos = end + 2;
  }
  return sizes;
}

// r / 108 rounded half to even.
std::size_t RecordCount(std::size_t block_size) {
  const std::size_t q = block_size / kProjectRecordSize;
  const std::size_t twice_rest = 2 * (block_size % kProjectRecordSize);
  if (twice_rest > kProjectRecordSize || (twice_rest == kProjectRecordSize && q % 2 == 1))
    return q + 1;
  return q;
}

// Reads the parts from the back: each ends where the one after it begins.
class BackwardParts {
 public:
  BackwardParts(ByteSpan data, std::size_t end, const std::string& name)
      : data_(data), end_(end), name_(name) {}

  // The end only moves toward the start, so the parts never overlap; a size larger than what is
  // left before the current end is damage.
  ByteSpan Take(std::size_t size, const std::string& what) {
    if (size > end_)
      Damaged(name_, what + " of " + std::to_string(size) + " bytes does not fit the file");
    end_ -= size;
    return data_.subspan(end_, size);
  }

 private:
  ByteSpan data_;
  std::size_t end_;
  // A reference: the name must outlive this object.
  const std::string& name_;
};

Bitmap32 DecodePicture(ByteSpan bytes, const std::string& name, const std::string& what,
                       const DecodeLimits& limits) {
  try {
    return DecodeBmp(bytes, name, limits);
  } catch (const Error& e) {
    throw Error("Cannot read the project file \"" + name + "\": " + what + " cannot be read. " +
                e.what());
  }
}

bool IsBitmapRecord(ByteSpan record) {
  const std::size_t at = project_record::kTypeName;
  // A length byte of 6 followed by the type name; any other record is skipped by ReadProject.
  return record[at] == 6 && std::memcmp(record.data() + at + 1, "bitmap", 6) == 0;
}

ProjectLayer LayerFromRecord(ByteSpan record, Bitmap32 bitmap, const std::string& name,
                             const std::string& what) {
  // The floats are read straight after the opacity, which holds because kLocation is kOpacity + 4.
  ByteReader r(record, name);
  r.Seek(project_record::kOpacity);
  const std::int32_t opacity = r.I32();
  if (opacity < 0 || opacity > 255)
    Damaged(name, "the opacity " + std::to_string(opacity) + " of " + what + " is not 0 to 255");
  ProjectLayer layer;
  float* corners[] = {&layer.location.left, &layer.location.top, &layer.location.right,
                      &layer.location.bottom};
  for (float* corner : corners) {
    *corner = r.F32();
    // isfinite refuses NaN and infinities before the range test.
    if (!std::isfinite(*corner) || std::fabs(*corner) > kMaxLayerCoordinate)
      Damaged(name, "the location of " + what + " is damaged");
  }
  layer.scaled = record[project_record::kScaled] != 0;
  layer.cropped = record[project_record::kCropped] != 0;
  layer.bitmap = std::move(bitmap);
  layer.bitmap.draw_mode = DrawMode::dmBlend;
  layer.bitmap.master_alpha = static_cast<std::uint8_t>(opacity);
  layer.bitmap.stretch_filter = record[project_record::kLinearFilter] != 0
                                    ? StretchFilter::sfLinear
                                    : StretchFilter::sfNearest;
  return layer;
}

}  // namespace

void ReadProject(ByteSpan data, const std::string& name, const ProjectSink& sink,
                 const DecodeLimits& limits) {
  if (data.size() < 4) Damaged(name, "it is too short to be a project");
  ByteReader tail(data.subspan(data.size() - 4), name);
  const std::uint32_t trailer = tail.U32();
  // The trailer counts its own 4 bytes: in a 100-byte file, a trailer of 10 puts the 6-byte list
  // at bytes 90 to 95. Checking trailer < 4 first keeps trailer - 4 from wrapping.
  if (trailer < 4 || trailer - 4 > data.size() - 4)
    Damaged(name, "its size list of " + std::to_string(std::int64_t{trailer} - 4) +
                      " bytes does not fit the file");
  const std::size_t list_start = data.size() - trailer;
  const std::string_view list_text(reinterpret_cast<const char*>(data.data()) + list_start,
                                   trailer - 4);
  const std::vector<std::size_t> sizes = ParseSizeList(list_text, data.size(), name);
  if (sizes.empty()) Damaged(name, "its size list is empty");

  BackwardParts parts(data, list_start, name);
  ByteSpan records;
  std::size_t record_count = 0;
  // A single line names only the main picture, with no records; with more lines, the last one is
  // the record block.
  if (sizes.size() > 1) {
    records = parts.Take(sizes.back(), "the block of layer records");
    record_count = RecordCount(records.size());
    if (record_count * kProjectRecordSize > records.size())
      Damaged(name, "its last layer record is cut short");
  }
  // The lines before main_line are the layer pictures, so main_line is also the count of layer
  // pictures.
  const std::size_t main_line = sizes.size() == 1 ? 0 : sizes.size() - 2;
  const ByteSpan main_bytes = parts.Take(sizes[main_line], "the main picture");
  Bitmap32 main_picture = DecodePicture(main_bytes, name, "the main picture", limits);
  // The main picture is handed over before any layer is read, so it stays even when a layer turns
  // out damaged.
  if (sink.main_picture) sink.main_picture(std::move(main_picture));

  // The layer pictures lie before the main one, the topmost last.
  std::size_t images_left = main_line;
  // Runs i from record_count - 1 down to 0, so the topmost record is paired with the last layer
  // picture. A skipped record uses no picture, and pictures left without a record are never
  // decoded.
  for (std::size_t i = record_count; i-- > 0;) {
    const ByteSpan record = records.subspan(i * kProjectRecordSize, kProjectRecordSize);
    if (!IsBitmapRecord(record)) continue;
    if (images_left == 0) Damaged(name, "it has more layer records than layer pictures");
    // Numbered from 1 at the bottom: with three pictures, the first one read is "layer 3".
    const std::string what = "layer " + std::to_string(images_left--);
    const ByteSpan image = parts.Take(sizes[images_left], "the picture of " + what);
    Bitmap32 bitmap = DecodePicture(image, name, "the picture of " + what, limits);
    ProjectLayer layer = LayerFromRecord(record, std::move(bitmap), name, what);
    if (sink.layer) sink.layer(std::move(layer));
  }
}

void ReadProjectFile(const std::string& path, const ProjectSink& sink) {
  // Uses the default DecodeLimits.
  const Bytes bytes = ReadFileBytes(path);
  ReadProject(bytes, path, sink);
}

Project DecodeProject(ByteSpan data, const std::string& name, const DecodeLimits& limits) {
  Project project;
  ReadProject(data, name,
              {[&](Bitmap32 main) { project.main_picture = std::move(main); },
               [&](ProjectLayer layer) { project.layers.push_back(std::move(layer)); }},
              limits);
  // The sink received the layers top first; reversing puts them bottom first, as the Project
  // struct keeps them.
  std::reverse(project.layers.begin(), project.layers.end());
  return project;
}

}  // namespace lumetta
