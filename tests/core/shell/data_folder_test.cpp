#include "core/shell/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/io/io_fixtures.h"

namespace lumetta {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A build keeps its data beside the programs; an install keeps it in
// share/lumetta beside bin; a folder holding neither is reported as itself.
TEST(ProgramDataFolderTest, PrefersTheProgramsOwnFolderThenTheInstalledShareFolder) {
  TempFolder root;
  const fs::path build = fs::path(root.Path()) / "build/bin";
  const fs::path prefix = fs::path(root.Path()) / "usr/local";
  const fs::path bare = fs::path(root.Path()) / "bare/bin";
  fs::create_directories(build / "Prev");
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share/lumetta/Prev");
  fs::create_directories(bare);
  // A build folder that also has a share folder beside it keeps its own data.
  fs::create_directories(fs::path(root.Path()) / "build/share/lumetta/Prev");

  EXPECT_EQ(ProgramDataFolder(build.string()), build.string());
  EXPECT_EQ(ProgramDataFolder((prefix / "bin").string()), (prefix / "share/lumetta").string());
  EXPECT_EQ(ProgramDataFolder(bare.string()), bare.string());
}

}  // namespace
}  // namespace lumetta
