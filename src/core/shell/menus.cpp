#include "core/document/layer_commands.h"
#include "core/document/zoom.h"
#include "core/shell/main_form.h"

// The main menu's tree, in the window's order, and the registration of every
// entry and top-bar button with its handler.

namespace lumetta {
namespace {

void AddAll(MenuItem& menu, std::initializer_list<MenuItem*> items) {
  for (MenuItem* item : items) menu.Add(*item);
}

void Hide(std::initializer_list<MenuItem*> items) {
  for (MenuItem* item : items) item->visible = false;
}

}  // namespace

void TMainForm::BuildMenus() {
  main_menu.Add(file_menu);
  AddAll(file_menu, {&generator_item, &open_item, &save_item, &save_as_item, &recent_.N14,
                     &convert_menu, &print_setup_item, &print_item, &exit_item});
  for (MenuItem& item : convert_items) convert_menu.Add(item);
  save_item.enabled = save_as_item.enabled = false;

  main_menu.Add(edit_menu);
  AddAll(edit_menu, {&undo_item, &redo_item, &cut_item, &copy_item, &paste_item, &select_item,
                     &select_all_item, &restore_item});
  undo_item.enabled = redo_item.enabled = false;

  main_menu.Add(image_menu);
  AddAll(image_menu,
         {&add_text_item, &brightness_item, &color_balance_item, &add_photo_item, &resize_item,
          &crop_item, &add_frame_item, &button_effect_item, &borders_item});

  main_menu.Add(backdrop_menu);
  main_menu.Add(processing_menu);
  AddAll(processing_menu, {&flatten_item, &to_layer_item});

  for (auto [menu, entries] :
       {std::pair{&arrange_menu, &arrange_entries_}, std::pair{&layer_popup, &popup_entries_}}) {
    AddAll(*menu, {&entries->bring_to_front, &entries->send_to_back, &entries->level_up,
                   &entries->level_down, &entries->clone, &entries->remove});
  }
  main_menu.Add(arrange_menu);
  arrange_entries_.clone.shortcut = "Ctrl+D";
  arrange_entries_.remove.shortcut = "Del";

  main_menu.Add(view_menu);
  AddAll(view_menu, {&actual_size_item, &fit_item, &full_screen_item, &background_menu});
  AddAll(background_menu, {&choose_color_item, &chess_item});

  main_menu.Add(help_menu);
  AddAll(help_menu,
         {&help_item, &web_item, &samples_item, &tutorial_item, &support_item, &about_item});

  Hide({&generator_item, &undo_item, &redo_item, &select_item, &select_all_item, &add_photo_item,
        &add_frame_item, &button_effect_item, &borders_item, &backdrop_menu, &processing_menu,
        &arrange_menu, &background_menu, &tutorial_item});
  // Their commands belong to parts of the program still to come: they show,
  // with their shortcuts, and stay disabled.
  not_built_ = {&generator_item,     &print_setup_item, &print_item,      &select_item,
                &select_all_item,    &add_text_item,    &brightness_item, &color_balance_item,
                &add_photo_item,     &resize_item,      &crop_item,       &add_frame_item,
                &button_effect_item, &borders_item,     &about_item};
  for (MenuItem* item : not_built_) item->enabled = false;
  print_button.enabled = false;
  restore_button.hint = "Cancel all effects";
}

void TMainForm::RegisterMenus() {
  Register("MainMenu1", main_menu);
  RegisterFileMenu();
  RegisterEditAndImageMenus();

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
  RegisterHelpMenu();

  Register(
      "btnOpen", open_button, [this] { mnFileOpenClick(); }, "");
  Register(
      "LbButton5", restore_button, [this] { LbButton5Click(); }, "LbButton5Click");
  Register("btnPreview", preview_button, [this] { N34Click(); });
  Register("btnSave", save_button, [this] { N3Click(); });
  Register("btnPrint", print_button);
  Register("btnSite", site_button, [this] { N28Click(); });
  Register("btnActualSize", actual_size_button, [this] { ActualSizeClick(document_); });
  Register("btnFitToWindow", fit_button, [this] { FitToWindowClick(document_); });
}

void TMainForm::RegisterFileMenu() {
  Register(
      "mnFile", file_menu, [this] { mnFileClick(); }, "mnFileClick");
  Register("N93", generator_item);
  Register(
      "mnFileOpen", open_item, [this] { mnFileOpenClick(); }, "mnFileOpenClick");
  Register(
      "Save1", save_item, [this] { Save1Click(); }, "Save1Click");
  Register(
      "N3", save_as_item, [this] { N3Click(); }, "N3Click");
  recent_.Register(*this);
  Register("N4", convert_menu);
  const char* names[] = {"BMP1", "JPEG1", "GIF1", "PNG1", "TIFF1"};
  for (int i = 0; i < 5; ++i)
    Register(
        names[i], convert_items[i], [this, i] { BMP1Click(i + 1); }, "BMP1Click");
  Register("N2", print_setup_item);
  Register("Print1", print_item);
  Register(
      "N5", exit_item, [this] { N5Click(); }, "N5Click");
}

void TMainForm::RegisterEditAndImageMenus() {
  Register(
      "N16", edit_menu, [this] { N16Click(); }, "N16Click");
  Register(
      "N17", undo_item, [this] { history_.Undo(); }, "N17Click");
  Register(
      "N18", redo_item, [this] { history_.Redo(); }, "N18Click");
  Register(
      "N20", cut_item, [this] { N20Click(); }, "N20Click");
  Register(
      "N21", copy_item, [this] { N21Click(); }, "N21Click");
  Register(
      "N47", paste_item, [this] { N47Click(); }, "N47Click");
  Register("N22", select_item);
  Register("N23", select_all_item);
  Register(
      "N137", restore_item, [this] { LbButton5Click(); }, "N137Click");

  Register(
      "N8", image_menu, [this] { N8Click(); }, "N8Click");
  Register("N9", add_text_item);
  Register("N10", brightness_item);
  Register("N11", color_balance_item);
  Register("N12", add_photo_item);
  Register("N13", resize_item);
  Register("N19", crop_item);
  Register("N24", add_frame_item);
  Register("N25", button_effect_item);
  Register("N27", borders_item);
  Register("mnBackdrop", backdrop_menu);
}

void TMainForm::RegisterHelpMenu() {
  Register("mnHelp", help_menu);
  Register(
      "N26", help_item, [this] { N26Click(); }, "N26Click");
  Register(
      "N28", web_item, [this] { N28Click(); }, "N28Click");
  Register(
      "N42", samples_item, [this] { N42Click(); }, "N42Click");
  Register(
      "online1", tutorial_item, [this] { online1Click(); }, "online1Click");
  Register(
      "N97", support_item, [this] { N97Click(); }, "N97Click");
  Register("N30", about_item);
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

void TMainForm::RegisterStartPanel() {
  Register("Start", start_panel.start);
  Register("pnlImage", pnl_image);
  Register("StartCollage", start_panel.create_collage);
  Register("StartNewProject", start_panel.new_project);
  Register("StartOpenProject", start_panel.open_project);
  Register("StartOtherDocument", start_panel.other_document, [this] { mnFileOpenClick(); });
}

// Menu state handlers: they run when their menu opens and before any of its
// entries acts, also through a shortcut.

void TMainForm::mnFileClick() { save_item.enabled = save_as_item.enabled = !MainPicture().Empty(); }

void TMainForm::N16Click() {
  undo_item.enabled = history_.CanUndo();
  redo_item.enabled = history_.CanRedo();
  paste_item.enabled = services().ClipboardBitmap().has_value();
}

void TMainForm::N8Click() {
  const bool has_picture = !MainPicture().Empty();
  for (MenuItem* item : image_menu.Items()) item->enabled = has_picture;
  if (document_.Selected()) {
    const bool picture_layer = document_.SelectedBitmapLayer() != nullptr;
    brightness_item.enabled = color_balance_item.enabled = picture_layer;
  }
  for (MenuItem* item : not_built_) item->enabled = false;
}

}  // namespace lumetta
