#include "ui/dialogs/gif_type_view.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/shell/gif_type_dialog.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {
namespace {

class GifTypeView : public FormDialog {
 public:
  GifTypeView(TGifType& form, QWidget* parent) : FormDialog(form, parent) {
    QGroupBox* group = AddGroupBox("GroupBox1");
    auto* counts = new QHBoxLayout(group);
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"})
      counts->addWidget(AddRadioButton(name));
    QPushButton* save = AddButton("Button1");
    save->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AddTextPanel("Panel1"));
    layout->addWidget(group);
    layout->addLayout(buttons);
    setMinimumWidth(320);
  }
};

}  // namespace

QDialog* MakeGifTypeView(Form& form, QWidget* parent) {
  auto* gif = dynamic_cast<TGifType*>(&form);
  if (!gif) throw Error("The window " + form.Name() + " is not the GIF options.");
  return new GifTypeView(*gif, parent);
}

}  // namespace lumetta
