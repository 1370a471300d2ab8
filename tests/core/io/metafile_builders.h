#pragma once

#include <string>
#include <vector>

#include "io_fixtures.h"

namespace lumetta::testing {

// Enhanced metafiles put together record by record. The header makes a frame
// of `frame_w` x `frame_h` hundredths of a millimetre on a reference device of
// 96 pixels per inch (960 pixels on 254 mm), so that device pixels are picture pixels.
class EmfBuilder {
 public:
  EmfBuilder(int frame_w = 2540, int frame_h = 2540, int handles = 8) {
    b_.U32(1).U32(88);
    b_.I32(0).I32(0).I32(100).I32(100);          // bounds
    b_.I32(0).I32(0).I32(frame_w).I32(frame_h);  // frame
    b_.U32(0x464D4520).U32(0x10000).U32(0).U32(0).U16(handles).U16(0);
    b_.U32(0).U32(0).U32(0);
    b_.I32(960).I32(960).I32(254).I32(254);
  }
  // A record of the given type whose fields follow in `fields`.
  EmfBuilder& Record(std::uint32_t type, const ByteWriter& fields) {
    b_.U32(type).U32(8 + static_cast<std::uint32_t>(fields.Size())).Raw(fields.Bytes());
    return *this;
  }
  std::vector<std::uint8_t> Bytes() const {
    ByteWriter done = b_;
    done.U32(14).U32(20).U32(0).U32(16).U32(20);  // end of file
    return done.Bytes();
  }
  std::vector<std::uint8_t> BytesWithoutEnd() const { return b_.Bytes(); }

 private:
  ByteWriter b_;
};

// Placeable Windows metafiles: a bounding box of `box_w` x `box_h` logical
// units at `per_inch` units to the inch.
class WmfBuilder {
 public:
  WmfBuilder(int box_w = 1440, int box_h = 1440, int per_inch = 1440, int objects = 8) {
    b_.U32(0x9AC6CDD7).U16(0).U16(0).U16(0).U16(box_w).U16(box_h).U16(per_inch).U32(0).U16(0);
    b_.U16(1).U16(9).U16(0x300).U32(0).U16(objects).U32(0).U16(0);
  }
  // A record of the given function whose 16-bit words follow.
  WmfBuilder& Record(std::uint16_t function, const ByteWriter& params) {
    b_.U32(3 + static_cast<std::uint32_t>(params.Size() / 2)).U16(function).Raw(params.Bytes());
    return *this;
  }
  std::vector<std::uint8_t> Bytes() const {
    ByteWriter done = b_;
    done.U32(3).U16(0);
    return done.Bytes();
  }

 private:
  ByteWriter b_;
};

}  // namespace lumetta::testing
