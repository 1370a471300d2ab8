/*
 * Tests listing a folder's plain files by case-folded name, skipping subfolders and names starting
 * with a dot. It also tests the narrower list that keeps only picture extensions.
 */
#include "core/io/folder_listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/io/io_fixtures.h"

namespace lumetta {
namespace {

TEST(ListPlainFiles, SortsNamesWithoutRegardToCaseAndSkipsFoldersAndHiddenFiles) {
  testing::TempFolder folder;
  for (const char* name : {"b.jpg", "a.jpg", "A.jpg", "C.png", "10.jpg", "9.jpg", ".hidden", "_x"})
    std::ofstream(folder.File(name)) << "x";
  // A folder must not show up even though its name would sort among the files.
  std::filesystem::create_directory(folder.File("B folder"));
  // Letters compare in lower case, so "_" (0x5F) comes before all of them.
  EXPECT_EQ(
      ListPlainFiles(folder.Path()),
      (std::vector<std::string>{"10.jpg", "9.jpg", "_x", "A.jpg", "a.jpg", "b.jpg", "C.png"}));
}

TEST(ListPlainFiles, OfAMissingFolderIsEmpty) {
  testing::TempFolder folder;
  EXPECT_TRUE(ListPlainFiles(folder.File("missing")).empty());
  std::ofstream(folder.File("file")) << "x";
  // A missing path and a path naming a file both give an empty list instead of an error.
  EXPECT_TRUE(ListPlainFiles(folder.File("file")).empty());
}

TEST(ListPictureFiles, KeepsThePictureExtensionsInAnyCaseInNameOrder) {
  testing::TempFolder folder;
  // Only the last extension counts: "g.jpg.txt", "f.tif", "i.jpe" and the bare "bmp" drop out, and
  // ".j.png" is hidden.
  for (const char* name : {"b.PNG", "a.jpg", "Frame.INI", "c.jpeg", "d.Gif", "e.bmp", "bmp",
                           "f.tif", "g.jpg.txt", "h.txt.JPG", "i.jpe", ".j.png"})
    std::ofstream(folder.File(name)) << "x";
  // A folder named like a picture is still skipped.
  std::filesystem::create_directory(folder.File("k.png"));
  EXPECT_EQ(ListPictureFiles(folder.Path()),
            (std::vector<std::string>{"a.jpg", "b.PNG", "c.jpeg", "d.Gif", "e.bmp", "h.txt.JPG"}));
  EXPECT_TRUE(ListPictureFiles(folder.File("missing")).empty());
}

}  // namespace
}  // namespace lumetta
