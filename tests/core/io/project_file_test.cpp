/*
 * Tests the project file: EncodeProject writes each layer's picture as a 32-bit BMP, then the main
 * picture's BMP, then one 108-byte record per layer position, then a text list of the parts'
 * sizes, each ended by CR LF, and last a little-endian 32-bit count of the list's bytes plus four.
 * DecodeProject and ReadProject work from that trailer back to the list and then through the
 * parts; ReadProject hands the main picture and then each layer, top first, to callbacks as they
 * are read, while DecodeProject returns the layers bottom first. Damage raises an Error that
 * quotes the file name and names the part at fault.
 */
#include "core/io/project_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "core/io/file_bytes.h"
#include "io_fixtures.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::ByteWriter;
using testing::DecodeError;
using testing::MakeBitmap;
using testing::SamePixels;
using testing::TempFolder;

// Opacity and filter live on the bitmap itself; location, scaled and cropped go beside it in the
// layer.
ProjectLayer MakeLayer(Bitmap32 bitmap, std::uint8_t alpha, StretchFilter filter, FloatRect at,
                       bool scaled, bool cropped) {
  bitmap.master_alpha = alpha;
  bitmap.stretch_filter = filter;
  return {std::move(bitmap), at, scaled, cropped};
}

// Main picture 3 x 2, a 2 x 1 layer at half opacity with the nearest filter,
// and a 1 x 2 linear layer; pixels with every kind of alpha.
struct TwoLayers {
  // The main picture lies last in the file, after both layers' images.
  Bitmap32 main = MakeBitmap(3, 2,
                             {0xFF102030, 0xFF405060, 0xFF708090,  //
                              0xFFA0B0C0, 0xFFD0E0F0, 0xFF000000});
  // Alpha values 0x80, 0x00 and 0x7F check that the BMP copies keep each pixel's alpha as it is.
  std::vector<ProjectSlot> slots = {
      MakeLayer(MakeBitmap(2, 1, {0x80FF0000, 0x00000000}), 128, StretchFilter::sfNearest,
                {1.5f, 2.0f, 3.5f, 3.0f}, true, false),
      MakeLayer(MakeBitmap(1, 2, {0xFF00FF00, 0x7F123456}), 255, StretchFilter::sfLinear,
                {-4.0f, -2.25f, 10.0f, 8.0f}, false, true),
  };
};

std::uint32_t U32At(const Bytes& b, std::size_t pos) {
  // Little-endian; the top byte is widened to 32 bits first so that shifting it by 24 cannot reach
  // an int's sign bit.
  return b[pos] | b[pos + 1] << 8 | b[pos + 2] << 16 | std::uint32_t{b[pos + 3]} << 24;
}

float FloatAt(const Bytes& b, std::size_t pos) {
  const std::uint32_t bits = U32At(b, pos);
  float f;
  // Copies the bits unchanged, as the writer stores floats.
  std::memcpy(&f, &bits, 4);
  return f;
}

std::string TextAt(const Bytes& b, std::size_t pos, std::size_t n) {
  return std::string(b.begin() + pos, b.begin() + pos + n);
}

void ExpectSameLayer(const ProjectLayer& got, const ProjectLayer& want) {
  EXPECT_TRUE(SamePixels(got.bitmap, want.bitmap));
  EXPECT_EQ(got.bitmap.master_alpha, want.bitmap.master_alpha);
  EXPECT_EQ(got.bitmap.stretch_filter, want.bitmap.stretch_filter);
  // Whatever was saved, a read layer blends.
  EXPECT_EQ(got.bitmap.draw_mode, DrawMode::dmBlend);
  EXPECT_EQ(got.location, want.location);
  EXPECT_EQ(got.scaled, want.scaled);
  EXPECT_EQ(got.cropped, want.cropped);
}

TEST(ProjectFileTest, TwoLayersUnderTheBandGiveImagesRecordsSizesAndTrailer) {
  const TwoLayers doc;
  const Bytes file = EncodeProject(doc.main, doc.slots);
  // Images of 54 header bytes and 4 bytes a pixel: 62, 62 and 78 bytes; then
  // 2 x 108 record bytes, "62\r\n62\r\n78\r\n216\r\n" (17 bytes) and 17 + 4.
  ASSERT_EQ(file.size(), 62u + 62 + 78 + 216 + 17 + 4);
  EXPECT_EQ(TextAt(file, 0, 2), "BM");
  EXPECT_EQ(TextAt(file, 62, 2), "BM");
  EXPECT_EQ(TextAt(file, 124, 2), "BM");
  EXPECT_EQ(U32At(file, 124 + 18), 3u);  // the main picture's width
  EXPECT_EQ(TextAt(file, 418, 17), "62\r\n62\r\n78\r\n216\r\n");
  EXPECT_EQ(U32At(file, 435), 21u);

  // 62 + 62 + 78 bytes of images come before the records.
  const std::size_t r0 = 202;  // the lower layer's record
  // A length byte of 6 before the name "bitmap".
  EXPECT_EQ(file[r0], 6);
  EXPECT_EQ(TextAt(file, r0 + 1, 6), "bitmap");
  // Opacity at 72, then the location's four floats at 76, 80, 84 and 88 in FloatRect order; 92
  // holds scaled, 93 cropped and 104 the filter, 0 here for nearest and 1 in the next record for
  // linear.
  EXPECT_EQ(U32At(file, r0 + 72), 128u);
  EXPECT_EQ(FloatAt(file, r0 + 76), 1.5f);
  EXPECT_EQ(FloatAt(file, r0 + 88), 3.0f);
  EXPECT_EQ(file[r0 + 92], 1);
  EXPECT_EQ(file[r0 + 93], 0);
  EXPECT_EQ(file[r0 + 104], 0);
  const std::size_t r1 = r0 + 108;
  EXPECT_EQ(FloatAt(file, r1 + 80), -2.25f);
  EXPECT_EQ(file[r1 + 92], 0);
  EXPECT_EQ(file[r1 + 93], 1);
  EXPECT_EQ(file[r1 + 104], 1);
  // Padding in and around the fields stays zero.
  for (std::size_t zero : {r0 + 7, r0 + 71, r0 + 94, r0 + 103, r0 + 105, r0 + 107})
    EXPECT_EQ(file[zero], 0) << zero - r0;
}

TEST(ProjectFileTest, LayersComeBackInOrderWithOpacityLocationFilterAndAlpha) {
  const TwoLayers doc;
  const Project read = DecodeProject(EncodeProject(doc.main, doc.slots), "p.kvr");
  EXPECT_TRUE(SamePixels(read.main_picture, doc.main));
  ASSERT_EQ(read.layers.size(), 2u);
  ExpectSameLayer(read.layers[0], *doc.slots[0]);
  ExpectSameLayer(read.layers[1], *doc.slots[1]);
}

TEST(ProjectFileTest, TheReaderHandsOverTheMainPictureThenLayersTopFirst) {
  const TwoLayers doc;
  std::string order;
  ReadProject(EncodeProject(doc.main, doc.slots), "p.kvr",
              {[&](Bitmap32 main) { order += "main " + std::to_string(main.Width()) + ";"; },
               [&](ProjectLayer layer) {
                 order += "layer " + std::to_string(layer.bitmap.Width()) + ";";
               }});
  // Main first, then the top layer (width 1) before the lower (width 2).
  EXPECT_EQ(order, "main 3;layer 1;layer 2;");
}

TEST(ProjectFileTest, ADocumentWithoutLayersIsTheMainImageOneSizeAndTheTrailer) {
  const TwoLayers doc;
  const Bytes file = EncodeProject(doc.main, {});
  // 78 bytes of main image, "78\r\n" and the trailer: 4 + 4 = 8.
  ASSERT_EQ(file.size(), 78u + 4 + 4);
  EXPECT_EQ(TextAt(file, 78, 4), "78\r\n");
  EXPECT_EQ(U32At(file, 82), 8u);
  const Project read = DecodeProject(file, "p.kvr");
  EXPECT_TRUE(SamePixels(read.main_picture, doc.main));
  EXPECT_TRUE(read.layers.empty());
}

TEST(ProjectFileTest, APositionWithoutAPictureIsAZeroRecordAndIsSkipped) {
  TwoLayers doc;
  // An empty position gets a record but no image, so only two pictures precede the three records.
  doc.slots.insert(doc.slots.begin() + 1, std::nullopt);  // a tool layer between them
  const Bytes file = EncodeProject(doc.main, doc.slots);
  ASSERT_EQ(file.size(), 62u + 62 + 78 + 324 + 17 + 4);
  const std::size_t tool_record = 202 + 108;
  for (std::size_t i = 0; i < 108; ++i) ASSERT_EQ(file[tool_record + i], 0) << i;
  // Three records make 324; the size list still names just the three images.
  EXPECT_EQ(TextAt(file, 526, 17), "62\r\n62\r\n78\r\n324\r\n");
  const Project read = DecodeProject(file, "p.kvr");
  ASSERT_EQ(read.layers.size(), 2u);
  ExpectSameLayer(read.layers[0], *doc.slots[0]);
  ExpectSameLayer(read.layers[1], *doc.slots[2]);
}

// A file from its parts, the size list as given and the trailer after it.
Bytes Craft(const std::vector<Bytes>& parts, const std::string& size_list) {
  ByteWriter w;
  for (const Bytes& part : parts) w.Raw(part);
  // The trailer counts the list and itself, as EncodeProject writes it.
  w.Text(size_list).U32(static_cast<std::uint32_t>(size_list.size() + 4));
  return w.Bytes();
}

Bytes Record(std::int32_t opacity, float left) {
  ByteWriter w;
  w.U8(6).Text("bitmap");
  while (w.Size() < 72) w.U8(0);
  w.I32(opacity);
  for (float f : {left, 0.0f, 2.0f, 1.0f}) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    w.U32(bits);
  }
  while (w.Size() < 108) w.U8(0);
  return w.Bytes();
}

TEST(ProjectFileTest, DamagedFilesRaiseAClearError) {
  // 54 header bytes and one 4-byte pixel.
  const Bytes pic = EncodeBmp32(MakeBitmap(1, 1, {0xFF112233}));  // 58 bytes
  const Bytes good = Record(255, 0.0f);
  Bytes trailer_too_big = Craft({pic}, "58\r\n");
  // The trailer's low byte goes from 8 to 200, so the list would be 196 bytes, more than the file
  // holds; zeroed below, it would be -4.
  trailer_too_big[trailer_too_big.size() - 4] = 200;
  Bytes trailer_zero = Craft({pic}, "58\r\n");
  std::fill(trailer_zero.end() - 4, trailer_zero.end(), 0);
  Bytes records_162(162, 0);
  struct Case {
    const char* what;
    Bytes file;
    const char* message;
  };
  // Sizes are taken in file order, so "layer 1" is the lower layer, whose picture comes first.
  const Case cases[] = {
      {"three bytes", {1, 2, 3}, "too short"},
      {"trailer past the start", trailer_too_big, "size list of 196 bytes does not fit"},
      {"trailer below 4", trailer_zero, "size list of -4 bytes does not fit"},
      {"no sizes", Craft({pic}, ""), "size list is empty"},
      {"empty line", Craft({pic}, "\r\n58\r\n"), "line 1 of its size list is empty"},
      {"not decimal", Craft({pic}, "5x\r\n"), "line 1 of its size list is not a decimal"},
      {"negative", Craft({pic}, "-58\r\n"), "not a decimal number"},
      {"lone line feed", Craft({pic}, "58\n"), "not a decimal number"},
      {"huge size", Craft({pic}, "99999999999999999999\r\n"), "larger than the file"},
      {"main too long", Craft({pic}, "59\r\n"), "main picture of 59 bytes does not fit"},
      {"records too long", Craft({pic, good}, "58\r\n170\r\n"),
       "block of layer records of 170 bytes does not fit"},
      {"main not a bitmap", Craft({Bytes(58, 'x')}, "58\r\n"), "main picture cannot be read"},
      // 162 bytes round to two records, and the second is cut short.
      {"half a record", Craft({pic, records_162}, "58\r\n162\r\n"), "cut short"},
      {"record without picture", Craft({pic, good}, "58\r\n108\r\n"),
       "more layer records than layer pictures"},
      {"layer too long", Craft({pic, pic, good}, "60\r\n58\r\n108\r\n"),
       "picture of layer 1 of 60 bytes does not fit"},
      {"layer not a bitmap", Craft({Bytes(58, 0), pic, good}, "58\r\n58\r\n108\r\n"),
       "picture of layer 1 cannot be read"},
      {"opacity", Craft({pic, pic, Record(256, 0.0f)}, "58\r\n58\r\n108\r\n"),
       "opacity 256 of layer 1 is not 0 to 255"},
      {"location not a number", Craft({pic, pic, Record(255, NAN)}, "58\r\n58\r\n108\r\n"),
       "location of layer 1 is damaged"},
      {"location far away", Craft({pic, pic, Record(255, 3e7f)}, "58\r\n58\r\n108\r\n"),
       "location of layer 1 is damaged"},
  };
  for (const Case& c : cases) {
    const std::string text = DecodeError([&] { DecodeProject(c.file, "d.kvr"); });
    EXPECT_NE(text.find("\"d.kvr\""), std::string::npos) << c.what << ": " << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << c.what << ": " << text;
  }
}

// 54 / 108 is 0.5, which rounds to the even 0; 162 / 108 is 1.5, which rounds to 2; 110 / 108
// rounds to 1.
TEST(ProjectFileTest, RecordBlocksRoundToWholeRecordsHalfToEven) {
  const Bytes pic = EncodeBmp32(MakeBitmap(1, 1, {0xFF112233}));
  // 54 bytes are half a record, which rounds to none; 110 bytes to one record.
  EXPECT_TRUE(DecodeProject(Craft({pic, Bytes(54, 0)}, "58\r\n54\r\n"), "p").layers.empty());
  Bytes block = Record(10, 0.5f);
  block.resize(110, 0);
  const Project one = DecodeProject(Craft({pic, pic, block}, "58\r\n58\r\n110\r\n"), "p");
  ASSERT_EQ(one.layers.size(), 1u);
  EXPECT_EQ(one.layers[0].bitmap.master_alpha, 10);
  EXPECT_EQ(one.layers[0].location.left, 0.5f);
}

TEST(ProjectFileTest, WhatWasReadBeforeTheDamageStays) {
  const TwoLayers doc;
  Bytes file = EncodeProject(doc.main, doc.slots);
  // The lower layer's image is first in the file, but it is read last, after the main picture and
  // the top layer have already been handed over.
  file[0] = 'X';  // the lower layer's image no longer parses
  int mains = 0;
  std::vector<ProjectLayer> layers;
  const std::string text = DecodeError([&] {
    ReadProject(file, "p.kvr",
                {[&](Bitmap32) { ++mains; },
                 [&](ProjectLayer layer) { layers.push_back(std::move(layer)); }});
  });
  EXPECT_NE(text.find("picture of layer 1 cannot be read"), std::string::npos) << text;
  EXPECT_EQ(mains, 1);
  ASSERT_EQ(layers.size(), 1u);
  // The top layer already delivered is the only one kept.
  ExpectSameLayer(layers[0], *doc.slots[1]);
}

TEST(ProjectFileTest, SavingReplacesTheFileWholeOrNotAtAll) {
  TempFolder temp;
  const std::string path = temp.File("collage.kvr");
  const TwoLayers doc;
  SaveProjectFile(path, doc.main, doc.slots);
  Project read;
  ReadProjectFile(path, {[&](Bitmap32 m) { read.main_picture = std::move(m); },
                         [&](ProjectLayer l) { read.layers.push_back(std::move(l)); }});
  EXPECT_TRUE(SamePixels(read.main_picture, doc.main));
  EXPECT_EQ(read.layers.size(), 2u);

  const Bytes before = ReadFileBytes(path);
  // An empty main picture is refused, and the file already on disk keeps every byte.
  EXPECT_THROW(SaveProjectFile(path, Bitmap32(), doc.slots), Error);
  EXPECT_EQ(ReadFileBytes(path), before);
  // A missing folder fails with an Error rather than creating it.
  EXPECT_THROW(SaveProjectFile(temp.File("missing/x.kvr"), doc.main, doc.slots), Error);
}

}  // namespace
}  // namespace lumetta
