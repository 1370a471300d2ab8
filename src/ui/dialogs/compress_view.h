#pragma once

#include <QDialog>

namespace lumetta {

class Form;

// The view of TCompress, as QtServices::AddView("TCompress", ...) takes it.
QDialog* MakeCompressView(Form& form, QWidget* parent);

}  // namespace lumetta
