#include "core/shell/main_form.h"

#include "core/document/composite.h"
#include "core/document/layer_commands.h"
#include "core/document/layer_panel.h"
#include "core/document/selection_resizing.h"
#include "core/document/zoom.h"
#include "core/io/picture_files.h"

namespace lumetta {

TMainForm::TMainForm(Services& services, std::string data_folder)
    : Form("TMainForm", services),
      data_folder_(std::move(data_folder)),
      full_preview_(services),
      effect_host_(document_, history_, data_folder_, all_color),
      effects_panel_(*this, effect_host_, effect_host_, [this] { LayerOpacityChange(document_); }) {
  caption = "Lumetta";
  document_.on_change = [this] { ImgViewChange(); };
  document_.resizing_handler = [this](const FloatRect& old_location, FloatRect& new_location,
                                      DragState state, Modifiers modifiers) {
    if (auto size = OnSelectionResizing(document_, old_location, new_location, state, modifiers))
      status_panels[1] = *size;
  };
  BuildMenus();
  RegisterMenus();
  RegisterPanels();
}

void TMainForm::BuildMenus() {
  main_menu.Add(edit_menu);
  edit_menu.Add(undo_item);
  edit_menu.Add(redo_item);
  edit_menu.Add(restore_item);
  undo_item.visible = redo_item.visible = false;
  undo_item.enabled = redo_item.enabled = false;

  main_menu.Add(processing_menu);
  processing_menu.visible = false;
  processing_menu.Add(flatten_item);
  processing_menu.Add(to_layer_item);

  for (auto [menu, entries] :
       {std::pair{&arrange_menu, &arrange_entries_}, std::pair{&layer_popup, &popup_entries_}}) {
    for (MenuItem* item : {&entries->bring_to_front, &entries->send_to_back, &entries->level_up,
                           &entries->level_down, &entries->clone, &entries->remove})
      menu->Add(*item);
  }
  main_menu.Add(arrange_menu);
  arrange_menu.visible = false;
  arrange_entries_.clone.shortcut = "Ctrl+D";
  arrange_entries_.remove.shortcut = "Del";

  main_menu.Add(view_menu);
  view_menu.Add(actual_size_item);
  view_menu.Add(fit_item);
  view_menu.Add(full_screen_item);
  view_menu.Add(background_menu);
  background_menu.visible = false;
  background_menu.Add(choose_color_item);
  background_menu.Add(chess_item);
  restore_button.hint = "Cancel all effects";
}

void TMainForm::RegisterMenus() {
  Register("MainMenu1", main_menu);
  Register(
      "N16", edit_menu, [this] { N16Click(); }, "N16Click");
  Register(
      "N17", undo_item, [this] { history_.Undo(); }, "N17Click");
  Register(
      "N18", redo_item, [this] { history_.Redo(); }, "N18Click");
  Register(
      "N137", restore_item, [this] { LbButton5Click(); }, "N137Click");
  Register(
      "LbButton5", restore_button, [this] { LbButton5Click(); }, "LbButton5Click");

  Register("mnProcessing", processing_menu);
  Register(
      "mnFlatten", flatten_item, [this] { FlattenLayers(document_); }, "mnFlattenClick");
  Register(
      "N63", to_layer_item, [this] { ConvertPictureToLayer(document_); }, "N63Click");

  Register(
      "mnArrange", arrange_menu, [this] { mnArrangeClick(); }, "mnArrangeClick");
  RegisterLayerMenu("mn", arrange_entries_);
  Register(
      "LayerPopup", layer_popup, [this] { LayerPopupPopup(); }, "LayerPopupPopup");
  RegisterLayerMenu("pp", popup_entries_);

  Register("mnView", view_menu);
  Register(
      "N1002", actual_size_item, [this] { ActualSizeClick(document_); }, "N1002Click");
  Register(
      "N35", fit_item, [this] { FitToWindowClick(document_); }, "N35Click");
  Register(
      "N34", full_screen_item, [this] { N34Click(); }, "N34Click");
  Register("mnEditorBackground", background_menu);
  Register(
      "N102", choose_color_item, [this] { N102Click(); }, "N102Click");
  Register(
      "N103", chess_item, [this] { N103Click(); }, "N103Click");
  Register("btnPreview", preview_button, [this] { N34Click(); });
  Register("btnActualSize", actual_size_button, [this] { ActualSizeClick(document_); });
  Register("btnFitToWindow", fit_button, [this] { FitToWindowClick(document_); });
}

void TMainForm::RegisterLayerMenu(const std::string& prefix, LayerMenuEntries& e) {
  const auto reorder = [this](ReorderMove move) {
    return [this, move] { ReorderSelectedLayer(document_, move); };
  };
  Register(prefix + "BringToFront", e.bring_to_front, reorder(ReorderMove::kBringToFront),
           "mnReorder");
  Register(prefix + "SendToBack", e.send_to_back, reorder(ReorderMove::kSendToBack), "mnReorder");
  Register(prefix + "LevelUp", e.level_up, reorder(ReorderMove::kOneLevelUp), "mnReorder");
  Register(prefix + "LevelDown", e.level_down, reorder(ReorderMove::kOneLevelDown), "mnReorder");
  Register(
      prefix + "Clone", e.clone, [this] { CloneSelectedLayer(document_); }, "N88Click");
  Register(
      prefix + "Delete", e.remove, [this] { mnDeleteClick(); }, "mnDeleteClick");
}

void TMainForm::RegisterPanels() {
  LayerPanel& p = document_.layer_panel;
  Register("SidePanel", side_panel);
  Register("pnlBitmapLayer", p.pnl_bitmap_layer);
  Register(
      "LayerOpacity", p.layer_opacity, [this] { LayerOpacityChange(document_); },
      "LayerOpacityChange");
  Register(
      "LayerInterpolate", p.layer_interpolate, [this] { LayerInterpolateClick(document_); },
      "LayerInterpolateClick");
  Register("Cropped", p.cropped, [this] { CroppedClick(document_); });
  Register("Propos", p.propos, [this] { CroppedClick(document_); });
  Register(
      "LayerResetScale", p.layer_reset_scale, [this] { LayerResetScaleClick(document_); },
      "LayerResetScaleClick");
  Register(
      "LayerRescale", p.layer_rescale, [this] { LayerRescaleClick(document_); },
      "LayerRescaleClick");
  Register("Crops", p.crops);
  ZoomBox& z = document_.zoom_box;
  Register(
      "ScaleCombo", z.scale_combo, [this] { ScaleComboChange(document_); }, "ScaleComboChange");
  Register(
      "ImageInterpolate", z.image_interpolate, [this] { ImageInterpolateClick(document_); },
      "ImageInterpolateClick");
}

EditorBackground TMainForm::Background() const {
  return {chess_item.checked, FromWinColor(buf_color)};
}

// All arguments joined by single spaces name one file, so that a path with
// spaces survives the shell's splitting. The picture is kept as the baseline
// here too, so that "Restore" never puts an empty picture over it.
void TMainForm::FormShow() {
  if (command_line.empty()) return;
  std::string name = command_line.front();
  for (std::size_t i = 1; i < command_line.size(); ++i) name += " " + command_line[i];
  open_file_name = name;
  LoadPictureFile(name);
  history_.TakeBaseline();
}

void TMainForm::mnFileOpenClick() {
  FileDialogRequest request;
  request.title = "Open";
  request.filter =
      "All supported formats|*.kvr;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*png|GIF Image "
      "(*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons "
      "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf|Tessaly "
      "(*.kvr)|*.kvr|PNG Image|*.png";
  const std::optional<FileChoice> choice = services().ChooseOpenFile(request);
  if (!choice || choice->path.empty()) return;
  LoadPictureFile(choice->path);
  open_file_name = choice->path;
  history_.TakeBaseline();
  history_.Commit();
  FitToWindow(document_);
  document_.modified = false;
}

bool TMainForm::KeyDown(const std::string& keys) {
  if (keys == "Del" || keys == "Delete") {
    mnDeleteClick();
    return true;
  }
  return false;
}

// The file is read before the old document goes, so a picture that cannot
// be read leaves the document as it was.
void TMainForm::LoadPictureFile(const std::string& path) {
  Bitmap32 picture = LoadFromFile(path);
  document_.ResetDocument();
  document_.ReplaceMainPicture(std::move(picture));
}

void TMainForm::ImgViewChange() {
  document_.modified = true;
  undo_item.enabled = history_.CanUndo();
  redo_item.enabled = history_.CanRedo();
  const Bitmap32& picture = document_.MainPicture();
  if (!picture.Empty()) mnArrangeClick();
  status_panels[1] = std::to_string(picture.Width()) + "x" + std::to_string(picture.Height());
  side_panel.visible = false;
}

// The effect pickers go back to their first entries, which loads the color
// category's catalog.
void TMainForm::FormActivate() { effects_panel_.FormActivate(); }

void TMainForm::N16Click() {
  undo_item.enabled = history_.CanUndo();
  redo_item.enabled = history_.CanRedo();
}

void TMainForm::SetLayerMenuState(LayerMenuEntries& e, bool others_enabled) {
  const bool picture = document_.SelectedBitmapLayer() != nullptr;
  for (MenuItem* item : {&e.bring_to_front, &e.send_to_back, &e.level_up, &e.level_down})
    item->enabled = picture;
  e.clone.enabled = e.remove.enabled = others_enabled;
}

void TMainForm::mnArrangeClick() {
  SetLayerMenuState(arrange_entries_, document_.Selected() != nullptr);
}

void TMainForm::LayerPopupPopup() { SetLayerMenuState(popup_entries_, true); }

void TMainForm::mnDeleteClick() { DeleteSelectedLayer(document_); }

void TMainForm::LbButton5Click() {
  history_.RestoreBaseline();
  FitToWindow(document_);
}

// The preview's copy of the document lives only while it shows.
void TMainForm::N34Click() {
  full_preview_.picture = RenderComposite(document_);
  full_preview_.picture.stretch_filter = StretchFilter::sfLinear;
  services().ShowModal(full_preview_);
  full_preview_.picture = Bitmap32();
  document_.Invalidate();
}

void TMainForm::N102Click() {
  if (const std::optional<WinColor> color = services().ChooseColor(buf_color)) {
    buf_color = *color;
    chess_item.checked = false;
    document_.Invalidate();
  }
}

void TMainForm::N103Click() {
  chess_item.checked = !chess_item.checked;
  document_.Invalidate();
}

}  // namespace lumetta
