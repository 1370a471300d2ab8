/*
 * Resizes the main picture and scales its layers with it. If the size is unchanged, it only
 * records a size undo.
 */
#include "core/geometry/picture_resize.h"

#include "core/document/layer_geometry.h"

namespace lumetta {

void ResizePicture(Document& doc, History& history, int width, int height, ResampleFilter filter) {
  const Bitmap32& picture = doc.MainPicture();
  const int old_width = picture.Width();
  const int old_height = picture.Height();
  if (width == old_width && height == old_height) {
    history.RecordSizeUndo();
    doc.Changed();
    return;
  }
  // Resampling runs first, so if it throws, no undo is recorded and nothing is replaced.
  Bitmap32 resized = Resample(picture, width, height, filter);
  history.RecordSizeUndo();
  doc.ReplaceMainPicture(std::move(resized));
  ScaleLayersWithPicture(doc, old_width, old_height, width, height);
  doc.Changed();
}

}  // namespace lumetta
