#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/forms/controls.h"
#include "core/forms/form.h"

namespace lumetta {

// One entry of a form's menus, as its table describes it: the name it is
// registered under, its parent's name (empty at the top of a menu tree),
// caption, shortcut, whether it shows, and its click handler with the
// handler's name. An entry without a handler and without entries of its own
// is a command still to come: it shows, with its shortcut, disabled.
template <typename F>
struct MenuRow {
  std::string name;
  std::string parent;
  std::string caption;
  std::string shortcut = {};
  bool visible = true;
  std::function<void(F&)> handler = nullptr;
  std::string handler_name = {};
};

// Spells a row's handler and its name once: `LUMETTA_MENU_HANDLER(TMainForm, N17Click)`.
#define LUMETTA_MENU_HANDLER(Form, method) [](Form& f) { f.method(); }, #method

// The menu entries of a form, made from its table and owned here.
class MenuEntries {
 public:
  // An entry owned elsewhere (a list that registers its own entries) that
  // rows may name as parent or place by its own row.
  void Adopt(const std::string& name, MenuItem& item) { by_name_[name] = &item; }

  // Creates every row's entry, hangs it under its parent and registers it on
  // `form` with its handler. Parents come before their entries.
  template <typename F>
  void Build(F& form, const std::vector<MenuRow<F>>& rows) {
    std::vector<MenuItem*> without_handler;
    for (const MenuRow<F>& row : rows) {
      const bool adopted = by_name_.contains(row.name);
      MenuItem& item = adopted ? *by_name_.find(row.name)->second : Create(row.name);
      if (!row.parent.empty()) (*this)[row.parent].Add(item);
      // An adopted entry's owner registers it and gives it its text.
      if (adopted) continue;
      item.caption = row.caption;
      item.shortcut = row.shortcut;
      item.visible = row.visible;
      const std::function<void(F&)>& handler = row.handler;
      form.Register(row.name, item,
                    handler ? Handler([&form, handler] { handler(form); }) : Handler(),
                    row.handler_name);
      if (!handler) without_handler.push_back(&item);
    }
    for (MenuItem* item : without_handler)
      if (item->Items().empty()) unbuilt_.push_back(item);
    DisableUnbuilt();
  }

  // The entry registered as `name`; an unknown name is a programming error.
  MenuItem& operator[](std::string_view name) const {
    const auto it = by_name_.find(name);
    if (it == by_name_.end()) throw Error("There is no menu entry " + std::string(name) + ".");
    return *it->second;
  }

  // Menu state handlers end with this: a command still to come never acts.
  void DisableUnbuilt() const {
    for (MenuItem* item : unbuilt_) item->enabled = false;
  }

 private:
  MenuItem& Create(const std::string& name) {
    MenuItem& item = items_.emplace_back();
    by_name_[name] = &item;
    return item;
  }

  std::deque<MenuItem> items_;
  std::map<std::string, MenuItem*, std::less<>> by_name_;
  std::vector<MenuItem*> unbuilt_;
};

}  // namespace lumetta
