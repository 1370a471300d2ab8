#include "ui/image_view/view_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <exception>

#include "core/shell/main_form.h"

namespace lumetta {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kZoomBoxRows = 9;

}  // namespace

ViewBar::ViewBar(TMainForm& form, QWidget* parent) : QToolBar(parent), form_(form) {
  setObjectName("Panel9");
  setMovable(false);
  for (const char* name : {"btnOpen", "LbButton5", "btnPreview", "btnSave", "btnPrint", "btnSite"})
    AddButton(name);

  scale_combo_ = new QComboBox(this);
  scale_combo_->setObjectName("ScaleCombo");
  scale_combo_->setEditable(true);
  scale_combo_->setInsertPolicy(QComboBox::NoInsert);
  scale_combo_->setMaxVisibleItems(kZoomBoxRows);
  for (const std::string& item : form_.document().zoom_box.scale_combo.items)
    scale_combo_->addItem(Q(item));
  addWidget(scale_combo_);
  connect(scale_combo_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    Act([this, text] { form_.UserSet(*form_.Find("ScaleCombo"), text.toStdString()); });
  });
  connect(scale_combo_, &QComboBox::activated, this, [this](int index) {
    const std::string item = scale_combo_->itemText(index).toStdString();
    Act([this, item] { form_.UserSet(*form_.Find("ScaleCombo"), item); });
  });

  interpolate_ = new QCheckBox(this);
  interpolate_->setObjectName("ImageInterpolate");
  addWidget(interpolate_);
  connect(interpolate_, &QCheckBox::clicked, this,
          [this] { Act([this] { form_.UserClick(*form_.Find("ImageInterpolate")); }); });

  AddButton("btnActualSize");
  AddButton("btnFitToWindow");
  Refresh();
}

void ViewBar::AddButton(const char* name) {
  const Form::Entry* entry = form_.Find(name);
  auto* button = new QToolButton(this);
  button->setObjectName(name);
  button->setText(Q(entry->control->caption));
  button->setToolTip(Q(entry->control->hint));
  button->setEnabled(entry->control->enabled);
  addWidget(button);
  connect(button, &QToolButton::clicked, this,
          [this, entry] { Act([this, entry] { form_.UserClick(*entry); }); });
}

void ViewBar::Act(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    form_.services().ShowError(e.what());
  }
  emit Acted();
}

// The caret goes just before the "%", so that the next digit typed extends
// the number.
void ViewBar::Refresh() {
  const ZoomBox& zoom = form_.document().zoom_box;
  const QString text = Q(zoom.scale_combo.text);
  if (scale_combo_->currentText() != text) {
    const QSignalBlocker quiet(scale_combo_);
    scale_combo_->setEditText(text);
    const int percent = static_cast<int>(text.indexOf('%'));
    if (percent >= 0) scale_combo_->lineEdit()->setCursorPosition(percent);
  }
  const QSignalBlocker quiet(interpolate_);
  interpolate_->setText(Q(zoom.image_interpolate.caption));
  interpolate_->setChecked(zoom.image_interpolate.checked);
}

}  // namespace lumetta
