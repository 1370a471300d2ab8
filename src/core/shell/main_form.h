#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/document/document.h"
#include "core/document/full_preview_form.h"
#include "core/document/view_mouse.h"
#include "core/document/view_paint.h"
#include "core/effects/effects_panel.h"
#include "core/forms/form.h"
#include "core/history/history.h"
#include "core/shell/document_effect_host.h"

namespace lumetta {

// The main window's model: the whole application. It owns the document and
// every piece of state the commands share, for the whole run. The logic
// lives in the document and history classes; this form wires them to its
// controls and menus.
class TMainForm : public Form {
 public:
  TMainForm(Services& services, std::string data_folder);

  const std::string& DataFolder() const { return data_folder_; }
  Bitmap32& MainPicture() { return document_.MainPicture(); }
  const Bitmap32& MainPicture() const { return document_.MainPicture(); }
  Document& document() { return document_; }
  const Document& document() const { return document_; }
  History& history() { return history_; }
  const History& history() const { return history_; }
  ViewMouse& view_mouse() { return view_mouse_; }
  FullPreviewForm& full_preview() { return full_preview_; }

  // `DocumentModified`.
  bool DocumentModified() const { return document_.modified; }
  // What the view paints around and under the picture.
  EditorBackground Background() const;

  // The program's command line; FormShow opens it.
  std::vector<std::string> command_line;
  // The open dialog's file name: the document's current file name.
  std::string open_file_name;
  // The save dialog's file name.
  std::string save_file_name;

  // Opens the picture file `path` as the document.
  void LoadPictureFile(const std::string& path);
  // File, Open: asks for a file and opens it.
  void mnFileOpenClick();
  // A key the menus do not take ("Del", "Escape"); returns whether it acted.
  bool KeyDown(const std::string& keys);

  // The view's change notification.
  void ImgViewChange();
  // The window became the active one: at start and after every dialog.
  void FormActivate();
  // Menu state handlers: Edit, "Выделение" and the layer context menu.
  void N16Click();
  void mnArrangeClick();
  void LayerPopupPopup();
  // Whether a right click on the view opens `LayerPopup`.
  bool ImgViewContextPopup() const { return document_.Selected() != nullptr; }

  // "Restore" and "Cancel All Effects (Restore)".
  void LbButton5Click();
  // "Full Screen Preview".
  void N34Click();
  // "Фон редактора": "Выбрать цвет" and "Шашкой".
  void N102Click();
  void N103Click();

  // `StatusBar1`: panel 0 the document's file name, panel 1 its size.
  std::array<std::string, 2> status_panels{"In order to zoom the image use mouse wheel",
                                           "In order to apply effect double click on it thumbnail"};
  Panel side_panel;
  // The color dialog `BufColor`: the editor background when not chess.
  WinColor buf_color = 0x00808080u;
  // The shared color dialog `AllColor`: the color it opens on.
  WinColor all_color = kSepiaColor;
  // The "Effects" tab.
  EffectsPanel& effects_panel() { return effects_panel_; }

  MenuItem main_menu;
  MenuItem edit_menu{"Edit"};
  MenuItem undo_item{"Undo", "Ctrl+Z"};
  MenuItem redo_item{"Redo", "Ctrl+Y"};
  MenuItem restore_item{"Cancel All Effects (Restore)"};
  MenuItem processing_menu{"Обработка"};
  MenuItem flatten_item{"Склеить все слои"};
  MenuItem to_layer_item{"Перевести в слой"};
  MenuItem arrange_menu{"Выделение"};
  MenuItem view_menu{"View"};
  MenuItem actual_size_item{"Actual Size", "Ctrl+A"};
  MenuItem fit_item{"Fit To Window", "Ctrl+F"};
  MenuItem full_screen_item{"Full Screen Preview"};
  MenuItem background_menu{"Фон редактора"};
  MenuItem choose_color_item{"Выбрать цвет"};
  MenuItem chess_item{"Шашкой"};
  MenuItem layer_popup{"LayerPopup"};
  Button restore_button{"Restore"};
  Button preview_button{"Preview"};
  Button actual_size_button{"Actual Size"};
  Button fit_button{"Fit To Window"};

 protected:
  void FormShow() override;

 private:
  // The order, clone and delete entries, as both layer menus hold them.
  struct LayerMenuEntries {
    MenuItem bring_to_front{"Поместить вперёд"};
    MenuItem send_to_back{"Поместить назад"};
    MenuItem level_up{"Вверх на один уровень"};
    MenuItem level_down{"Вниз на один уровень"};
    MenuItem clone{"Клонировать"};
    MenuItem remove{"Удалить"};
  };

  void BuildMenus();
  void RegisterMenus();
  void RegisterLayerMenu(const std::string& prefix, LayerMenuEntries& entries);
  void RegisterPanels();
  // Picture-layer entries need a picture layer; the others any layer.
  void SetLayerMenuState(LayerMenuEntries& entries, bool others_enabled);
  void mnDeleteClick();

  std::string data_folder_;
  Document document_;
  History history_{document_};
  ViewMouse view_mouse_{document_};
  FullPreviewForm full_preview_;
  DocumentEffectHost effect_host_;
  EffectsPanel effects_panel_;
  LayerMenuEntries arrange_entries_;
  LayerMenuEntries popup_entries_;
};

}  // namespace lumetta
