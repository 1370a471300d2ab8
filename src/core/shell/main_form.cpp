/*
 * Builds the main window and handles its general commands. The constructor hooks the document's
 * change, comparison and resize callbacks to this form, then registers menus, buttons and panels,
 * and FormCreate runs last. ImgViewChange, reached through the document's on_change, marks the
 * document modified, tells the autosave and refreshes Undo, Redo and the size panel. The other
 * handlers pass keys, menu entries, the comparison toggle and the editor background to the
 * document, the history and the dialogs.
 */
#include "core/shell/main_form.h"

#include <filesystem>

#include "core/document/composite.h"
#include "core/document/layer_commands.h"
#include "core/document/layer_panel.h"
#include "core/document/selection_resizing.h"
#include "core/document/zoom.h"
#include "core/history/before_preview.h"
#include "core/io/picture_files.h"
#include "core/shell/data_folder.h"

namespace lumetta {

// data_folder_ is declared before settings_ and effect_host_, so it is already filled when they
// read it. effect_host_ keeps references to data_folder_ and all_color for the whole run. The
// recent list opens a file only when the picture is empty or AskSaveChanges agrees.
TMainForm::TMainForm(Services& services, std::string data_folder)
    : Form("TMainForm", services),
      data_folder_(std::move(data_folder)),
      settings_(EditorSettings(data_folder_)),
      full_preview_(services),
      effect_host_(document_, history_, data_folder_, all_color),
      effects_panel_(*this, effect_host_, effect_host_, [this] { LayerOpacityChange(document_); }),
      decoration_panel_(*this, document_, history_, effect_host_, backg_,
                        [this] { LayerOpacityChange(document_); }),
      raiser_(services, document_, history_, decoration_panel_.UpDown1),
      recent_({[this] { return MainPicture().Empty() || AskSaveChanges(); },
               [this](const std::string& path) { OpenRecentDocument(path); }}),
      compress_(services),
      gif_type_(services) {
  caption = "Lumetta";
  // From here on every document change runs ImgViewChange.
  document_.on_change = [this] { ImgViewChange(); };
  document_.before_comparison.source = [this] { return BeforePreview(history_); };
  // The status bar's size panel changes only when OnSelectionResizing returns a size.
  document_.resizing_handler = [this](const FloatRect& old_location, FloatRect& new_location,
                                      DragState state, Modifiers modifiers) {
    if (auto size = OnSelectionResizing(document_, old_location, new_location, state, modifiers))
      status_panels[1] = *size;
  };
  BuildMenus();
  RegisterButtons();
  RegisterPanels();
  RegisterStartPanel();
  FormCreate();
}

// A document command as a control's handler, with its name written once.
#define ON_DOCUMENT(command) [this] { command(document_); }, #command

void TMainForm::RegisterPanels() {
  LayerPanel& p = document_.layer_panel;
  Register("SidePanel", side_panel);
  Register("pnlBitmapLayer", p.pnl_bitmap_layer);
  Register("LayerOpacity", p.layer_opacity, ON_DOCUMENT(LayerOpacityChange));
  Register("LayerInterpolate", p.layer_interpolate, ON_DOCUMENT(LayerInterpolateClick));
  Register("Cropped", p.cropped, ON_DOCUMENT(CroppedClick));
  Register("Propos", p.propos, [this] { CroppedClick(document_); });
  Register("LayerResetScale", p.layer_reset_scale, ON_DOCUMENT(LayerResetScaleClick));
  Register("LayerRescale", p.layer_rescale, ON_DOCUMENT(LayerRescaleClick));
  Register("btnLayerMask", p.layer_mask, LUMETTA_HANDLER(TMainForm, N69Click));
  Register("btnLayerGlow", p.layer_glow, LUMETTA_HANDLER(TMainForm, GlowClick));
  Register("Crops", p.crops);
  Register("ScaleCombo", document_.zoom_box.scale_combo, ON_DOCUMENT(ScaleComboChange));
  Register("ImageInterpolate", document_.zoom_box.image_interpolate,
           ON_DOCUMENT(ImageInterpolateClick));
}

#undef ON_DOCUMENT

EditorBackground TMainForm::Background() const {
  // N103's check says whether the background is chess; buf_color is the plain color used
  // otherwise.
  return {Menu("N103").checked, FromWinColor(buf_color)};
}

bool TMainForm::KeyDown(const std::string& keys) {
  if (keys == "Del" || keys == "Delete") {
    mnDeleteClick();
    return true;
  }
  // The crop tool floats beside the view; Escape there presses its Cancel.
  if (keys == "Escape" && crop_canvas_.IsShowing()) {
    crop_canvas_.UserClose(ModalResult::kCancel);
    return true;
  }
  return false;
}

void TMainForm::SetComparing(bool on) {
  // Without a before-picture, a request to turn on becomes off, so the button unchecks too; the
  // view repaints only when the state really changes.
  if (on && !BeforePreview(history_)) on = false;
  compare_button.checked = on;
  if (document_.before_comparison.comparing == on) return;
  document_.before_comparison.comparing = on;
  document_.Invalidate();
}

void TMainForm::ImgViewChange() {
  document_.modified = true;
  autosave_.DocumentChanged();
  Menu("N17").enabled = history_.CanUndo();
  Menu("N18").enabled = history_.CanRedo();
  const Bitmap32& picture = document_.MainPicture();
  // Arranging runs only for a non-empty picture, while the size panel is set either way.
  if (!picture.Empty()) mnArrangeClick();
  status_panels[1] = std::to_string(picture.Width()) + "x" + std::to_string(picture.Height());
  side_panel.visible = false;
}

std::string TMainForm::TitleName() const {
  // For example, a document named "pics/cat.png" shows as "cat.png".
  if (MainPicture().Empty()) return {};
  const std::string name = DocumentName();
  if (name.empty()) return kNewCanvasName;
  return std::filesystem::path(name).filename().string();
}

void TMainForm::mnDeleteClick() { DeleteSelectedLayer(document_); }

void TMainForm::N7Click() {
  if (document_.Selected()) services().ShowModal(raiser_);
}

// A tool layer (a crop frame) has no pixels of its own to unmask.
void TMainForm::N109Click() {
  BitmapLayer* layer = document_.SelectedBitmapLayer();
  if (!layer) return;
  // Recording before the alpha is reset lets Undo bring the mask back; only the layer's location
  // is repainted.
  history_.RecordEffectUndo();
  layer->bitmap.ResetAlpha();
  document_.Changed(layer->location);
}

void TMainForm::LbButton5Click() {
  history_.RestoreBaseline();
  FitToWindow(document_);
}

// The preview's copy of the document lives only while it shows.
void TMainForm::N34Click() {
  full_preview_.picture = RenderComposite(document_);
  // Linear stretching is set for the preview's scaling; once the modal dialog returns, the picture
  // is emptied and the view repainted.
  full_preview_.picture.stretch_filter = StretchFilter::sfLinear;
  services().ShowModal(full_preview_);
  full_preview_.picture = Bitmap32();
  document_.Invalidate();
}

void TMainForm::N102Click() {
  // A cancelled color dialog gives no value and changes nothing; a chosen color also unchecks
  // chess so the plain color shows.
  if (const std::optional<WinColor> color = services().ChooseColor(buf_color)) {
    buf_color = *color;
    Menu("N103").checked = false;
    document_.Invalidate();
  }
}

void TMainForm::N103Click() {
  Menu("N103").checked = !Menu("N103").checked;
  document_.Invalidate();
}

}  // namespace lumetta
