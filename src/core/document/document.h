#pragma once

#include <functional>
#include <optional>

#include "core/document/before_view.h"
#include "core/document/document_controls.h"
#include "core/document/layer.h"
#include "core/document/layer_collection.h"
#include "core/document/view_geometry.h"
#include "core/image/bitmap32.h"
#include "core/io/photo_metadata.h"

namespace lumetta {

// The layered document as the image view holds it: the main picture, the
// layer stack above it, the selection with its rubber band, and the view's
// zoom and scroll. It tells its owner about changes through the hooks below.
class Document {
 public:
  Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  Bitmap32& MainPicture() { return main_picture_; }
  const Bitmap32& MainPicture() const { return main_picture_; }
  LayerCollection& Layers() { return layers_; }
  const LayerCollection& Layers() const { return layers_; }
  ViewGeometry& View() { return view_; }
  const ViewGeometry& View() const { return view_; }

  PositionedLayer* Selected() const { return selected_; }
  BitmapLayer* SelectedBitmapLayer() const { return AsBitmapLayer(selected_); }
  // The selected layer's stack index, or -1.
  int SelectedIndex() const { return layers_.IndexOf(selected_); }
  RubberbandLayer* RubberBand() const { return rubber_band_; }
  // Grows at every change of the selection; a mouse drag started under one
  // selection ends when it changes (the capture is released).
  unsigned SelectionSerial() const { return selection_serial_; }

  // The one way to change the selection; null deselects.
  void SelectLayer(PositionedLayer* layer);
  // The mouse-down handler of every layer the program creates.
  void OnLayerMouseDown(PositionedLayer& layer) { SelectLayer(&layer); }

  // A new picture layer on top: blended, tag 0, selecting itself when clicked.
  // The caller fills its bitmap and location.
  BitmapLayer& AddBitmapLayer();
  // A tool layer on top, 64 x 64 picture pixels centred on the picture point
  // under the centre of the view.
  PositionedLayer& CreateToolLayer();
  // Destroys the lowest crop rectangle (tag 4), if any, and deselects.
  void RemoveToolLayers();
  // Destroys one layer, deselecting it first when it is the selection.
  void DestroyLayer(PositionedLayer& layer);
  // Removes every layer and forgets the rubber band.
  void RemoveAllLayers();
  // Deselects, removes every layer, forgets the photo metadata and sets the
  // zoom to 100%.
  void ResetDocument();

  // Gives the main picture new pixels and size as loading a file into it
  // does: its draw mode, master alpha, filter and outer color stay.
  void ReplaceMainPicture(Bitmap32 pixels);
  // Moves or resizes a layer; moving the rubber band moves its child.
  void SetLayerLocation(PositionedLayer& layer, const FloatRect& location);
  // The zoom; the box shows it as whole percent.
  void SetScale(float scale);
  void SetClientSize(int width, int height);
  void ScrollTo(int x, int y);

  // A change of the view: the main picture (pixels, size, filter), a
  // visible layer (pixels, location) or the zoom. `area`, in picture pixels,
  // is what needs repainting; none means everything.
  void Changed(const std::optional<FloatRect>& area = std::nullopt);
  // Asks for a repaint without reporting a change.
  void Invalidate(const std::optional<FloatRect>& area = std::nullopt);

  LayerPanel layer_panel;
  ZoomBox zoom_box;
  // `DocumentModified`: set by the owner's change handler and by the
  // commands that change the document without the view reporting it.
  bool modified = false;
  // The view's "before" of a preview while the user compares; the view
  // paints it, nothing else in the document changes.
  BeforeComparison before_comparison;
  // What the photo the document was opened from carried, for saving it as
  // a JPEG again; none for a new, pasted or project picture.
  PhotoMetadata photo_metadata;
  // Given to the rubber band at every selection.
  ResizingHandler resizing_handler;
  // The crop dialog's chosen ratio, width over height, that a crop rectangle
  // keeps while resized; none for "Free".
  std::function<std::optional<double>()> crop_ratio;

  // The view's change notification (`ImgViewChange`).
  std::function<void()> on_change;
  // A repaint request for the screen.
  std::function<void(const std::optional<FloatRect>& area)> on_invalidate;

 private:
  void HideRubberBand();
  void ShowRubberBand(PositionedLayer& layer);
  void FillLayerPanel(const PositionedLayer& layer);

  Bitmap32 main_picture_;
  LayerCollection layers_;
  ViewGeometry view_{main_picture_};
  PositionedLayer* selected_ = nullptr;
  RubberbandLayer* rubber_band_ = nullptr;
  unsigned selection_serial_ = 0;
};

// Round(zoom x 100) followed by "%".
std::string ZoomText(float scale);

}  // namespace lumetta
