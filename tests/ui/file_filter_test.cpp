#include <gtest/gtest.h>

#include "core/io/picture_formats.h"
#include "ui/qt_services.h"

namespace lumetta {
namespace {

// The dialogs name each pattern once, whether or not the model's text names
// it already, and list every pattern the filter takes.
TEST(QtFileFilterTest, TheFileDialogsShowEachPatternOnce) {
  EXPECT_EQ(QtFileFilter(SaveDialogFilter()).toStdString(),
            "Bitmaps (*.bmp);;JPEG Image File (*.jpg);;CompuServe GIF Image (*.gif);;"
            "PNG Image (*.png);;TIFF Image (*.tif);;WebP Image (*.webp);;"
            "Lumetta project (*.kvr)");
  EXPECT_EQ(QtFileFilter(OpenDialogFilter()).toStdString(),
            "All supported formats (*.kvr *.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png "
            "*.tif *.tiff *.webp);;GIF Image (*.gif);;JPEG Image File (*.jpg *.jpeg);;"
            "Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;"
            "Tessaly (*.kvr);;PNG Image (*.png);;WebP Image (*.webp);;"
            "TIFF Image (*.tif *.tiff)");
  // A description naming other patterns than it takes shows what it takes;
  // parentheses inside a description stay.
  EXPECT_EQ(QtFileFilter("Old (*.a)|*.b;*.c|Mine (home) files|*.m").toStdString(),
            "Old (*.b *.c);;Mine (home) files (*.m)");
}

}  // namespace
}  // namespace lumetta
