#include <QGridLayout>
#include <QPainter>
#include <QTabWidget>

#include "core/composition/new_project_form.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"

namespace lumetta {
namespace {

// The gray area `Shape1` with the white page `SP` at the rectangle the model
// computes, in the same pixels, moved to the area's own origin.
class PagePreview : public QWidget {
 public:
  PagePreview(const TTemplates& model, QWidget* page) : model_(model), page_(page) {
    setFixedSize(TTemplates::kShape1.width, TTemplates::kShape1.height);
    page_->setParent(this);
    page_->setAutoFillBackground(true);
    QPalette palette = page_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page_->setPalette(palette);
    Place();
  }

  void Place() {
    const PageShape& shape = model_.page;
    page_->setGeometry(shape.left - TTemplates::kShape1.left, shape.top - TTemplates::kShape1.top,
                       shape.width, shape.height);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    // The page's shadow, so that a white page reads as paper on the gray.
    painter.fillRect(page_->geometry().translated(4, 4), QColor(0x50, 0x50, 0x50));
  }

 private:
  const TTemplates& model_;
  QWidget* page_;
};

QGridLayout* SizeGrid(FormBinder& bind) {
  auto* grid = new QGridLayout;
  grid->addWidget(bind.Label("Label1"), 0, 0);
  grid->addWidget(bind.DropDown("Shabl"), 0, 1, 1, 2);
  grid->addWidget(bind.Label("Label2"), 1, 0);
  grid->addWidget(bind.NumberBox("Edit1"), 1, 1);
  grid->addWidget(bind.Label("Label4"), 2, 0);
  grid->addWidget(bind.NumberBox("Edit2"), 2, 1);
  // The unit names both boxes, so it stands beside both.
  grid->addWidget(bind.Label("Label3"), 1, 2, 2, 1, Qt::AlignVCenter);
  grid->addWidget(bind.Label("Label5"), 3, 0);
  grid->addWidget(bind.DropDown("CEP"), 3, 1, 1, 2);
  QGroupBox* orientation = bind.GroupBox("GroupBox1");
  auto* radios = new QHBoxLayout(orientation);
  radios->addWidget(bind.RadioButton("Book"));
  radios->addWidget(bind.RadioButton("Alba"));
  grid->addWidget(orientation, 4, 0, 1, 3);
  grid->addWidget(bind.Label("Label6"), 5, 0);
  grid->addWidget(bind.NumberBox("Edit3"), 5, 1);
  grid->addWidget(bind.Label("Label9"), 5, 2);
  grid->addWidget(bind.Label("Label8"), 6, 0);
  grid->addWidget(bind.Label("Label7"), 6, 1);
  grid->addWidget(bind.Label("Label10"), 6, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(7, 1);
  return grid;
}

}  // namespace

// One tab: the size settings on the left, the page preview on the right,
// the note under both.
QDialog* MakeNewProjectView(Form& form, QWidget* parent) {
  auto& model = ModelOf<TTemplates>(form);
  auto* view = new FormDialog(model, parent);
  FormBinder& bind = view->binder();
  auto* sheet = new QWidget;
  bind.AdoptPanel("TabSheet1", sheet);
  auto* page = new QWidget;
  bind.AdoptPanel("SP", page);
  auto* preview = new PagePreview(model, page);
  bind.AdoptPanel("Shape1", preview);
  QObject::connect(&bind, &FormBinder::Acted, preview, [preview] {
    preview->Place();
    preview->update();
  });
  auto* layout = new QGridLayout(sheet);
  layout->addLayout(SizeGrid(bind), 0, 0);
  layout->addWidget(preview, 0, 1, Qt::AlignTop);
  layout->addWidget(bind.Label("Label13"), 1, 0, 1, 2);
  auto* tabs = new QTabWidget;
  tabs->addTab(sheet, QString::fromStdString(model.TabSheet1.caption));
  view->Arrange({tabs}, {bind.PushButton("Button1"), bind.PushButton("Button2")});
  view->setFixedSize(view->sizeHint());
  return view;
}

}  // namespace lumetta
