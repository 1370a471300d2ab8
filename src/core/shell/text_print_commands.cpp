// The main window's text and printing commands.
#include "core/document/composite.h"
#include "core/shell/main_form.h"

namespace lumetta {

void TMainForm::N33Click() {
  if (MainPicture().Empty()) return;
  texter_.remembered_layers = document_.Layers().Count();
  services().ShowModal(texter_);
  document_.Invalidate();
}

void TMainForm::N70Click() {
  if (MainPicture().Empty()) throw Error("There is no picture to print: open one first.");
  print_preview_.composite = RenderComposite(document_);
  services().ShowModal(print_preview_);
  document_.Invalidate();
}

// A confirmed orientation is the one the next "Print" opens on.
void TMainForm::N62Click() {
  PrinterBackend& backend = RequirePrinterBackend();
  const std::optional<PageOrientation> chosen = services().PrinterSetup(
      CurrentPrinterName(backend, printer_settings_), printer_settings_.orientation);
  if (!chosen) return;
  printer_settings_.orientation = *chosen;
  print_preview_.Book.checked = *chosen == PageOrientation::kPortrait;
  print_preview_.Album.checked = !print_preview_.Book.checked;
}

}  // namespace lumetta
