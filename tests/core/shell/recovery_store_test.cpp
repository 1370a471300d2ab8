// The recovery files: written privately, found only when their editor is
// gone, claimed by one editor at a time, adopted or discarded.
#include "core/shell/recovery_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/error.h"
#include "core/io/file_bytes.h"

namespace lumetta {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, named from the process id and the test name and removed before
// and after, so files left by one test never show up as another's orphans.
struct RecoveryStoreTest : ::testing::Test {
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("lumetta-recovery-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  static RecoverySnapshot Snapshot(const std::string& name) {
    Bitmap32 picture(3, 2);
    picture.Clear(0xFF102030u);
    return {picture, {}, name};
  }
  // A store dropped without Remove is what a killed editor leaves.
  void Crashed(const std::string& session, const std::string& name) {
    // The store leaves scope right after writing, so its files stay behind as a crashed session's.
    RecoveryStore crashed(folder.string(), session);
    crashed.Write(Snapshot(name));
  }
  std::size_t FileCount() const {
    std::size_t n = 0;
    // Counts every entry in the folder, whatever its kind.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
    return n;
  }

  fs::path folder;
};

TEST_F(RecoveryStoreTest, WritesAPrivateProjectAndRemovesIt) {
  RecoveryStore store(folder.string(), "own");
  EXPECT_FALSE(store.HasRecovery());
  store.Write(Snapshot("/pictures/photo.jpg"));
  ASSERT_TRUE(store.HasRecovery());
  struct stat info;
  ASSERT_EQ(::stat(store.ProjectPath().c_str(), &info), 0);
  // The permission bits must be exactly 0600: read and write for the owner only.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const Project project = DecodeProject(ReadFileBytes(store.ProjectPath()), "recovery");
  EXPECT_EQ(project.main_picture.Width(), 3);
  EXPECT_EQ(project.main_picture.Pixel(2, 1), 0xFF102030u);

  // Remove deletes every file the store wrote, leaving the folder empty.
  store.Remove();
  EXPECT_FALSE(store.HasRecovery());
  EXPECT_EQ(FileCount(), 0u);
}

TEST_F(RecoveryStoreTest, ALiveEditorsRecoveryIsNoOrphan) {
  RecoveryStore alive(folder.string(), "alive");
  alive.Write(Snapshot("a.jpg"));
  // alive is still in scope, so its files are not offered to another store.
  RecoveryStore starting(folder.string(), "starting");
  EXPECT_TRUE(starting.ClaimOrphans().empty());
}

TEST_F(RecoveryStoreTest, OrphansComeNewestFirstAndOneEditorClaimsThem) {
  Crashed("older", "");
  Crashed("newer", "/pictures/photo.jpg");
  // The older session's project is dated an hour before the newer one's, so the expected order
  // does not depend on how fast the writes ran.
  const auto older_time = fs::last_write_time(folder / "newer.kvr") - std::chrono::hours(1);
  fs::last_write_time(folder / "older.kvr", older_time);

  RecoveryStore first(folder.string(), "first");
  const std::vector<OrphanRecovery> orphans = first.ClaimOrphans();
  ASSERT_EQ(orphans.size(), 2u);
  EXPECT_EQ(orphans[0].session, "newer");
  EXPECT_EQ(orphans[0].document_name, "/pictures/photo.jpg");
  EXPECT_EQ(orphans[1].document_name, "");
  // Orphans come sorted by saved_at, newest first.
  EXPECT_GT(orphans[0].saved_at, orphans[1].saved_at);

  RecoveryStore second(folder.string(), "second");
  // While first holds its claims, second finds nothing; ReleaseClaims makes both available again.
  EXPECT_TRUE(second.ClaimOrphans().empty());
  first.ReleaseClaims();
  EXPECT_EQ(second.ClaimOrphans().size(), 2u);
}

TEST_F(RecoveryStoreTest, AdoptingMakesTheWorkTheEditorsOwnDiscardingRemovesIt) {
  Crashed("kept", "a.jpg");
  Crashed("dropped", "b.jpg");
  RecoveryStore store(folder.string(), "own");
  for (const OrphanRecovery& orphan : store.ClaimOrphans()) {
    // Adopt moves the kept work into this store's own files, so own.name appears and kept.kvr
    // goes; Discard deletes both the project and the lock of dropped.
    if (orphan.session == "kept")
      store.Adopt(orphan);
    else
      store.Discard(orphan);
  }
  EXPECT_TRUE(store.HasRecovery());
  EXPECT_TRUE(fs::exists(folder / "own.name"));
  EXPECT_FALSE(fs::exists(folder / "kept.kvr"));
  EXPECT_FALSE(fs::exists(folder / "dropped.kvr"));
  EXPECT_FALSE(fs::exists(folder / "dropped.lock"));
  // Adopted work is this editor's own: no other finds it while it lives.
  RecoveryStore other(folder.string(), "other");
  EXPECT_TRUE(other.ClaimOrphans().empty());
  // Remove then clears everything, leaving no file from either crashed session.
  store.Remove();
  EXPECT_EQ(FileCount(), 0u);
}

// A run that crashed before keeping anything leaves a lock alone; a damaged
// name file gives no name rather than garbage.
TEST_F(RecoveryStoreTest, LeftoversWithoutWorkAreClearedAndBadNamesDropped) {
  fs::create_directories(folder);
  // A lock with no project beside it is deleted during the claim and is not offered as an orphan.
  std::ofstream(folder / "empty.lock") << "";
  Crashed("binary", "x");
  // A name file holding a NUL byte reads as an empty document name.
  std::ofstream(folder / "binary.name", std::ios::binary) << std::string("a\0b", 3);
  RecoveryStore store(folder.string(), "own");
  const std::vector<OrphanRecovery> orphans = store.ClaimOrphans();
  ASSERT_EQ(orphans.size(), 1u);
  EXPECT_EQ(orphans[0].document_name, "");
  EXPECT_FALSE(fs::exists(folder / "empty.lock"));
}

TEST_F(RecoveryStoreTest, AnUnwritableFolderRaisesAnErrorAndWithoutAFolderNothingIsKept) {
  fs::create_directories(folder);
  std::ofstream(folder / "file") << "";
  // The folder path names a plain file, so Write throws Error.
  RecoveryStore blocked((folder / "file").string(), "own");
  EXPECT_THROW(blocked.Write(Snapshot("a.jpg")), Error);
  // With an empty folder path the store writes nothing, has no recovery and finds no orphans.
  RecoveryStore nowhere("", "own");
  nowhere.Write(Snapshot("a.jpg"));
  EXPECT_FALSE(nowhere.HasRecovery());
  EXPECT_TRUE(nowhere.ClaimOrphans().empty());
}

}  // namespace
}  // namespace lumetta
