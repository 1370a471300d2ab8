// The catalog's tables: which thumbnails they serve, their names, and that
// the picture a row names is the one its effect changes and records.
#include "core/effects/catalog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/effects/effect_families.h"
#include "fake_host.h"

namespace lumetta {
namespace {

using testing::FakeHost;
using testing::Gradient;
using testing::SamePixels;

TEST(Catalog, TablesServeTheThumbnailsOfEachCategory) {
  const int counts[] = {9, 15, 12, 9, 12};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(kEffectCategories[static_cast<std::size_t>(c)].thumbnails, counts[c]) << c;
    EXPECT_EQ(static_cast<int>(CategoryTable(c).size()), counts[c]) << c;
    EXPECT_TRUE(IsCatalogThumbnail(c, counts[c] - 1)) << c;
    EXPECT_FALSE(IsCatalogThumbnail(c, counts[c])) << c;
    EXPECT_FALSE(IsCatalogThumbnail(c, -1)) << c;
  }
  EXPECT_TRUE(CategoryTable(5).empty());
  EXPECT_TRUE(CategoryTable(-1).empty());
  EXPECT_EQ(FindCatalogEffect(5, 0), nullptr);
}

TEST(Catalog, EveryEffectHasANameOfItsOwn) {
  std::set<std::string> names;
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < kEffectCategories[static_cast<std::size_t>(c)].thumbnails; ++i) {
      const std::string name(EffectName(c, i));
      EXPECT_FALSE(name.empty()) << c << ", " << i;
      EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
    }
  EXPECT_EQ(EffectName(kTraditionalCategory, 1), "Posterize");
  EXPECT_EQ(EffectName(kColorCategory, 7), "Grayscale");
  EXPECT_EQ(EffectName(kDistortionCategory, 9), "");
  EXPECT_EQ(EffectName(-1, 0), "");
}

// The color category and the first nine traditional effects act on a
// selected layer; every other effect on the main picture.
bool ActsOnALayer(int category, int thumbnail) {
  return category == kColorCategory || (category == kTraditionalCategory && thumbnail <= 8);
}

// Every data file the catalog reads, as small gradients.
void ServeEveryDataFile(FakeHost& host) {
  for (const char* name : {"Plasma/04.bmp", "Plasma/05.bmp", "Masks/M12.png"})
    host.data[name] = Gradient(4, 3, 11);
  for (int n = 1; n <= 9; ++n) host.data[PlasmaTextureName(n)] = Gradient(4, 3, 5 * n);
  for (int t = 0; t < 15; ++t) host.data[LightTextureName(t)] = Gradient(4, 3, 7 * t);
}

TEST(Catalog, AnEffectChangesAndRecordsThePictureItsRowNames) {
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < kEffectCategories[static_cast<std::size_t>(c)].thumbnails; ++i) {
      FakeHost host;
      ServeEveryDataFile(host);
      host.main = Gradient(300, 30, 4);  // wide enough for mosaic blocks of 3
      host.layer = Gradient(60, 40, 9);  // tall enough for the wave
      const Bitmap32 main = host.main, layer = *host.layer;
      RunCatalogEffect(host, c, i, PresetColor(i), 70);
      const std::string name(EffectName(c, i));
      const bool on_layer = ActsOnALayer(c, i);
      EXPECT_EQ(WorksOnEffectTarget(c, i), on_layer) << name;
      ASSERT_TRUE(host.undo) << name;
      EXPECT_EQ(host.undo->of_main, !on_layer) << name;
      EXPECT_TRUE(SamePixels(host.undo->bitmap, on_layer ? layer : main)) << name;
      EXPECT_NE(SamePixels(*host.layer, layer), on_layer) << name;
      EXPECT_EQ(SamePixels(host.main, main), on_layer) << name;
    }
  EXPECT_FALSE(WorksOnEffectTarget(kColorCategory, 9));
}

}  // namespace
}  // namespace lumetta
