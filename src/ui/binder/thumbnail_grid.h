#pragma once

#include <QColor>
#include <QListWidget>
#include <QSize>
#include <string>
#include <vector>

class QTimer;

namespace lumetta {

struct ThumbnailGridOptions {
  // kHintsBelow captions each picture with its hint (a pattern's number).
  enum class Names { kNone, kBelow, kBeside, kHintsBelow };

  // The white cell each picture is fitted into, keeping its aspect.
  QSize cell{80, 70};
  // Between the selection frames of neighbouring cells.
  int spacing = 4;
  // The frame around the selected cell; an invalid color is the palette's highlight.
  QColor frame_color;
  int frame_width = 2;
  // File names below the pictures (a grid) or beside them (a list of icons).
  Names names = Names::kNone;
  // Vertical: rows wrap and the grid scrolls down; horizontal: columns wrap
  // and it scrolls sideways.
  Qt::Orientation scrolling = Qt::Vertical;
  // The grid is never narrower than this many cells.
  int min_columns = 1;
};

// A grid of picture files on white, each cell with the file name as its
// tooltip. A new list shows at once as blank cells; the pictures follow a
// few per turn of the event loop, so the window stays responsive while a
// folder fills in. Which item is selected is the model's business: the grid
// only shows it.
class ThumbnailGrid : public QListWidget {
  Q_OBJECT

 public:
  // Set on an item once its picture shows.
  static constexpr int kLoadedRole = Qt::UserRole + 1;

  explicit ThumbnailGrid(const ThumbnailGridOptions& options, QWidget* parent = nullptr);

  // Shows these files; the same list as before keeps its loaded pictures.
  // `hints` are the items' tooltips; missing ones show the file name.
  void SetFiles(const std::vector<std::string>& paths, const std::vector<std::string>& hints = {});
  bool AllLoaded() const { return next_ >= static_cast<int>(paths_.size()); }

 protected:
  // A grid that cannot be used (the texture list while "Texture" is not
  // chosen) fades, so that its pictures do not look clickable.
  void changeEvent(QEvent* event) override;

 private:
  void ApplyLook();
  void ApplyFrame();
  void LoadSome();
  QPixmap Blank() const;
  // The file's picture fitted into a white cell; a file that is no picture
  // stays a blank cell.
  QPixmap Thumbnail(const std::string& path) const;

  ThumbnailGridOptions options_;
  std::vector<std::string> paths_;
  std::vector<std::string> hints_;
  int next_ = 0;
  QTimer* loader_;
};

}  // namespace lumetta
