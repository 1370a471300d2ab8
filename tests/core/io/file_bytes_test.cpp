#include "core/io/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <vector>

#include "io_fixtures.h"

namespace lumetta {
namespace {

// A new file gets what the umask the program started with leaves of read and
// write for everyone; a private one only its owner's, whatever the umask.
TEST(FileBytesTest, ANewFileGetsWhatTheUmaskLeaves) {
  testing::TempFolder folder;
  const mode_t umask = ::umask(022);
  ::umask(umask);
  WriteFileAtomically(folder.File("new.bin"), std::vector<std::uint8_t>{1});
  WritePrivateFileAtomically(folder.File("private.bin"), std::vector<std::uint8_t>{2});
  struct stat info;
  ASSERT_EQ(::stat(folder.File("new.bin").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666u & ~umask);
  ASSERT_EQ(::stat(folder.File("private.bin").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace lumetta
