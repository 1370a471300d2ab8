#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/io/project_file.h"

namespace lumetta {

// What a recovery keeps: the document as a project, and the name of the file
// it came from (empty for a picture never opened from or saved to a file).
struct RecoverySnapshot {
  Bitmap32 main_picture;
  std::vector<ProjectSlot> stack;  // as ProjectSlots gives it
  std::string document_name;
};

// A recovery left by an editor that did not end normally.
struct OrphanRecovery {
  std::string session;       // the dead editor's own part of the file names
  std::string project_path;  // the ".kvr" to open
  std::string document_name;
  std::time_t saved_at = 0;  // when it was last written
};

// The recovery files of the unsaved work, in one folder shared by every
// editor of the user. Each editor is a session named by its process id and
// owns "<session>.kvr" (the project), "<session>.name" (the document's file
// name) and "<session>.lock". It holds an advisory lock on the last from its
// first write to its end; the system drops the lock when the process dies,
// however it dies, so a recovery whose lock can be taken belongs to an editor
// that ended without removing it. Claiming an orphan takes its lock, so two
// editors starting at once never offer the same work twice.
class RecoveryStore {
 public:
  // `folder` empty: no recovery is kept (no home folder). `session` is this
  // process's own by default.
  explicit RecoveryStore(std::string folder, std::string session = OwnSession());
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  // Replaces this session's recovery atomically, readable by its owner
  // alone. Safe on a worker thread while the owning thread does nothing else
  // with the store. Throws lumetta::Error when it cannot be written.
  void Write(const RecoverySnapshot& snapshot);
  // Removes this session's files; nothing when there are none.
  void Remove();
  bool HasRecovery() const;

  // The orphans in the folder, newest first, each claimed for this editor
  // until it is adopted, discarded or released.
  std::vector<OrphanRecovery> ClaimOrphans();
  // The orphan's files become this session's, so that its work is kept
  // until this editor saves it or ends normally.
  void Adopt(const OrphanRecovery& orphan);
  void Discard(const OrphanRecovery& orphan);
  // Gives up every claim still held: those orphans are offered again later.
  void ReleaseClaims();

  // The process id and the start time.
  static std::string OwnSession();

  const std::string& Folder() const { return folder_; }
  const std::string& ProjectPath() const { return project_path_; }

 private:
  std::string PathOf(const std::string& session, const char* extension) const;
  void TakeOwnLock();
  void DropClaim(const std::string& session);

  std::string folder_;
  std::string session_;
  std::string project_path_;
  int own_lock_ = -1;
  struct Claim {
    std::string session;
    int lock;
  };
  std::vector<Claim> claims_;
};

}  // namespace lumetta
