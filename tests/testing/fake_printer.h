#pragma once

#include <string>
#include <vector>

#include "core/error.h"
#include "core/print/printer_backend.h"

namespace lumetta::testing {

// Two printers with fixed pages: "Office" of 4800 x 6600 portrait pixels
// (6600 x 4800 landscape), then the PDF printer with 2400 x 3300. Every job
// is kept, its picture copied.
class FakePrinter : public PrinterBackend {
 public:
  struct Job {
    PrintJob job;
    Bitmap32 picture;
  };

  std::vector<std::string> Printers() override { return {"Office", kPdfPrinterName}; }
  PageSize PageSizeOf(int printer, PageOrientation orientation) override {
    const PageSize portrait = printer == 0 ? PageSize{4800, 6600} : PageSize{2400, 3300};
    if (orientation == PageOrientation::kPortrait) return portrait;
    return {portrait.height, portrait.width};
  }
  bool WritesFile(int printer) override { return printer == 1; }
  void Print(const PrintJob& job) override {
    if (fail) throw Error("The printer is out of paper.");
    jobs.push_back({job, *job.picture});
  }

  std::vector<Job> jobs;
  bool fail = false;
};

}  // namespace lumetta::testing
