/*
 * Turns a form's menu tree into a QMenu and runs it at a screen point. Items with children become
 * submenus, filled recursively, and other items become actions that click their form entry through
 * the caller's runner.
 */
#include "ui/image_view/popup_menu.h"

#include <QMenu>

#include "core/forms/form.h"
#include "ui/menu_bar_view.h"
#include "ui/qt_text.h"

namespace lumetta {
namespace {

void AddEntries(Form& form, const MenuItem& menu, QMenu& qmenu, const CommandRunner& run) {
  for (MenuItem* item : menu.Items()) {
    // A hidden item is left out together with all of its children.
    if (!item->visible) continue;
    const QString text = QtText(item->caption);
    if (!item->Items().empty()) {
      AddEntries(form, *item, *qmenu.addMenu(text), run);
      continue;
    }
    QAction* action = qmenu.addAction(text);
    action->setEnabled(item->enabled);
    action->setShortcut(QKeySequence(QtText(item->shortcut)));
    const Form::Entry* entry = EntryOf(form, item);
    // An item with no form entry still appears but triggers nothing.
    if (!entry) continue;
    QObject::connect(action, &QAction::triggered, &qmenu,
                     [&form, entry, run] { run([&form, entry] { form.UserClick(*entry); }); });
  }
}

}  // namespace

void ShowPopupMenu(Form& form, MenuItem& popup, QPoint global_position, QWidget* parent,
                   const CommandRunner& run) {
  // The popup's own change handler runs first, so visibility and enabled state are read after it
  // has updated them.
  if (const Form::Entry* entry = EntryOf(form, &popup); entry && entry->on_change)
    run(entry->on_change);
  QMenu menu(parent);
  AddEntries(form, popup, menu, run);
  // exec blocks until the menu closes; a chosen action's command runs before it returns.
  menu.exec(global_position);
}

}  // namespace lumetta
