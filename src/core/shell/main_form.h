#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/adjust/balance_form.h"
#include "core/adjust/brightness_form.h"
#include "core/composition/background_panel.h"
#include "core/composition/new_project_form.h"
#include "core/decoration/decoration_panel.h"
#include "core/decoration/maski_form.h"
#include "core/decoration/nadsha_form.h"
#include "core/decoration/raiser_form.h"
#include "core/decoration/sbor_form.h"
#include "core/decoration/stc_form.h"
#include "core/decoration/svch_form.h"
#include "core/document/document.h"
#include "core/document/full_preview_form.h"
#include "core/document/view_mouse.h"
#include "core/document/view_paint.h"
#include "core/effects/effects_panel.h"
#include "core/forms/form.h"
#include "core/forms/menu_table.h"
#include "core/geometry/crop_canvas_form.h"
#include "core/geometry/crop_layer_form.h"
#include "core/geometry/resize_form.h"
#include "core/geometry/rotate_form.h"
#include "core/history/history.h"
#include "core/print/print_preview_form.h"
#include "core/shell/about_box_form.h"
#include "core/shell/autosave.h"
#include "core/shell/composition_panel.h"
#include "core/shell/compress_dialog.h"
#include "core/shell/document_effect_host.h"
#include "core/shell/gif_type_dialog.h"
#include "core/shell/recent_files.h"
#include "core/shell/settings_files.h"
#include "core/shell/start_panel.h"
#include "core/shell/web_addresses.h"
#include "core/shell/webp_options_dialog.h"
#include "core/text/texter_form.h"

namespace lumetta {

struct PictureFormat;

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
  // What a script's frame drag moves: the layer crop dialog's own frame while
  // it shows, else the main view's.
  ViewMouse& DragTarget() {
    if (print_preview_.IsShowing()) return print_preview_.PreviewMouse();
    return crop_la_.IsShowing() ? crop_la_.CroposMouse() : view_mouse_;
  }
  // The window whose frame that is.
  Form& DragForm() {
    if (print_preview_.IsShowing()) return print_preview_;
    return crop_la_.IsShowing() ? static_cast<Form&>(crop_la_) : *this;
  }
  Document& DragDocument() {
    if (print_preview_.IsShowing()) return print_preview_.PreviewDocument();
    return crop_la_.IsShowing() ? crop_la_.CroposDocument() : document_;
  }
  FullPreviewForm& full_preview() { return full_preview_; }

  // `DocumentModified`.
  bool DocumentModified() const { return document_.modified; }
  // What the window's title names: the document's file name without its
  // folder, "Новый проект" for a picture with no file yet, nothing while
  // the window is empty. The model's `caption` stays the program's name.
  std::string TitleName() const;
  // What a picture made by File, New is called until it is saved.
  static constexpr const char* kNewCanvasName = "Новый проект";
  // What the view paints around and under the picture.
  EditorBackground Background() const;

  // The program's command line; FormShow opens it.
  std::vector<std::string> command_line;
  // The open dialog's file name: the document's current file name.
  std::string open_file_name;
  // The save dialog's file name, as typed, and its filter index (the format
  // table's `save_index`: 1 BMP, 2 JPEG, 3 GIF, 4 PNG, 5 TIFF...).
  std::string save_file_name;
  int save_filter_index = 1;

  // Opens the picture file `path`, in `format` (picture_formats.h), as the
  // document.
  void LoadPictureFile(const std::string& path, const PictureFormat* format);
  // Opens `open_file_name` by its extension, then lists it and shows it.
  void OpenDocumentFile();
  // File, Open: asks for a file and opens it.
  void mnFileOpenClick();
  // File, New and the start panel's "Новый проект": a blank picture of the
  // size the new-project dialog gives.
  void mnFileNewClick();
  // The document becomes one picture of `width` x `height` in `color`.
  void NewCanvas(int width, int height, Color32 color);
  // A picture or project file dropped on the window.
  void OpenDroppedFile(const std::string& path);
  // "Save", "Save As..." and the "Fast Convert To.." entries (by the save
  // dialog's filter index).
  // Save and Save As return whether a file was written.
  bool Save1Click();
  bool N3Click();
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
  void ShowWebEntries();
  // File, "Exit".
  void N5Click();
  // Help, "About the program".
  void N30Click() { services().ShowModal(about_box_); }
  // Edit: "Undo" and "Redo".
  void N17Click() { history_.Undo(); }
  void N18Click() { history_.Redo(); }
  // Whether the command may go on: asks to save a modified document.
  bool AskSaveChanges();
  // The recovery of unsaved work, kept while the document is modified.
  Autosave& autosave() { return autosave_; }
  // `Timer1Timer`: the deferred start-up step.
  void Timer1Timer();
  // A key the menus do not take ("Del", "Escape"); returns whether it acted.
  bool KeyDown(const std::string& keys);
  // Held down (the "Compare" button or the backslash key), the view shows
  // the picture as it was before the preview the tabs show; let go, the
  // preview again. Only the view changes; nothing happens without a preview.
  void SetComparing(bool on);
  // `Compare`'s handler: down or up as the button's state says.
  void CompareChange() { SetComparing(compare_button.checked); }

  // The view's change notification.
  void ImgViewChange();
  // The window became the active one: at start and after every dialog.
  void FormActivate() override;
  // Menu state handlers: File, Edit, Image, "Выделение" and the layer
  // context menu.
  void mnFileClick();
  void N16Click();
  void N8Click();
  void mnArrangeClick();
  void LayerPopupPopup();
  // Layer menu: "Рельефный контур" (with a layer selected) and "Снять маску".
  void N7Click();
  void N109Click();
  // "Маска слоя" and the layer panel's "Маска": the layer-mask dialog.
  void N69Click() { services().ShowModal(maski_); }
  // "Прозрачный цвет": the transparent-color tool, until a click or "Закрыть".
  void N23Click() {
    if (document_.SelectedBitmapLayer()) services().ShowModeless(stc_);
  }
  // "Добавить тень": the shadow dialog; the layer panel's "Свечение": the glow.
  void N135Click() {
    if (document_.SelectedBitmapLayer()) services().ShowModal(nadsha_);
  }
  void GlowClick() {
    if (document_.SelectedBitmapLayer()) services().ShowModal(svch_);
  }
  // "Добавить границы": the borders dialog.
  void N107Click() {
    if (document_.SelectedBitmapLayer()) services().ShowModal(sbor_);
  }
  // "Удалить" in both layer menus and the Delete key.
  void mnDeleteClick();
  // Whether a right click on the view opens `LayerPopup`.
  bool ImgViewContextPopup() const { return document_.Selected() != nullptr; }

  // "Restore" and "Cancel All Effects (Restore)".
  void LbButton5Click();
  // "Full Screen Preview".
  void N34Click();
  // "Фон редактора": "Выбрать цвет" and "Шашкой".
  void N102Click();
  void N103Click();
  // The layer menus' turns and flips: "На 90° вправо", "На 90° влево",
  // "По горизонтали" (upside down), "По вертикали (зеркальное)" (mirror).
  void N901Click();
  void N902Click();
  void N24Click();
  void N53Click();
  // "Произвольный угол": the rotation dialog.
  void N13Click();
  // "Обрезать слой": the layer crop dialog.
  void N54Click();
  // Image: "Crop" starts the crop rectangle; `Button1Click` crops to it.
  void N114Click();
  void Button1Click();
  // Image: "Add Text": the text tool, over the picture as it is now.
  void N33Click();
  // File: "Print" shows the document's composite on a page; "Print Setup"
  // is the system's printer setup dialog.
  void N70Click();
  void N62Click();
  // Image: "Resize", "Brightness / Contrast", "Color Balance".
  void N37Click();
  void N38Click();
  void N39Click();

  // `StatusBar1`: panel 0 the document's file name, panel 1 its size.
  std::array<std::string, 2> status_panels{"In order to zoom the image use mouse wheel",
                                           "In order to apply effect double click on it thumbnail"};
  Panel side_panel;
  // The side panel's side and the window's placement, from "CForm.atp"; the
  // view keeps `placement` up to date before the window closes.
  bool side_panel_left = false;
  FormPlacement placement;
  // Set by the window: brings `placement` and the side up to date with the
  // window as it is now, whichever way it is being closed.
  std::function<void(FormPlacement& placement)> read_placement;
  RecentFiles& recent_files() { return recent_; }
  StartPanel start_panel;
  Panel pnl_image{"pnlImage"};
  // The hidden file lists of the deferred step: "Decor" and "Captions".
  std::vector<std::string> decor_files;
  std::vector<std::string> template_files;
  // Every dialog the main window owns, created with it and kept for the
  // whole run: the list scripts and views reach them through.
  std::vector<Form*> Dialogs() {
    return {&full_preview_, &compress_,    &gif_type_,  &about_box_,   &raiser_,        &maski_,
            &nadsha_,       &svch_,        &stc_,       &rasm_,        &brid_,          &gamma_,
            &povor_,        &crop_canvas_, &crop_la_,   &texter_,      &print_preview_, &backg_,
            &sbor_,         &album_,       &templates_, &webp_options_};
  }
  TCompress& compress_dialog() { return compress_; }
  TGifType& gif_type_dialog() { return gif_type_; }
  TWebpOptions& webp_options_dialog() { return webp_options_; }
  TRaiser& raiser_dialog() { return raiser_; }
  const SettingsStore& settings() const { return settings_; }
  // The color dialog `BufColor`: the editor background when not chess.
  WinColor buf_color = 0x00808080u;
  // The shared color dialog `AllColor`: the color it opens on.
  WinColor all_color = kSepiaColor;
  // The "Effects" tab.
  EffectsPanel& effects_panel() { return effects_panel_; }
  // The "Decoration" tab.
  DecorationPanel& decoration_panel() { return decoration_panel_; }
  // The background choice of the "Composition" tab.
  BackgroundPanel& background_panel() { return background_panel_; }
  // The perspective templates of the "Composition" tab.
  CompositionPanel& composition_panel() { return composition_panel_; }

  // A menu entry by its registered name ("N17", "mnFileOpen", "ppN901").
  MenuItem& Menu(std::string_view name) const;

  // The top bar `Panel9`'s buttons.
  Button open_button{"Open"};                // `btnOpen`: File, Open
  Button restore_button{"Restore"};          // `LbButton5`: back to the opened picture
  Button preview_button{"Preview"};          // `btnPreview`: full-screen preview
  Button save_button{"Save"};                // `btnSave`: Save As
  Button print_button{"Print"};              // `btnPrint`: File, Print
  Button site_button{"Site"};                // `btnSite`: the product's web page
  Button actual_size_button{"Actual Size"};  // `btnActualSize`: zoom 100%
  Button fit_button{"Fit To Window"};        // `btnFitToWindow`: the whole picture in view
  // `Compare`, beside each tab's preview buttons: on while held down.
  CheckBox compare_button{"Compare"};

  static constexpr int kTimer1Interval = 100;

 protected:
  void FormShow() override;
  bool FormCloseQuery(ModalResult result) override;
  void FormClose(ModalResult result) override;

 private:
  // Start-up step 1.
  void FormCreate();
  // Every menu entry, from the menu table, and the top bar's buttons.
  void BuildMenus();
  void RegisterButtons();
  void RegisterStartPanel();
  // The extension dispatch of opening, and what follows a successful one.
  void OpenByExtension(const std::string& path);
  void ShowOpenedFile(const std::string& path);
  // The recent list's open: the file, then the list's own resets.
  void OpenRecentDocument(const std::string& path);
  // The end of Open once a file is chosen: read it, name the document after
  // it, fit it, and leave it unmodified.
  void OpenChosenFile(const std::string& path);
  // Fits a picture larger than the view, less a margin, into it.
  void FitIfLargerThanView();
  // Writes the flattened document in `format`; false when the options
  // dialog was closed without saving.
  bool ExportComposite(const Bitmap32& composite, const std::string& name,
                       const PictureFormat& format);
  // Makes `picture` the whole document and its baseline, all or nothing.
  void ReplaceDocumentPicture(Bitmap32 picture);
  // Prepares Save As for a document whose own format Save cannot write.
  void OfferSaveAs(const std::string& target);
  void SaveRecentList();
  // The document's work is in its file (saved or opened): "modified" goes,
  // and with it the recovery.
  void MarkUnmodified();
  // The file name the document would be saved back to; empty when none.
  std::string DocumentName() const;
  // What the recovery keeps: nothing without unsaved work.
  std::optional<RecoverySnapshot> RecoverySnapshotNow() const;
  // At start: offers each recovery a crashed editor left, newest first, until
  // one is restored; returns whether one was.
  bool OfferRecovery();
  // The recovered work as a modified document under its old name, which Save
  // never writes over without asking (it goes through Save As).
  void RestoreRecovery(const OrphanRecovery& orphan);
  void RegisterPanels();
  // In layer menu `menu`, picture-layer entries need a picture layer; clone,
  // remove mask and delete take `others_enabled`.
  void SetLayerMenuState(const std::string& menu, bool others_enabled);
  // Shows a tone dialog over the effect target, recorded for Undo.
  void ShowAdjustment(Form& dialog);

  std::string data_folder_;
  SettingsStore settings_;
  // How "View.atp" spelled the background color.
  std::string buf_color_spelling_;
  // The pages of the file opened last (a TIFF may hold several; the first
  // is read), which the status bar mentions.
  int opened_pages_ = 1;
  Document document_;
  History history_{document_};
  ViewMouse view_mouse_{document_};
  FullPreviewForm full_preview_;
  DocumentEffectHost effect_host_;
  EffectsPanel effects_panel_;
  TBackg backg_{services(), document_, data_folder_};
  DecorationPanel decoration_panel_;
  TRaiser raiser_;
  TMaski maski_{services(), document_, history_, data_folder_};
  TNadSha nadsha_{services(), document_, history_};
  TSVCH svch_{services(), document_, history_, data_folder_};
  TSTC stc_{services(), document_, history_, view_mouse_};
  RecentFiles recent_;
  TCompress compress_;
  TGifType gif_type_;
  TWebpOptions webp_options_{services()};
  TAboutBox about_box_{services(), BuiltWebAddresses().support_mail};
  TRasm rasm_{services(), document_, history_};
  TBrid brid_{services(), document_, history_};
  TGamma gamma_{services(), document_, history_};
  TPovor povor_{services(), document_, history_};
  TCropCanvas crop_canvas_{services(), document_, history_, [this] { Button1Click(); }};
  TCropLa crop_la_{services(), document_, history_};
  TTexter texter_{services(), document_, history_};
  PrinterSettings printer_settings_;
  TPrintPreview print_preview_{services(), printer_settings_};
  TSbor sbor_{services(), document_, history_, data_folder_};
  TAlbum album_{services(), document_, data_folder_};
  TTemplates templates_{services()};
  BackgroundPanel background_panel_{*this, effect_host_, album_};
  CompositionPanel composition_panel_{
      *this,
      {document_, history_, effect_host_, background_panel_, album_, decoration_panel_, svch_}};
  MenuEntries menus_;
  // Last, so that it ends first: its writer never outlives the document.
  Autosave autosave_{services(), UserStateFolder(), [this] { return RecoverySnapshotNow(); }};
};

}  // namespace lumetta
