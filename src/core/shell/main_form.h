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
#include "core/shell/compress_dialog.h"
#include "core/shell/document_effect_host.h"
#include "core/shell/gif_type_dialog.h"
#include "core/shell/recent_files.h"
#include "core/shell/settings_files.h"
#include "core/shell/start_panel.h"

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
  // The save dialog's file name, as typed, and its filter index (1 BMP,
  // 2 JPEG, 3 GIF, 4 PNG, 5 TIFF).
  std::string save_file_name;
  int save_filter_index = 1;

  // Opens the picture file `path` as the document.
  void LoadPictureFile(const std::string& path);
  // Opens `open_file_name` by its extension, then lists it and shows it.
  void OpenDocumentFile();
  // File, Open: asks for a file and opens it.
  void mnFileOpenClick();
  // "Save", "Save As..." and the "Fast Convert To.." entries (1 to 5).
  void Save1Click();
  void N3Click();
  void BMP1Click(int filter_index);
  // Edit: "Cut", "Copy", "Paste".
  void N20Click();
  void N21Click();
  void N47Click();
  // Help entries and the top bar's "Site".
  void N26Click();
  void N28Click();
  void N42Click();
  void online1Click();
  void N97Click();
  // File, "Exit".
  void N5Click();
  // Whether the command may go on: asks to save a modified document.
  bool AskSaveChanges();
  // `Timer1Timer`: the deferred start-up step.
  void Timer1Timer();
  // A key the menus do not take ("Del", "Escape"); returns whether it acted.
  bool KeyDown(const std::string& keys);

  // The view's change notification.
  void ImgViewChange();
  // The window became the active one: at start and after every dialog.
  void FormActivate();
  // Menu state handlers: File, Edit, Image, "Выделение" and the layer
  // context menu.
  void mnFileClick();
  void N16Click();
  void N8Click();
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
  // The side panel's side and the window's placement, from "CForm.atp"; the
  // view keeps `placement` up to date before the window closes.
  bool side_panel_left = false;
  FormPlacement placement;
  RecentFiles& recent_files() { return recent_; }
  StartPanel start_panel;
  Panel pnl_image{"pnlImage"};
  // The hidden file lists of the deferred step: "Decor" and "Captions".
  std::vector<std::string> decor_files;
  std::vector<std::string> template_files;
  TCompress& compress_dialog() { return compress_; }
  TGifType& gif_type_dialog() { return gif_type_; }
  const SettingsStore& settings() const { return settings_; }
  // The color dialog `BufColor`: the editor background when not chess.
  WinColor buf_color = 0x00808080u;
  // The shared color dialog `AllColor`: the color it opens on.
  WinColor all_color = kSepiaColor;
  // The "Effects" tab.
  EffectsPanel& effects_panel() { return effects_panel_; }

  MenuItem main_menu;
  MenuItem file_menu{"File"};
  MenuItem generator_item{"Генератор изображений"};
  MenuItem open_item{"Open", "Ctrl+O"};
  MenuItem save_item{"Save", "Ctrl+S"};
  MenuItem save_as_item{"Save As..."};
  MenuItem convert_menu{"Fast Convert To.."};
  std::array<MenuItem, 5> convert_items{MenuItem{"BMP"}, MenuItem{"JPEG"}, MenuItem{"GIF"},
                                        MenuItem{"PNG"}, MenuItem{"TIFF"}};
  MenuItem print_setup_item{"Print Setup"};
  MenuItem print_item{"Print", "Ctrl+P"};
  MenuItem exit_item{"Exit", "F10"};
  MenuItem edit_menu{"Edit"};
  MenuItem undo_item{"Undo", "Ctrl+Z"};
  MenuItem redo_item{"Redo", "Ctrl+Y"};
  MenuItem cut_item{"Cut", "Ctrl+X"};
  MenuItem copy_item{"Copy", "Ctrl+C"};
  MenuItem paste_item{"Paste"};
  MenuItem select_item{"Select"};
  MenuItem select_all_item{"Select All"};
  MenuItem restore_item{"Cancel All Effects (Restore)"};
  MenuItem image_menu{"Image"};
  MenuItem add_text_item{"Add Text"};
  MenuItem brightness_item{"Brightness / Contrast"};
  MenuItem color_balance_item{"Color Balance"};
  MenuItem add_photo_item{"Добавить фотографию"};
  MenuItem resize_item{"Resize"};
  MenuItem crop_item{"Crop"};
  MenuItem add_frame_item{"Добавить рамку"};
  MenuItem button_effect_item{"Эффект кнопки"};
  MenuItem borders_item{"Границы"};
  MenuItem backdrop_menu{"Фон"};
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
  MenuItem help_menu{"Help"};
  MenuItem help_item{"Help", "F1"};
  MenuItem web_item{"Lumetta On The Web"};
  MenuItem samples_item{"Effects Samples"};
  MenuItem tutorial_item{"Учебник в Интернет"};
  MenuItem support_item{"Technical Support"};
  MenuItem about_item{"About the program"};
  MenuItem layer_popup{"LayerPopup"};
  Button open_button{"Open"};
  Button restore_button{"Restore"};
  Button preview_button{"Preview"};
  Button save_button{"Save"};
  Button print_button{"Print"};
  Button site_button{"Site"};
  Button actual_size_button{"Actual Size"};
  Button fit_button{"Fit To Window"};

  // The product's pages and the support address.
  static constexpr const char* kWebPage = "https://lumetta.example.org/";
  static constexpr const char* kSamplesPage = "https://lumetta.example.org/samples/";
  static constexpr const char* kTutorialPage = "https://lumetta.example.org/tutorial/";
  static constexpr const char* kSupportMail = "mailto:support@lumetta.example.org";
  static constexpr int kTimer1Interval = 100;

 protected:
  void FormShow() override;
  bool FormCloseQuery(ModalResult result) override;
  void FormClose(ModalResult result) override;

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

  // Start-up step 1.
  void FormCreate();
  void BuildMenus();
  void RegisterMenus();
  void RegisterFileMenu();
  void RegisterEditAndImageMenus();
  void RegisterHelpMenu();
  void RegisterStartPanel();
  // The extension dispatch of opening, and what follows a successful one.
  void OpenByExtension(const std::string& path);
  void ShowOpenedFile(const std::string& path);
  // The recent list's open: the file, then the list's own resets.
  void OpenRecentDocument(const std::string& path);
  // Fits a picture larger than the view, less a margin, into it.
  void FitIfLargerThanView();
  // Writes the flattened document in the format of filter index `index`.
  void ExportComposite(const Bitmap32& composite, const std::string& name, int index);
  void SaveRecentList();
  void RegisterLayerMenu(const std::string& prefix, LayerMenuEntries& entries);
  void RegisterPanels();
  // Picture-layer entries need a picture layer; the others any layer.
  void SetLayerMenuState(LayerMenuEntries& entries, bool others_enabled);
  void mnDeleteClick();

  std::string data_folder_;
  SettingsStore settings_;
  Document document_;
  History history_{document_};
  ViewMouse view_mouse_{document_};
  FullPreviewForm full_preview_;
  DocumentEffectHost effect_host_;
  EffectsPanel effects_panel_;
  LayerMenuEntries arrange_entries_;
  LayerMenuEntries popup_entries_;
  RecentFiles recent_;
  TCompress compress_;
  TGifType gif_type_;
  // Entries whose commands this program does not have yet: shown disabled.
  std::vector<MenuItem*> not_built_;
};

}  // namespace lumetta
