#include "ui/effects_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "core/effects/catalog.h"
#include "core/io/picture_files.h"
#include "core/shell/main_form.h"
#include "platform/qimage_bridge.h"

namespace lumetta {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Thumbnails loaded per turn of the event loop: the grid shows at once and
// fills while the window stays responsive.
constexpr int kThumbnailsPerTurn = 2;
constexpr int kGridSpacing = 8;

// A thumbnail's picture fitted into the grid's white cell.
QPixmap ThumbnailPixmap(const std::string& path) {
  QPixmap cell(kThumbnailWidth, kThumbnailHeight);
  cell.fill(Qt::white);
  try {
    const Bitmap32 picture = LoadFromFile(path);
    const QImage image = ImageView(picture).scaled(kThumbnailWidth, kThumbnailHeight,
                                                   Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&cell);
    painter.drawImage((kThumbnailWidth - image.width()) / 2,
                      (kThumbnailHeight - image.height()) / 2, image);
  } catch (const std::exception&) {
    // A file that is no picture stays a blank cell; previewing its effect
    // does not need it.
  }
  return cell;
}

}  // namespace

EffectsTab::EffectsTab(TMainForm& form, QWidget* parent)
    : QWidget(parent), form_(form), panel_(form.effects_panel()) {
  auto* layout = new QVBoxLayout(this);
  auto* pickers = new QFormLayout;
  category_ = AddComboBox("EFBox");
  accent_ = AddComboBox("Accent");
  pickers->addRow(Q(panel_.EFBox.caption), category_);
  pickers->addRow(Q(panel_.Accent.caption), accent_);
  border_ = AddCheckBox("AcCont");
  thickness_ = AddSlider("Thicka");
  pickers->addRow(border_);
  pickers->addRow(Q(panel_.Thicka.caption), thickness_);
  layout->addLayout(pickers);

  BuildCatalogGrid();
  layout->addWidget(grid_, 1);

  coloring_ = new QWidget(this);
  coloring_->setObjectName("Colororing");
  bound_.push_back(coloring_);
  auto* coloring = new QFormLayout(coloring_);
  coloring->setContentsMargins(0, 0, 0, 0);
  manual_ = AddCheckBox("Precig");
  coloring->addRow(manual_);
  auto* color_row = new QHBoxLayout;
  color_swatch_ = new QLabel(coloring_);
  color_swatch_->setObjectName("ColCol");
  color_swatch_->setFrameShape(QFrame::Box);
  color_swatch_->setMinimumSize(40, 20);
  bound_.push_back(color_swatch_);
  color_button_ = new QToolButton(coloring_);
  color_button_->setObjectName("CEB");
  color_button_->setText("...");
  bound_.push_back(color_button_);
  connect(color_button_, &QToolButton::clicked, this, [this] { Click("CEB"); });
  color_row->addWidget(color_swatch_, 1);
  color_row->addWidget(color_button_);
  coloring->addRow(Q(panel_.ColCol.caption), color_row);
  manual_brightness_ = AddSlider("BridBar");
  coloring->addRow(Q(panel_.BridBar.caption), manual_brightness_);
  layout->addWidget(coloring_);

  light_ = new QWidget(this);
  light_->setObjectName("Light");
  bound_.push_back(light_);
  auto* light = new QFormLayout(light_);
  light->setContentsMargins(0, 0, 0, 0);
  light_brightness_ = AddSlider("LBrid");
  light->addRow(Q(panel_.LBrid.caption), light_brightness_);
  layout->addWidget(light_);

  auto* buttons = new QHBoxLayout;
  QPushButton* preview = AddButton("PVIEW");
  QFont bold = preview->font();
  bold.setBold(true);
  preview->setFont(bold);
  buttons->addWidget(preview);
  buttons->addWidget(AddButton("APP"));
  buttons->addWidget(AddButton("Button16"));
  layout->addLayout(buttons);

  loader_ = new QTimer(this);
  loader_->setInterval(0);
  connect(loader_, &QTimer::timeout, this, &EffectsTab::LoadSomeThumbnails);
  Refresh();
}

QComboBox* EffectsTab::AddComboBox(const char* name) {
  auto* box = new QComboBox(this);
  box->setObjectName(name);
  for (const std::string& item : static_cast<DropDown*>(form_.Find(name)->control)->items)
    box->addItem(Q(item));
  connect(box, &QComboBox::activated, this,
          [this, name](int index) { Set(name, std::to_string(index)); });
  bound_.push_back(box);
  return box;
}

QSlider* EffectsTab::AddSlider(const char* name) {
  auto* slider = new QSlider(Qt::Horizontal, this);
  slider->setObjectName(name);
  const auto* gauge = static_cast<Gauge*>(form_.Find(name)->control);
  slider->setRange(gauge->min, gauge->max);
  connect(slider, &QSlider::valueChanged, this,
          [this, name](int value) { Set(name, std::to_string(value)); });
  bound_.push_back(slider);
  return slider;
}

QCheckBox* EffectsTab::AddCheckBox(const char* name) {
  auto* box = new QCheckBox(Q(form_.Find(name)->control->caption), this);
  box->setObjectName(name);
  connect(box, &QCheckBox::clicked, this, [this, name] { Click(name); });
  bound_.push_back(box);
  return box;
}

QPushButton* EffectsTab::AddButton(const char* name) {
  auto* button = new QPushButton(Q(form_.Find(name)->control->caption), this);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, [this, name] { Click(name); });
  bound_.push_back(button);
  return button;
}

void EffectsTab::BuildCatalogGrid() {
  grid_ = new QListWidget(this);
  grid_->setObjectName("Prev");
  grid_->setViewMode(QListView::IconMode);
  grid_->setMovement(QListView::Static);
  grid_->setResizeMode(QListView::Adjust);
  grid_->setIconSize(QSize(kThumbnailWidth, kThumbnailHeight));
  grid_->setGridSize(QSize(kThumbnailWidth + kGridSpacing, kThumbnailHeight + kGridSpacing));
  grid_->setUniformItemSizes(true);
  grid_->setStyleSheet(
      "QListWidget { background: white; }"
      "QListWidget::item { border: 2px solid white; }"
      "QListWidget::item:selected { border: 2px solid palette(highlight); background: white; }");
  grid_->setMinimumWidth(2 * (kThumbnailWidth + kGridSpacing) + 24);
  bound_.push_back(grid_);
  connect(grid_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) Act([this, row] { form_.UserSelect(*form_.Find("Prev"), row); });
  });
  connect(grid_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int row = grid_->row(item);
    Act([this, row] { form_.UserDoubleClick(*form_.Find("Prev"), row); });
  });
}

void EffectsTab::Act(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    form_.services().ShowError(e.what());
  }
  Refresh();
  emit Acted();
}

void EffectsTab::Set(const char* name, const std::string& value) {
  Act([this, name, value] { form_.UserSet(*form_.Find(name), value); });
}

void EffectsTab::Click(const char* name) {
  Act([this, name] { form_.UserClick(*form_.Find(name)); });
}

void EffectsTab::Refresh() {
  for (QWidget* widget : bound_) {
    const QSignalBlocker quiet(widget);
    const Control& control = *form_.Find(widget->objectName().toStdString())->control;
    widget->setEnabled(control.enabled);
    widget->setVisible(control.visible);
  }
  const QSignalBlocker quiet_category(category_), quiet_accent(accent_);
  category_->setCurrentIndex(panel_.EFBox.index);
  accent_->setCurrentIndex(panel_.Accent.index);
  for (auto [box, control] : {std::pair{border_, &panel_.AcCont}, {manual_, &panel_.Precig}}) {
    const QSignalBlocker quiet(box);
    box->setChecked(control->checked);
  }
  for (auto [slider, gauge] : {std::pair{thickness_, &panel_.Thicka},
                               {manual_brightness_, &panel_.BridBar},
                               {light_brightness_, &panel_.LBrid}}) {
    const QSignalBlocker quiet(slider);
    slider->setValue(gauge->position);
  }
  const QColor color(static_cast<int>(panel_.ColCol.color & 0xFF),
                     static_cast<int>((panel_.ColCol.color >> 8) & 0xFF),
                     static_cast<int>((panel_.ColCol.color >> 16) & 0xFF));
  color_swatch_->setStyleSheet("background: " + color.name() + ";");
  ShowCatalog();
}

// A new list of thumbnails shows at once as white cells; the pictures
// follow a few at a time.
void EffectsTab::ShowCatalog() {
  const QSignalBlocker quiet(grid_);
  if (panel_.Prev.items != shown_items_) {
    shown_items_ = panel_.Prev.items;
    grid_->clear();
    QPixmap blank(kThumbnailWidth, kThumbnailHeight);
    blank.fill(Qt::white);
    for (const std::string& path : shown_items_) {
      auto* item = new QListWidgetItem(QIcon(blank), QString(), grid_);
      item->setToolTip(Q(path));
    }
    next_thumbnail_ = 0;
    if (!shown_items_.empty()) loader_->start();
  }
  grid_->setCurrentRow(panel_.Prev.selected);
}

void EffectsTab::LoadSomeThumbnails() {
  for (int n = 0; n < kThumbnailsPerTurn; ++n) {
    if (next_thumbnail_ >= static_cast<int>(shown_items_.size())) {
      loader_->stop();
      return;
    }
    QListWidgetItem* item = grid_->item(next_thumbnail_);
    item->setIcon(QIcon(ThumbnailPixmap(shown_items_[static_cast<std::size_t>(next_thumbnail_)])));
    item->setData(kLoadedRole, true);
    ++next_thumbnail_;
  }
}

}  // namespace lumetta
