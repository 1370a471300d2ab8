// Drop-downs, thumbnail grids and image views.
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <algorithm>

#include "ui/binder/form_binder.h"
#include "ui/qt_text.h"

namespace lumetta {
namespace {

constexpr QSize kColorIconSize(16, 16);

bool SameItems(const QComboBox& combo, const std::vector<std::string>& items) {
  // Both the count and each text are compared in order, so a reordered list counts as different.
  if (combo.count() != static_cast<int>(items.size())) return false;
  for (int i = 0; i < combo.count(); ++i)
    if (combo.itemText(i) != QtText(items[static_cast<std::size_t>(i)])) return false;
  return true;
}

// A font list shows each name in its own font.
void ShowItems(QComboBox& combo, const DropDown& list) {
  // An unchanged list is left alone rather than cleared and refilled on every refresh, which would
  // also reset its current index.
  if (SameItems(combo, list.items)) return;
  combo.clear();
  for (const std::string& item : list.items) combo.addItem(QtText(item));
  if (list.Kind() != ControlKind::kFontDropDown) return;
  for (int i = 0; i < combo.count(); ++i)
    combo.setItemData(i, QFont(combo.itemText(i)), Qt::FontRole);
}

// The caret keeps its place when the model rewrites the text.
void ShowEditableChoice(QComboBox& combo, const DropDown& list) {
  QLineEdit& line = *combo.lineEdit();
  // The caret is read before any change, because setText moves it to the end. For example, a caret
  // at 5 in text shortened to 3 characters lands at 3.
  const int caret = line.cursorPosition();
  const QString text = QtText(list.text);
  // The index is set first, since selecting an item replaces the line's text with that item's
  // text. The model's text then overrides it if the two differ.
  if (combo.currentIndex() != list.index) combo.setCurrentIndex(list.index);
  if (line.text() == text) return;
  line.setText(text);
  line.setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

void ShowColors(QComboBox& combo, const ColorDropDown& list) {
  bool same = combo.count() == static_cast<int>(list.items.size());
  for (int i = 0; same && i < combo.count(); ++i) {
    const NamedColor& item = list.items[static_cast<std::size_t>(i)];
    // Like SameItems, but each item's stored color must also match, so a recolored entry with the
    // same name still triggers a rebuild.
    same = combo.itemText(i) == QtText(item.name) && combo.itemData(i).toUInt() == item.color;
  }
  if (same) return;
  combo.clear();
  for (const NamedColor& item : list.items) {
    QPixmap swatch(kColorIconSize);
    swatch.fill(QtColor(item.color));
    // The color is kept as item data, which is what the comparison above reads back.
    combo.addItem(QIcon(swatch), QtText(item.name), item.color);
  }
}

}  // namespace

// The user's pick is written as the item's text, which the model reads as
// that item whatever the text looks like ("2" in a list of sizes).
QComboBox* FormBinder::ListBox(const std::string& name, const lumetta::DropDown& list) {
  auto* combo = new QComboBox(parent_);
  combo->setEditable(list.editable);
  // activated fires only for user choices, so the refresh's own setCurrentIndex never writes back
  // to the model.
  connect(combo, &QComboBox::activated, this,
          [this, name, combo](int i) { Set(name, combo->itemText(i).toStdString()); });
  if (list.editable) {
    // With NoInsert, typed text never becomes a new list item. Instead, every user edit is sent to
    // the model as the control's text.
    combo->setInsertPolicy(QComboBox::NoInsert);
    connect(combo->lineEdit(), &QLineEdit::textEdited, this,
            [this, name](const QString& text) { Set(name, text.toStdString()); });
  }
  Bind(name, combo, [combo, &list] {
    ShowItems(*combo, list);
    if (list.editable)
      ShowEditableChoice(*combo, list);
    else
      combo->setCurrentIndex(list.index);
  });
  return combo;
}

QComboBox* FormBinder::DropDown(const std::string& name) {
  return ListBox(name, Expect<lumetta::DropDown>(name, "a drop-down"));
}

QComboBox* FormBinder::FontDropDown(const std::string& name) {
  return ListBox(name, Expect<lumetta::FontDropDown>(name, "a font drop-down"));
}

QComboBox* FormBinder::ColorDropDown(const std::string& name) {
  const auto& list = Expect<lumetta::ColorDropDown>(name, "a color drop-down");
  auto* combo = new QComboBox(parent_);
  // By index: a list may show one color twice (its "Other colors..." item).
  connect(combo, &QComboBox::activated, this,
          [this, name](int i) { Set(name, std::to_string(i)); });
  Bind(name, combo, [combo, &list] {
    ShowColors(*combo, list);
    combo->setCurrentIndex(list.index);
  });
  return combo;
}

ThumbnailGrid* FormBinder::Grid(const std::string& name, const ThumbnailGridOptions& options) {
  const auto& list = Expect<ItemList>(name, "a thumbnail grid");
  auto* grid = new ThumbnailGrid(options, parent_);
  connect(grid, &QListWidget::currentRowChanged, this, [this, name](int row) {
    // Row -1, meaning no current row (as while the grid is refilled), is not passed on as a
    // selection.
    if (row >= 0) Select(name, row);
  });
  connect(grid, &QListWidget::itemDoubleClicked, this,
          [this, name, grid](QListWidgetItem* item) { DoubleClick(name, grid->row(item)); });
  Bind(name, grid, [grid, &list] {
    grid->SetFiles(list.items, list.hints);
    grid->setCurrentRow(list.selected);
  });
  return grid;
}

ImageViewWidget* FormBinder::ImageView(const std::string& name, Document& document,
                                       ViewMouse& mouse, ImageViewHooks hooks) {
  Expect<lumetta::Panel>(name, "an image view");
  // A view given no error handler reports errors through the form's services.
  if (!hooks.show_error)
    hooks.show_error = [this](const std::string& text) { form_.services().ShowError(text); };
  auto* view = new ImageViewWidget(document, mouse, std::move(hooks), parent_);
  // After the view acts on the document, the whole form is refreshed from the model before Acted
  // is passed on.
  connect(view, &ImageViewWidget::Acted, this, [this] {
    Refresh();
    emit Acted();
  });
  // The view is bound with no refresh action of its own.
  Bind(name, view, {});
  return view;
}

}  // namespace lumetta
