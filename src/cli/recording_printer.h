#pragma once

#include <memory>
#include <optional>
#include <ostream>

#include "core/print/printer_backend.h"

namespace lumetta::cli {

// The system's printers as scripts see them: every job goes on to the real
// printer (a PDF file for "Print to PDF"), and is told as a line
// `print: NAME copies N at X,Y size WxH ORIENTATION`, its picture kept for
// `write-printed`.
class RecordingPrinter : public PrinterBackend {
 public:
  RecordingPrinter(std::unique_ptr<PrinterBackend> printers, std::ostream& out)
      : printers_(std::move(printers)), out_(out) {}

  std::vector<std::string> Printers() override { return printers_->Printers(); }
  PageSize PageSizeOf(int printer, PageOrientation orientation) override {
    return printers_->PageSizeOf(printer, orientation);
  }
  bool WritesFile(int printer) override { return printers_->WritesFile(printer); }
  void Print(const PrintJob& job) override;

  // The picture of the last job printed, if any.
  const std::optional<Bitmap32>& LastPicture() const { return last_; }

 private:
  std::unique_ptr<PrinterBackend> printers_;
  std::ostream& out_;
  std::optional<Bitmap32> last_;
};

}  // namespace lumetta::cli
