/*
 * Builds the Qt menu bar from the form's menu tree and sends every click back to the form through
 * the runner. The constructor makes one top-level QMenu per item of the main menu and one window
 * action per registered menu-item entry. Menus stay empty until they are about to open; then the
 * item's on_change handler runs and Fill rebuilds the contents from the model, recursing into
 * submenus the same way. Both the filled actions and the window actions call Form::UserClick
 * through run_, so an error is shown and the window refreshed as the runner does it.
 */
#include "ui/menu_bar_view.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include "core/forms/form.h"
#include "ui/qt_text.h"

namespace lumetta {
namespace {

// An unregistered item gives an empty name, so its menu's object name is just "Menu".
QString Name(const Form& form, const MenuItem& item) {
  const Form::Entry* entry = EntryOf(form, &item);
  return entry ? QtText(entry->name) : QString();
}

}  // namespace

// A linear search in registration order: a control registered twice resolves to its first entry.
const Form::Entry* EntryOf(const Form& form, const Control* control) {
  for (const Form::Entry& e : form.Entries())
    if (e.control == control) return &e;
  return nullptr;
}

QString MenuText(const MenuItem& item) {
  QString text = QtCaption(item.caption);
  // For example, caption "Save" with shortcut "Ctrl+S" gives "Save\tCtrl+S", and Qt aligns the
  // part after the tab to the right.
  if (!item.shortcut.empty()) text += '\t' + QtText(item.shortcut);
  return text;
}

MenuBarView::MenuBarView(Form& form, MenuItem& main_menu, QMainWindow& window, Runner run,
                         MarkTest marked)
    : QObject(&window),
      form_(form),
      window_(window),
      run_(std::move(run)),
      marked_(std::move(marked)) {
  for (MenuItem* top : main_menu.Items()) {
    auto* qmenu = new QMenu(QtText(top->caption), window.menuBar());
    qmenu->setObjectName(Name(form, *top) + "Menu");
    // Visibility is read here only once, when the menu bar is built.
    qmenu->menuAction()->setVisible(top->visible);
    window.menuBar()->addMenu(qmenu);
    // The lambda keeps `top` as a pointer, so the form's menu tree must outlive this view.
    connect(qmenu, &QMenu::aboutToShow, this, [this, qmenu, top] {
      RunStateHandler(*top);
      Fill(*qmenu, *top);
    });
  }
  AddWindowActions();
}

// The actions live on the window, not in a menu: their shortcuts act while
// the window is active, whether or not the entry shows. Every registered
// entry has one, also those not in a menu yet (the recent list's spares) and
// those of popup menus.
void MenuBarView::AddWindowActions() {
  for (const Form::Entry& entry : form_.Entries()) {
    // Only menu items get an action; entries of other kinds are skipped.
    if (entry.control->Kind() != ControlKind::kMenuItem) continue;
    const auto& item = static_cast<const MenuItem&>(*entry.control);
    auto* action = new QAction(QtText(item.caption), &window_);
    action->setObjectName(QtText(entry.name));
    if (!item.shortcut.empty()) {
      action->setShortcut(QKeySequence(QtText(item.shortcut)));
      action->setShortcutContext(Qt::WindowShortcut);
    }
    window_.addAction(action);
    // A pointer into the form's entries: they must not move for as long as the action exists.
    const Form::Entry* target = &entry;
    connect(action, &QAction::triggered, this,
            [this, target] { run_([this, target] { form_.UserClick(*target); }); });
  }
}

void MenuBarView::RunStateHandler(const MenuItem& menu) {
  // Going through run_ means an error raised by the state handler is shown like one raised by a
  // command.
  if (const Form::Entry* entry = EntryOf(form_, &menu); entry && entry->on_change)
    run_(entry->on_change);
}

void MenuBarView::Fill(QMenu& qmenu, const MenuItem& menu) {
  // The submenus of the previous fill are children of qmenu that clear() does not remove, so
  // without this they would pile up on each opening; they are deleted later rather than at once
  // because this runs inside a signal of the menu.
  for (QMenu* old : qmenu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
  qmenu.clear();
  for (MenuItem* item : menu.Items()) {
    if (!item->visible) continue;
    // An item with children becomes a submenu that is filled only when it opens.
    if (!item->Items().empty()) {
      QMenu* sub = qmenu.addMenu(MenuText(*item));
      sub->setEnabled(item->enabled);
      connect(sub, &QMenu::aboutToShow, this, [this, sub, item] {
        RunStateHandler(*item);
        Fill(*sub, *item);
      });
      continue;
    }
    // The shortcut belongs to the window action; here it is only shown.
    QAction* action = qmenu.addAction(MenuText(*item));
    action->setEnabled(item->enabled);
    // Only a checked item is made checkable; an unchecked one shows no check box at all.
    if (item->checked) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    if (marked_ && marked_(*item))
      action->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton));
    const Form::Entry* entry = EntryOf(form_, item);
    // An item with no registered entry is still shown and enabled, but clicking it does nothing.
    if (!entry) continue;
    connect(action, &QAction::triggered, this,
            [this, entry] { run_([this, entry] { form_.UserClick(*entry); }); });
  }
}

}  // namespace lumetta
