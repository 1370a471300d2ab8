/*
 * Exercises LoadFromFile, which picks a reader from the file name's extension, and the atomic
 * replacement that SavePng, SaveBmp32 and WriteFileAtomically write through. Each test works
 * inside a TempFolder and judges the outcome by decoded pixels, by the text of the Error caught
 * with DecodeError, and by the folder's listing and file modes. Error texts are searched both for
 * the path and for the system's own message, so reading and writing must carry the operating
 * system's error text through to the user.
 */
#include "core/io/picture_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "core/io/file_bytes.h"
#include "io_fixtures.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::DecodeError;
using testing::TempFolder;

TEST(LoadFromFileTest, ChoosesTheReaderByExtensionInAnyCase) {
  TempFolder folder;
  const Bitmap32 picture = testing::MakeBitmap(2, 1, {0xFF102030, 0xFF405060});
  SavePng(picture, folder.File("a.PnG"));
  SaveBmp32(picture, folder.File("a.Bmp"));
  // Mixed-case extensions still choose the right reader, and both formats give back these opaque
  // pixels exactly.
  EXPECT_TRUE(testing::SamePixels(LoadFromFile(folder.File("a.PnG")), picture));
  EXPECT_TRUE(testing::SamePixels(LoadFromFile(folder.File("a.Bmp")), picture));
  // The extension decides, not the contents: a PNG named .bmp is a damaged BMP.
  std::filesystem::copy_file(folder.File("a.PnG"), folder.File("png.bmp"));
  // The BMP reader, chosen by ".bmp", meets PNG bytes and refuses them instead of looking at the
  // contents to pick another reader.
  EXPECT_NE(DecodeError([&] { LoadFromFile(folder.File("png.bmp")); }).find("not a BMP"),
            std::string::npos);
}

TEST(LoadFromFileTest, UnknownExtensionsAndMissingFilesAreNamed) {
  TempFolder folder;
  // Both files exist and hold bytes, so their errors come from the name alone; the extension is
  // quoted as written.
  WriteFileAtomically(folder.File("doc.Kvr"), std::vector<std::uint8_t>{1, 2, 3});
  WriteFileAtomically(folder.File("noext"), std::vector<std::uint8_t>{1, 2, 3});
  struct Case {
    std::string path;
    const char* expected;
  } cases[] = {
      {folder.File("doc.Kvr"), "the extension \".Kvr\" is not a picture format"},
      {folder.File("noext"), "has no extension"},
      {folder.File("dir.x/noext"), "has no extension"},
      {folder.File("missing.png"), "No such file or directory"},
  };
  // A folder named like a picture passes the extension check and fails only when opened, with the
  // system's message about a directory.
  std::filesystem::create_directory(folder.File("folder.png"));
  for (const Case& c : cases) {
    const std::string text = DecodeError([&] { LoadFromFile(c.path); });
    EXPECT_NE(text.find(c.path), std::string::npos) << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
  }
  EXPECT_NE(DecodeError([&] { LoadFromFile(folder.File("folder.png")); }).find("directory"),
            std::string::npos);
}

TEST(AtomicWriteTest, ReplacesTheFileKeepingItsPermissionsAndFollowingLinks) {
  TempFolder folder;
  const std::string path = folder.File("a.bmp");
  WriteFileAtomically(path, std::vector<std::uint8_t>{1});
  ::chmod(path.c_str(), 0600);
  SaveBmp32(testing::MakeBitmap(1, 1, {0x11223344}), path);
  struct stat info;
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mode set before the save survives it: the replacement takes over the old file's
  // permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // 54 header bytes plus 4 bytes for the single pixel.
  EXPECT_EQ(ReadFileBytes(path).size(), 58u);

  std::filesystem::create_symlink(path, folder.File("link.bmp"));
  // Saving through a symbolic link writes its target, which grows to 62 bytes (54 plus two
  // pixels), and the link stays a link.
  SaveBmp32(testing::MakeBitmap(2, 1, {0, 0}), folder.File("link.bmp"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.bmp")));
  EXPECT_EQ(ReadFileBytes(path).size(), 62u);
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            2);
}

TEST(AtomicWriteTest, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  TempFolder folder;
  const std::string path = folder.File("old.png");
  const std::vector<std::uint8_t> old = {9, 8, 7};
  WriteFileAtomically(path, old);
  // A file size limit makes the write fail half way, even for root.
  struct rlimit saved;
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // By default a write past the size limit raises SIGXFSZ, which ends the process; ignored, the
  // write fails with EFBIG, whose text is "File too large".
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // 1000 bytes is far below the 64 x 64 BMP's 16438 (54 + 64 * 64 * 4), so the write stops part
  // way.
  small.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const std::string text = DecodeError([&] { SaveBmp32(testing::SmoothPicture(64, 64), path); });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // Limit and handler are restored before any check, so nothing after this runs under them.
  std::signal(SIGXFSZ, previous_handler);
  EXPECT_NE(text.find(path), std::string::npos) << text;
  EXPECT_NE(text.find("File too large"), std::string::npos) << text;
  EXPECT_EQ(ReadFileBytes(path), old);
  // Only old.png remains, so the partly written temporary file was removed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1);
  // A folder that does not exist, and a folder in the file's place.
  EXPECT_NE(DecodeError([&] {
              SavePng(testing::SmoothPicture(2, 2), folder.File("no/such.png"));
            }).find("No such file or directory"),
            std::string::npos);
  std::filesystem::create_directory(folder.File("taken.png"));
  EXPECT_NE(DecodeError([&] {
              SavePng(testing::SmoothPicture(2, 2), folder.File("taken.png"));
            }).find("Is a directory"),
            std::string::npos);
  // An empty bitmap is refused with an Error rather than written.
  EXPECT_THROW(SaveBmp32(Bitmap32(), folder.File("empty.bmp")), Error);
}

}  // namespace
}  // namespace lumetta
