/*
 * Fills the image view hooks from the main form: its background, errors, keys, and the layer popup
 * only when ImgViewContextPopup returns true; no wheel hook is set, so the view's default zoom
 * applies.
 */
#include "ui/image_view/main_view_hooks.h"

#include "core/shell/main_form.h"

namespace lumetta {

ImageViewHooks MainViewHooks(TMainForm& form) {
  ImageViewHooks hooks;
  hooks.background = [&form] { return form.Background(); };
  hooks.show_error = [&form](const std::string& text) { form.services().ShowError(text); };
  hooks.popup = [&form](QWidget& view, QPoint at, const CommandRunner& run) {
    if (form.ImgViewContextPopup()) ShowPopupMenu(form, form.Menu("LayerPopup"), at, &view, run);
  };
  hooks.key_down = [&form](const std::string& keys) { return form.KeyDown(keys); };
  return hooks;
}

}  // namespace lumetta
