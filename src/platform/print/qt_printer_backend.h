#pragma once

#include <QPrinter>
#include <map>
#include <memory>
#include <string>

#include "core/print/printer_backend.h"

namespace lumetta {

// The system's printers through Qt Print Support (CUPS where a CUPS server
// runs), then a printer that writes PDF files. Every printer works at
// 576 dots per inch, the resolution the print dialog's units assume
// (226.67 pixels per centimetre), so that the sizes it shows are the sizes
// printed; the printer rasterizes the page at its own resolution. The PDF
// printer prints on the whole sheet, so that page pixels are sheet pixels.
class QtPrinterBackend : public PrinterBackend {
 public:
  static constexpr int kResolution = 576;

  std::vector<std::string> Printers() override;
  PageSize PageSizeOf(int printer, PageOrientation orientation) override;
  bool WritesFile(int printer) override;
  void Print(const PrintJob& job) override;

  // The printer named so (made on first use and kept, so that what a setup
  // dialog chose stays); a lumetta::Error for an unknown name.
  QPrinter& PrinterNamed(const std::string& name);

 private:
  std::string NameAt(int printer);

  std::vector<std::string> names_;
  std::map<std::string, std::unique_ptr<QPrinter>> printers_;
};

// Makes printing use Qt's printers. The application and the command-line
// tool call it once at start-up, after creating their QGuiApplication.
void InstallQtPrinterBackend();

}  // namespace lumetta
