#include "core/io/picture_formats.h"

#include <gtest/gtest.h>

namespace lumetta {
namespace {

// The dialogs' filters are part of what users and scripts see: their text
// and order stay exactly as they have always read, and WebP, added later,
// comes after them so that no filter index moves.
TEST(PictureFormats, TheDialogFiltersReadAsTheyAlwaysHaveWithWebpAfterThem) {
  EXPECT_EQ(OpenDialogFilter(),
            "All supported formats|*.kvr;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*png;*.webp|"
            "GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|"
            "Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf|Tessaly "
            "(*.kvr)|*.kvr|PNG Image|*.png|WebP Image (*.webp)|*.webp");
  EXPECT_EQ(SaveDialogFilter(),
            "Bitmaps (*.bmp)|*.bmp|JPEG Image File (*.jpg)|*.jpg|CompuServe GIF Image "
            "(*.gif)|*.gif|PNG Image (*.png)|*.png|TIFF Image (*.tif)|*.tif|WebP Image "
            "(*.webp)|*.webp");
  const char* extensions[] = {".bmp", ".jpg", ".gif", ".png", ".tif", ".webp"};
  for (int index = 1; index <= 6; ++index)
    EXPECT_EQ(SaveFormat(index)->save_extension, extensions[index - 1]);
  EXPECT_EQ(SaveFormat(0), nullptr);
  EXPECT_EQ(SaveFormat(7), nullptr);
  EXPECT_EQ(ReadFormat("photo.WebP")->id, PictureFormatId::kWebp);
}

TEST(PictureFormats, SaveWritesBackOnlyTheExactSpellingsItKnows) {
  struct Case {
    const char* path;
    const PictureFormatId* format;
  };
  const PictureFormatId bmp = PictureFormatId::kBmp, jpeg = PictureFormatId::kJpeg,
                        gif = PictureFormatId::kGif, project = PictureFormatId::kProject;
  const Case cases[] = {
      {"a.bmp", &bmp},     {"a.BMP", &bmp},    {"a.Bmp", nullptr},     {"a.jpg", &jpeg},
      {"a.JPEG", &jpeg},   {"a.jpe", nullptr}, {"a.gif", &gif},        {"a.GIF", &gif},
      {"a.kvr", &project}, {"a.KVR", nullptr}, {"a.png", nullptr},     {"a.tif", nullptr},
      {"a.webp", nullptr}, {"a", nullptr},     {"dir.bmp/a", nullptr},
  };
  for (const Case& c : cases) {
    const PictureFormat* f = SaveBackFormat(c.path);
    if (!c.format)
      EXPECT_EQ(f, nullptr) << c.path;
    else
      EXPECT_TRUE(f && f->id == *c.format) << c.path;
  }
}

TEST(PictureFormats, CatalogsShowTheFivePictureMasksWhateverTheCase) {
  for (const char* name : {"a.bmp", "a.JPG", "a.jpeg", "a.Gif", "a.png"})
    EXPECT_TRUE(IsCatalogPicture(name)) << name;
  for (const char* name : {"a.INI", "a.ico", "a.jpe", "a.dib", "a.kvr", "a", "png"})
    EXPECT_FALSE(IsCatalogPicture(name)) << name;
}

}  // namespace
}  // namespace lumetta
