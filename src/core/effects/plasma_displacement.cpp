/*
 * The main picture is displaced by a data texture. The picture is copied to 24 bits in the
 * workspace. The texture is stretched with linear filtering, band by band, into a full-size 24-bit
 * map. DisplaceByMap then writes into a separate result, which comes back to the picture opaque.
 */
#include <cstring>

#include "core/effects/effect_families.h"
#include "core/effects/filters/filters.h"
#include "core/effects/texture_stretch.h"

namespace lumetta {
namespace {

// DisplaceByMap raises these to its least divisor 10 and radius 5.
constexpr double kDisplaceDivisor = 1.2;
constexpr double kDisplaceRadius = 0.3;

}  // namespace

void DisplaceByPlasma(EffectHost& host, const char* map_name) {
  Bitmap32& picture = host.MainPicture();
  Picture24& source = host.Workspace().picture;
  ToPicture24(picture, source);
  Picture24 result(picture.Width(), picture.Height());
  Picture24 map(picture.Width(), picture.Height());
  Picture24 band24;
  ForEachLinearBand(host.LoadDataPicture(map_name), picture.Width(), picture.Height(),
                    [&](const Bitmap32& band, int top, int rows) {
                      ToPicture24(band, band24);
                      // Only `rows` rows are copied, because the last band can be taller than the
                      // picture rows that remain.
                      std::memcpy(map.Row(top), band24.Bits(),
                                  static_cast<std::size_t>(rows * map.Stride()));
                    });
  DisplaceByMap(source, map, result, kDisplaceDivisor, kDisplaceRadius);
  FromPicture24(result, picture);
}

}  // namespace lumetta
