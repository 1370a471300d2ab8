#pragma once

#include <QPoint>
#include <functional>

class QWidget;

namespace lumetta {

class Form;
class MenuItem;

using CommandRunner = std::function<void(const std::function<void()>& command)>;

// Shows the form's popup menu `popup` at a screen point: its state handler
// runs first, its visible entries become actions in the state it leaves, and
// a chosen entry is clicked on the model through `run`.
void ShowPopupMenu(Form& form, MenuItem& popup, QPoint global_position, QWidget* parent,
                   const CommandRunner& run);

}  // namespace lumetta
