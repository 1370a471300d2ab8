#pragma once

#include <QDialog>

namespace lumetta {

class Form;

// The view of TGifType, as QtServices::AddView("TGifType", ...) takes it.
QDialog* MakeGifTypeView(Form& form, QWidget* parent);

}  // namespace lumetta
