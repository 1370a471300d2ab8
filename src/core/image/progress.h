#pragma once

#include <cstdint>

namespace lumetta {

// Long loops (reading and writing pictures, the heavy effects) say how far
// they are, so that a window can show a progress bar and stay painted. A
// loop reports once per band of rows, never per pixel; with no listener a
// report costs one load and one compare. Only the thread that installed the
// listener reports, so a listener never runs on a worker thread: a split
// loop reports from its part on the calling thread, which runs alongside
// the others and stands for them.
class ProgressListener {
 public:
  virtual ~ProgressListener() = default;
  // `done` of `total` units of the running operation, 0 <= done <= total.
  virtual void Progress(std::int64_t done, std::int64_t total) = 0;
};

// Installs `listener` for the calling thread; nullptr removes it.
void SetProgressListener(ProgressListener* listener);

// The progress of one loop over rows [begin, end) of `begin`..`end`, told
// as the fraction of them done. Made once before the loop (not per pixel).
// Only the outermost loop speaks: one made while another lives on the same
// thread stays quiet, so an operation that runs a loop many times (a band
// at a time, a block of columns at a time) reports over the whole of it.
// A loop must end through its destructor, so none is made in a function
// that libjpeg or libpng may longjmp out of.
class RowProgress {
 public:
  RowProgress(std::int64_t begin, std::int64_t end);
  ~RowProgress();
  RowProgress(const RowProgress&) = delete;
  RowProgress& operator=(const RowProgress&) = delete;

  // Row `y` is about to be worked on.
  void Row(std::int64_t y) {
    if (listener_ && y >= next_) Report(y);
  }
  // Whether anyone hears the reports; a loop may do its work in one piece
  // when no one does.
  bool Heard() const { return listener_ != nullptr; }

 private:
  void Report(std::int64_t y);

  ProgressListener* listener_;
  std::int64_t begin_;
  std::int64_t end_;
  std::int64_t next_;
  std::int64_t band_;
};

// While one lives, no loop on the calling thread reports. Painting makes
// one: a window repaints inside whatever command is under way (a dialog's
// view inside the command that opened the dialog), and a paint telling the
// progress bar would show it and the wait cursor, and let the window repaint
// from inside its own paint.
class NoProgressReports {
 public:
  NoProgressReports();
  ~NoProgressReports();
  NoProgressReports(const NoProgressReports&) = delete;
  NoProgressReports& operator=(const NoProgressReports&) = delete;
};

}  // namespace lumetta
