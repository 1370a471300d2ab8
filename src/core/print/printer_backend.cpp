#include "core/print/printer_backend.h"

#include "core/error.h"

namespace lumetta {
namespace {

std::unique_ptr<PrinterBackend>& Installed() {
  static std::unique_ptr<PrinterBackend> backend;
  return backend;
}

}  // namespace

void InstallPrinterBackend(std::unique_ptr<PrinterBackend> backend) {
  Installed() = std::move(backend);
}

PrinterBackend* InstalledPrinterBackend() { return Installed().get(); }

PrinterBackend& RequirePrinterBackend() {
  if (!Installed()) throw Error("Printing is not available: the program found no printers.");
  return *Installed();
}

std::string CurrentPrinterName(PrinterBackend& backend, PrinterSettings& settings) {
  const std::vector<std::string> names = backend.Printers();
  if (names.empty()) throw Error("There is no printer to print on.");
  if (settings.printer < 0 || settings.printer >= static_cast<int>(names.size()))
    settings.printer = 0;
  return names[static_cast<std::size_t>(settings.printer)];
}

}  // namespace lumetta
