/*
 * Keeps the one installed printer backend and gives printing two checked ways in:
 * RequirePrinterBackend turns an empty slot into an Error, and CurrentPrinterName checks the
 * shared settings' printer index against the backend's current list.
 */
#include "core/print/printer_backend.h"

#include "core/error.h"
#include "core/installed.h"

namespace lumetta {

void InstallPrinterBackend(std::unique_ptr<PrinterBackend> backend) {
  Installed<PrinterBackend>::Set(std::move(backend));
}

PrinterBackend* InstalledPrinterBackend() { return Installed<PrinterBackend>::Get(); }

PrinterBackend& RequirePrinterBackend() {
  PrinterBackend* backend = InstalledPrinterBackend();
  if (!backend) throw Error("Printing is not available: the program found no printers.");
  return *backend;
}

std::string CurrentPrinterName(PrinterBackend& backend, PrinterSettings& settings) {
  const std::vector<std::string> names = backend.Printers();
  if (names.empty()) throw Error("There is no printer to print on.");
  // An index outside the current list (negative, or 3 when only 2 names come back) is reset to 0
  // and written back, so later calls see that same printer.
  if (settings.printer < 0 || settings.printer >= static_cast<int>(names.size()))
    settings.printer = 0;
  return names[static_cast<std::size_t>(settings.printer)];
}

}  // namespace lumetta
