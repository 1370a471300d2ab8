/*
 * Forwards each print job to the wrapped printer backend, then writes one line about the job to
 * the output and keeps a copy of the job's picture for later reading.
 */
#include "cli/recording_printer.h"

namespace lumetta::cli {

void RecordingPrinter::Print(const PrintJob& job) {
  printers_->Print(job);
  const std::vector<std::string> names = printers_->Printers();
  const auto index = static_cast<std::size_t>(job.printer);
  // A printer index outside the backend's list is written as "?" rather than failing.
  out_ << "print: " << (index < names.size() ? names[index] : "?") << " copies " << job.copies
       << " at " << job.x << "," << job.y << " size " << job.picture->Width() << "x"
       << job.picture->Height() << " "
       << (job.orientation == PageOrientation::kPortrait ? "portrait" : "landscape") << "\n";
  last_ = *job.picture;
}

}  // namespace lumetta::cli
