/*
 * Shows a small dialog that edits a QPrinter's paper size and orientation. The controls start from
 * the printer's current layout, and the printer is changed only when the user presses OK.
 */
#include "ui/pdf_page_setup.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QRadioButton>

#include "core/print/printer_backend.h"

namespace lumetta {

bool RunPdfPageSetup(QPrinter& printer, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle("Print Setup");
  auto* papers = new QComboBox(&dialog);
  for (const QPageSize::PageSizeId id :
       {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5, QPageSize::Letter,
        QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid})
    papers->addItem(QPageSize::name(id), static_cast<int>(id));
  // A current size that is not in the list makes findData return -1, and the box then starts with
  // no entry selected.
  papers->setCurrentIndex(papers->findData(static_cast<int>(printer.pageLayout().pageSize().id())));
  auto* portrait = new QRadioButton("Portrait", &dialog);
  auto* landscape = new QRadioButton("Landscape", &dialog);
  (printer.pageLayout().orientation() == QPageLayout::Portrait ? portrait : landscape)
      ->setChecked(true);
  auto* orientation = new QHBoxLayout;
  orientation->addWidget(portrait);
  orientation->addWidget(landscape);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Created with the dialog as parent, the layout becomes the dialog's layout, and the dialog owns
  // every widget added to it.
  auto* form = new QFormLayout(&dialog);
  form->addRow("Printer", new QLabel(kPdfPrinterName, &dialog));
  form->addRow("Paper", papers);
  form->addRow("Orientation", orientation);
  form->addRow(buttons);
  // Cancel, Escape or the title-bar button leave the printer as it was.
  if (dialog.exec() != QDialog::Accepted) return false;
  printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(papers->currentData().toInt())));
  printer.setPageOrientation(portrait->isChecked() ? QPageLayout::Portrait
                                                   : QPageLayout::Landscape);
  return true;
}

}  // namespace lumetta
