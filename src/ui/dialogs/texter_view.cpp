/*
 * Builds the text dialog for the TTexter model: a toolbar of font, size, style, color and
 * alignment controls, a rich-text editor, and below them the placement grid beside check boxes and
 * two number boxes. The placement grid keeps a bound marker button over the cell the model names.
 * It moves the marker after each binder action and after each layout, show or resize of the grid.
 * The dialog takes its layout's size and cannot be resized by the user.
 */
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <array>

#include "core/text/texter_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {
namespace {

constexpr QSize kEditorSize(560, 220);
constexpr QSize kCellSize(46, 26);

// The placement grid: nine buttons, and the marker laid over the chosen
// one. The marker floats outside the layout and follows its button.
class PlacementGrid : public QGroupBox {
 public:
  PlacementGrid(TTexter& model, FormBinder& bind) : QGroupBox("Placement"), model_(model) {
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    for (int i = 0; i < 9; ++i) {
      static constexpr const char* kNames[] = {"TL", "TM", "TR", "ML", "MM",
                                               "MR", "BL", "BM", "RM"};
      QPushButton* cell = bind.PushButton(kNames[i]);
      cell->setFixedSize(kCellSize);
      cells_[i] = cell;
      // Index i fills row i / 3, column i % 3; for example i = 5 lands in row 1, column 2.
      grid->addWidget(cell, i / 3, i % 3);
    }
    // The marker is a child of the group box but not of the grid layout, so the layout never moves
    // it; show() is needed because a widget given a new parent is hidden.
    marker_ = bind.PushButton("LOBR");
    marker_->setParent(this);
    marker_->show();
    QFont bold = marker_->font();
    bold.setBold(true);
    marker_->setFont(bold);
    // Any command run through the binder may change the model's marker, so the marker is placed
    // again after each one.
    connect(&bind, &FormBinder::Acted, this, [this] { PlaceMarker(); });
  }

  void PlaceMarker() {
    // The model's marker value indexes cells_ directly, so it must lie in 0..8; the cell geometry
    // comes from the grid layout, so the result is only right once layout has run.
    marker_->setGeometry(cells_[static_cast<int>(model_.Marker())]->geometry());
    marker_->raise();
  }

 protected:
  // The base handler runs first so the layout has applied its geometry before the marker copies
  // it; these three events are the ones after which the cells can have moved.
  bool event(QEvent* e) override {
    const bool done = QGroupBox::event(e);
    if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show ||
        e->type() == QEvent::Resize)
      PlaceMarker();
    return done;
  }

 private:
  TTexter& model_;
  QPushButton* cells_[9] = {};
  QPushButton* marker_ = nullptr;
};

// `style` is a QFont setter such as QFont::setBold, called through the member pointer so each
// toggle shows its own style in its own label.
QToolButton* StyleButton(FormBinder& bind, const std::string& name, void (QFont::*style)(bool)) {
  QToolButton* button = bind.ToggleButton(name);
  QFont font = button->font();
  (font.*style)(true);
  button->setFont(font);
  button->setFixedWidth(28);
  return button;
}

QHBoxLayout* Toolbar(FormBinder& bind) {
  auto* bar = new QHBoxLayout;
  QComboBox* fonts = bind.FontDropDown("Fontos");
  fonts->setMinimumWidth(180);
  bar->addWidget(fonts);
  QComboBox* sizes = bind.DropDown("FoSize");
  sizes->setFixedWidth(64);
  bar->addWidget(sizes);
  bar->addSpacing(6);
  bar->addWidget(StyleButton(bind, "BoldButton", &QFont::setBold));
  bar->addWidget(StyleButton(bind, "ItBut", &QFont::setItalic));
  bar->addWidget(StyleButton(bind, "Under", &QFont::setUnderline));
  bar->addSpacing(6);
  QComboBox* text_color = bind.ColorDropDown("FoColo");
  text_color->setToolTip("Text color");
  bar->addWidget(text_color);
  QComboBox* background = bind.ColorDropDown("BcColo");
  background->setToolTip("Background color");
  bar->addWidget(background);
  bar->addSpacing(6);
  for (const char* align : {"ToolButton12", "ToolButton13", "ToolButton14"})
    bar->addWidget(bind.ToggleButton(align));
  bar->addStretch(1);
  return bar;
}

}  // namespace

QDialog* MakeTexterView(Form& form, QWidget* parent) {
  auto& model = ModelOf<TTexter>(form);
  auto* view = new FormDialog(model, parent);
  FormBinder& bind = view->binder();
  QTextEdit* editor = bind.RichText("Rtf");
  editor->setMinimumSize(kEditorSize);

  auto* options = new QVBoxLayout;
  options->addWidget(bind.CheckBox("Alpha"));
  options->addWidget(bind.CheckBox("Peren"));
  auto* numbers = new QFormLayout;
  numbers->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  // Each pair is a caption name followed by a number box name, unpacked by the structured binding.
  for (auto [label, box] : {std::array{"Label1", "Edit2"}, std::array{"Label2", "Edit1"}}) {
    QAbstractSpinBox* number = bind.NumberBox(box);
    number->setFixedWidth(90);
    numbers->addRow(bind.Label(label), number);
  }
  options->addLayout(numbers);
  options->addStretch(1);
  auto* lower = new QHBoxLayout;
  lower->addWidget(new PlacementGrid(model, bind));
  lower->addSpacing(12);
  lower->addLayout(options, 1);

  view->Arrange(
      {Toolbar(bind), editor, lower},
      {bind.PushButton("Button3"), bind.PushButton("Button1"), bind.PushButton("Button2")});
  // With SetFixedSize the window takes its layout's size hint and cannot be resized.
  view->layout()->setSizeConstraint(QLayout::SetFixedSize);
  return view;
}

}  // namespace lumetta
