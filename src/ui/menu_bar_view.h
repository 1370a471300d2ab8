#pragma once

#include <QObject>
#include <functional>

#include "core/forms/form.h"

class QMainWindow;
class QMenu;

namespace lumetta {

class Control;
class MenuItem;

// The main menu as Qt shows it, built from the form's menu tree. Every entry
// also has a window action named as the entry is registered, carrying its
// shortcut, so that hidden entries answer their shortcuts too; a shortcut
// clicks the entry on the model, which runs its menus' state handlers first
// and does nothing while the entry is disabled. A menu runs its state handler
// each time it opens and is then filled from the model.
class MenuBarView : public QObject {
  Q_OBJECT

 public:
  using Runner = std::function<void(const std::function<void()>& command)>;
  // Whether the entry carries the mark icon (the recent list's last opened).
  using MarkTest = std::function<bool(const MenuItem& item)>;

  MenuBarView(Form& form, MenuItem& main_menu, QMainWindow& window, Runner run, MarkTest marked);

 private:
  void AddWindowActions();
  // Runs the menu's state handler and shows its entries as the model has them.
  void Fill(QMenu& qmenu, const MenuItem& menu);
  void RunStateHandler(const MenuItem& menu);

  Form& form_;
  QMainWindow& window_;
  Runner run_;
  MarkTest marked_;
};

// The entry `control` is registered as, or nullptr.
const Form::Entry* EntryOf(const Form& form, const Control* control);

// A caption as Qt shows it: '&' is no accelerator, and the shortcut is shown
// after a tab.
QString MenuText(const MenuItem& item);

}  // namespace lumetta
