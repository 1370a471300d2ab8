/*
 * Background picker: lists the picture files of the data folder's "Cards" as full paths, tracks
 * the selection, and can paint the chosen file stretched over the main picture and then fit the
 * view.
 */
#include "core/composition/album_form.h"

#include "core/document/zoom.h"
#include "core/error.h"
#include "core/io/folder_listing.h"
#include "core/io/picture_files.h"

namespace lumetta {

TAlbum::TAlbum(Services& services, Document& document, const std::string& data_folder)
    : Form("TAlbum", services), doc_(document) {
  caption = "Select Background";
  const std::string folder = data_folder + "/Cards";
  // Items are full paths, in the order ListPictureFiles returns them.
  for (const std::string& name : ListPictureFiles(folder))
    ThumbView.items.push_back(folder + "/" + name);
  Register("ThumbView", ThumbView);
  Register("Apply", Apply, LUMETTA_HANDLER(TAlbum, ApplyClick));
  Register("Cancel", Cancel, LUMETTA_HANDLER(TAlbum, CancelClick));
  DeclareButtons("Apply", "Cancel");
  OnDoubleClick("ThumbView", [this] { ApplyClick(); });
}

Bitmap32 TAlbum::SelectedBackground() const {
  const int i = ThumbView.selected;
  // A selection of -1 (none) or past the list is an error before any file is read.
  if (i < 0 || i >= static_cast<int>(ThumbView.items.size()))
    throw Error("Choose a ready background first.");
  return LoadFromFile(ThumbView.items[static_cast<std::size_t>(i)]);
}

void TAlbum::PaintBackground(Bitmap32 background) {
  background.stretch_filter = StretchFilter::sfLinear;
  // Linear stretching and opaque drawing, so the background's own pixels cover the main picture.
  background.draw_mode = DrawMode::dmOpaque;
  Bitmap32& main = doc_.MainPicture();
  // The stretch fills the main picture's bounds, so the picture keeps its size.
  background.StretchOnto(main, main.BoundsRect());
  doc_.Changed();
  FitToWindow(doc_);
}

}  // namespace lumetta
