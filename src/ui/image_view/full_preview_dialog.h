#pragma once

#include <QDialog>

namespace lumetta {

class Form;
class QtServices;

// The view of TFull, as QtServices::AddView("TFull", ...) takes it.
QDialog* MakeFullPreviewView(Form& form, QWidget* parent);

// Registers the image view's windows with the services.
void AddImageViewWindows(QtServices& services);

}  // namespace lumetta
