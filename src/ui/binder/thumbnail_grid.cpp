#include "ui/binder/thumbnail_grid.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QTimer>
#include <exception>
#include <filesystem>

#include "core/image/bitmap32.h"
#include "core/image/progress.h"
#include "core/io/picture_files.h"
#include "platform/qimage_bridge.h"
#include "ui/qt_text.h"

namespace lumetta {
namespace {

// Pictures loaded per turn of the event loop: enough to fill a grid quickly,
// few enough that a click between turns is answered at once.
constexpr int kPicturesPerTurn = 2;
// Room for a vertical scroll bar beside the narrowest grid.
constexpr int kScrollBarRoom = 24;
// How much of a disabled grid shows through.
constexpr qreal kDisabledOpacity = 0.35;

QString FileName(const std::string& path) {
  return QtText(std::filesystem::path(path).filename().string());
}

}  // namespace

ThumbnailGrid::ThumbnailGrid(const ThumbnailGridOptions& options, QWidget* parent)
    : QListWidget(parent), options_(options), loader_(new QTimer(this)) {
  loader_->setInterval(0);
  connect(loader_, &QTimer::timeout, this, &ThumbnailGrid::LoadSome);
  ApplyLook();
}

void ThumbnailGrid::ApplyLook() {
  using Names = ThumbnailGridOptions::Names;
  const bool list = options_.names == Names::kBeside;
  const bool sideways = options_.scrolling == Qt::Horizontal;
  setViewMode(list ? QListView::ListMode : QListView::IconMode);
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  setIconSize(options_.cell);
  // A list runs along its scrolling; a grid fills across it and wraps.
  if (list)
    setFlow(sideways ? QListView::LeftToRight : QListView::TopToBottom);
  else
    setFlow(sideways ? QListView::TopToBottom : QListView::LeftToRight);
  setWrapping(!list);
  if (list) {
    setSpacing(options_.spacing / 2);
  } else {
    const int frames = 2 * options_.frame_width + options_.spacing;
    const bool below = options_.names == Names::kBelow || options_.names == Names::kHintsBelow;
    const int text = below ? fontMetrics().height() + 2 : 0;
    const QSize pitch(options_.cell.width() + frames, options_.cell.height() + frames + text);
    setGridSize(pitch);
    if (sideways)
      setMinimumHeight(pitch.height() + kScrollBarRoom);
    else
      setMinimumWidth(options_.min_columns * pitch.width() + kScrollBarRoom);
  }
  ApplyFrame();
}

// Every cell has a white frame, so that the selected one's colored frame
// moves nothing.
void ThumbnailGrid::ApplyFrame() {
  const QString color = options_.frame_color.isValid() ? options_.frame_color.name()
                                                       : QStringLiteral("palette(highlight)");
  const QString border = QString::number(options_.frame_width) + "px solid ";
  setStyleSheet(
      "QListWidget { background: white; }"
      "QListWidget::item { border: " +
      border +
      "white; color: black; }"
      "QListWidget::item:selected { border: " +
      border + color + "; background: white; color: black; }");
}

void ThumbnailGrid::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    if (isEnabled()) {
      setGraphicsEffect(nullptr);
    } else {
      auto* fade = new QGraphicsOpacityEffect(this);
      fade->setOpacity(kDisabledOpacity);
      setGraphicsEffect(fade);
    }
  }
  QListWidget::changeEvent(event);
}

void ThumbnailGrid::SetFiles(const std::vector<std::string>& paths,
                             const std::vector<std::string>& hints) {
  if (paths == paths_ && hints == hints_) return;
  paths_ = paths;
  hints_ = hints;
  clear();
  const QIcon blank(Blank());
  using Names = ThumbnailGridOptions::Names;
  const bool named = options_.names != Names::kNone;
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    const QString name = FileName(paths_[i]);
    const bool hinted = i < hints_.size() && !hints_[i].empty();
    const QString hint = hinted ? QtText(hints_[i]) : name;
    const QString text = options_.names == Names::kHintsBelow ? hint : name;
    auto* item = new QListWidgetItem(blank, named ? text : QString(), this);
    item->setToolTip(hint);
  }
  next_ = 0;
  if (paths_.empty())
    loader_->stop();
  else
    loader_->start();
}

void ThumbnailGrid::LoadSome() {
  for (int n = 0; n < kPicturesPerTurn && !AllLoaded(); ++n, ++next_) {
    QListWidgetItem* cell = item(next_);
    cell->setIcon(QIcon(Thumbnail(paths_[static_cast<std::size_t>(next_)])));
    cell->setData(kLoadedRole, true);
  }
  if (AllLoaded()) loader_->stop();
}

QPixmap ThumbnailGrid::Blank() const {
  QPixmap cell(options_.cell);
  cell.fill(Qt::white);
  return cell;
}

// A grid fills while a command may be under way (a dialog showing inside the
// command that opened it): its pictures tell no progress bar.
QPixmap ThumbnailGrid::Thumbnail(const std::string& path) const {
  QPixmap cell = Blank();
  const NoProgressReports quiet;
  try {
    const Bitmap32 picture = LoadFromFile(path);
    const QImage image =
        ImageView(picture).scaled(options_.cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&cell);
    painter.drawImage((cell.width() - image.width()) / 2, (cell.height() - image.height()) / 2,
                      image);
  } catch (const std::exception&) {
    // The cell stays blank: choosing the item does not need its picture.
  }
  return cell;
}

}  // namespace lumetta
