#pragma once

class QPrinter;
class QWidget;

namespace lumetta {

// The page setup of the PDF printer: paper and orientation. Qt's own page
// setup dialog serves only the system's printers. Returns whether the user
// confirmed; the printer then has the chosen page.
bool RunPdfPageSetup(QPrinter& printer, QWidget* parent);

}  // namespace lumetta
