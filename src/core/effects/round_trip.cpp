#include "core/effects/round_trip.h"

#include <utility>

#include "core/error.h"
#include "core/image/bitmap_ops.h"

namespace lumetta {

void RoundTrip24(EffectWorkspace& workspace, Bitmap32& picture, bool keep_alpha,
                 const PictureRoutine& routine) {
  Picture24& p = workspace.picture;
  // Room to widen the result where it lies: the picture is usually shared
  // with the undo snapshot, and a second 32-bit picture would be needed.
  p.SetSizeWithRoomToWiden(picture.Width(), picture.Height());
  ToPicture24(picture, p);
  // The backup is refilled whole, so keeping its memory from the last call
  // gives the same pixels as emptying it first.
  if (keep_alpha) GrayFromAlpha(workspace.alpha_backup, picture);
  routine(p);
  if (p.Width() != picture.Width() || p.Height() != picture.Height())
    throw Error("The effect changed the size of the picture it was given.");
  MoveToBitmap32(std::move(p), picture);
  if (keep_alpha) SetAlphaFromIntensity(picture, workspace.alpha_backup);
}

void RoundTrip24(EffectHost& host, const PictureRoutine& routine) {
  Bitmap32* layer = host.SelectedLayerBitmap();
  RoundTrip24(host.Workspace(), layer ? *layer : host.MainPicture(), layer != nullptr, routine);
}

}  // namespace lumetta
