#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/forms/services.h"
#include "core/image/bitmap32.h"

namespace lumetta {

// The printer that writes a PDF file instead of paper; always the last of
// the list, so that there is always a printer to choose.
constexpr const char* kPdfPrinterName = "Print to PDF";

// A page's printable area in the printer's pixels.
struct PageSize {
  int width = 0;
  int height = 0;
};

// One page with one picture on it.
struct PrintJob {
  int printer = 0;  // index into Printers()
  int copies = 1;
  PageOrientation orientation = PageOrientation::kPortrait;
  int x = 0;  // where the picture's top-left pixel lands, in page pixels
  int y = 0;
  const Bitmap32* picture = nullptr;  // opaque, drawn one pixel per page pixel
  std::string output_file;            // for a printer that writes a file
};

// The printers of the system. The platform layer supplies them at start-up;
// printing raises an error while none are installed.
class PrinterBackend {
 public:
  virtual ~PrinterBackend() = default;
  // The system's printers in its order, then kPdfPrinterName.
  virtual std::vector<std::string> Printers() = 0;
  // The printable area of `printer` for the orientation.
  virtual PageSize PageSizeOf(int printer, PageOrientation orientation) = 0;
  // Whether the printer writes a file, which the user names.
  virtual bool WritesFile(int printer) = 0;
  // Prints one job; a lumetta::Error when the printer refuses it.
  virtual void Print(const PrintJob& job) = 0;
};

// Replaces the printers printing uses (nullptr removes them).
void InstallPrinterBackend(std::unique_ptr<PrinterBackend> backend);
PrinterBackend* InstalledPrinterBackend();
// The installed printers; a lumetta::Error when there are none.
PrinterBackend& RequirePrinterBackend();

// The printer settings the print commands share, for the whole run: the
// current printer and its orientation.
struct PrinterSettings {
  int printer = 0;
  PageOrientation orientation = PageOrientation::kPortrait;
};

// The name of the current printer, the index kept within the list.
std::string CurrentPrinterName(PrinterBackend& backend, PrinterSettings& settings);

}  // namespace lumetta
