#include "core/io/picture_formats.h"

#include <gtest/gtest.h>

namespace lumetta {
namespace {

// The dialogs' filters are part of what users and scripts see: their text
// and order stay as they have always read, and WebP, TIFF and the project,
// added later, come after them so that no filter index moves.
TEST(PictureFormats, TheDialogFiltersReadAsTheyAlwaysHaveWithWebpAfterThem) {
  EXPECT_EQ(
      OpenDialogFilter(),
      "All supported formats|*.kvr;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.tif;"
      "*.tiff;*.webp|"
      "GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|"
      "Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf|Tessaly "
      "(*.kvr)|*.kvr|PNG Image|*.png|WebP Image (*.webp)|*.webp|TIFF Image (*.tif)|*.tif;*.tiff");
  EXPECT_EQ(SaveDialogFilter(),
            "Bitmaps (*.bmp)|*.bmp|JPEG Image File (*.jpg)|*.jpg|CompuServe GIF Image "
            "(*.gif)|*.gif|PNG Image (*.png)|*.png|TIFF Image (*.tif)|*.tif|WebP Image "
            "(*.webp)|*.webp|Lumetta project (*.kvr)|*.kvr");
  const char* extensions[] = {".bmp", ".jpg", ".gif", ".png", ".tif", ".webp", ".kvr"};
  for (int index = 1; index <= 7; ++index)
    EXPECT_EQ(SaveFormat(index)->save_extension, extensions[index - 1]);
  EXPECT_EQ(SaveFormat(0), nullptr);
  EXPECT_EQ(SaveFormat(8), nullptr);
  EXPECT_EQ(ReadFormat("photo.WebP")->id, PictureFormatId::kWebp);
  EXPECT_EQ(ReadFormat("scan.TIFF")->id, PictureFormatId::kTiff);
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

// Open decides a file's format once: the project by its two exact
// spellings, everything else by the general loader's extensions in any case.
TEST(PictureFormats, OpenTakesTheProjectByItsExactSpellingsAndPicturesInAnyCase) {
  struct Case {
    const char* path;
    const PictureFormatId* format;
  };
  const PictureFormatId gif = PictureFormatId::kGif, project = PictureFormatId::kProject,
                        jpeg = PictureFormatId::kJpeg, tiff = PictureFormatId::kTiff;
  const Case cases[] = {
      {"a.kvr", &project}, {"a.KVR", &project}, {"a.Kvr", nullptr},
      {"a.gif", &gif},     {"a.Gif", &gif},     {"a.JFIF", &jpeg},
      {"a.tif", &tiff},    {"a.ps", nullptr},   {"kvr", nullptr},
  };
  for (const Case& c : cases) {
    const PictureFormat* f = OpenFormat(c.path);
    if (!c.format)
      EXPECT_EQ(f, nullptr) << c.path;
    else
      EXPECT_TRUE(f && f->id == *c.format) << c.path;
  }
}

// Every format Open lists can be opened from the desktop, and only those.
TEST(PictureFormats, TheDesktopOffersTheTypesOpenLists) {
  EXPECT_EQ(OpenedMimeTypes(),
            "application/x-lumetta-project;image/gif;image/jpeg;image/bmp;"
            "image/vnd.microsoft.icon;image/emf;image/wmf;image/png;image/tiff;image/webp;");
}

TEST(PictureFormats, CatalogsShowTheFivePictureMasksWhateverTheCase) {
  for (const char* name : {"a.bmp", "a.JPG", "a.jpeg", "a.Gif", "a.png"})
    EXPECT_TRUE(IsCatalogPicture(name)) << name;
  for (const char* name : {"a.INI", "a.ico", "a.jpe", "a.dib", "a.kvr", "a", "png"})
    EXPECT_FALSE(IsCatalogPicture(name)) << name;
}

}  // namespace
}  // namespace lumetta
