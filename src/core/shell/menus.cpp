/*
 * Builds the main menu and the layer context menu from one row table and keeps the entries'
 * enabled states current. MenuTable assembles the rows. Helpers append the fast-convert entries
 * and one copy of the layer entries for each of the two menus. BuildMenus adopts the recent-files
 * submenu, builds the rows and sets the starting states. The open handlers of File, Edit, Image,
 * the hidden layer menu and the popup then recompute those states from the picture, the selection,
 * the history or the clipboard, reaching each entry by name through Menu.
 */
#include "core/document/layer_commands.h"
#include "core/document/zoom.h"
#include "core/io/picture_formats.h"
#include "core/shell/main_form.h"

// The main menu and the layer context menu: one table, in the window's
// order, from which every entry is made and registered with its handler.

namespace lumetta {
namespace {

using Row = MenuRow<TMainForm>;
// Wraps a TMainForm member as a row's handler under that member's name; it is undefined again
// after the table, so no code below uses it.
#define ON(method) LUMETTA_MENU_HANDLER(TMainForm, method)

// Fills the flag after the shortcut, which the shown rows set to true.
constexpr bool kHidden = false;

// The layer entries, as both the hidden "Выделение" menu (prefix "mn") and
// the layer context menu (prefix "pp") hold them.
void AddLayerRows(std::vector<Row>& rows, const std::string& prefix, const std::string& menu) {
  // Every reorder entry carries the handler name mnReorder but its own move; the move is a plain
  // function pointer, so only lambdas without captures fit it.
  const auto reorder = [&](const char* name, const char* caption, void (*move)(TMainForm&)) {
    rows.push_back({prefix + name, menu, caption, "", true, move, "mnReorder"});
  };
  reorder("BringToFront", "Поместить вперёд",
          [](TMainForm& f) { ReorderSelectedLayer(f.document(), ReorderMove::kBringToFront); });
  reorder("SendToBack", "Поместить назад",
          [](TMainForm& f) { ReorderSelectedLayer(f.document(), ReorderMove::kSendToBack); });
  reorder("LevelUp", "Вверх на один уровень",
          [](TMainForm& f) { ReorderSelectedLayer(f.document(), ReorderMove::kOneLevelUp); });
  reorder("LevelDown", "Вниз на один уровень",
          [](TMainForm& f) { ReorderSelectedLayer(f.document(), ReorderMove::kOneLevelDown); });
  // Submenu rows carry only name, parent and caption; their children name prefix + "Rotate" as
  // parent, so each menu gets its own copy of the submenu.
  rows.push_back({prefix + "Rotate", menu, "Повернуть"});
  rows.push_back({prefix + "N901", prefix + "Rotate", "На 90° вправо", "", true, ON(N901Click)});
  rows.push_back({prefix + "N902", prefix + "Rotate", "На 90° влево", "", true, ON(N902Click)});
  rows.push_back({prefix + "N13", prefix + "Rotate", "Произвольный угол", "", true, ON(N13Click)});
  rows.push_back({prefix + "Flip", menu, "Отразить"});
  rows.push_back({prefix + "N24", prefix + "Flip", "По горизонтали", "", true, ON(N24Click)});
  rows.push_back(
      {prefix + "N53", prefix + "Flip", "По вертикали (зеркальное)", "", true, ON(N53Click)});
  rows.push_back({prefix + "Borders", menu, "Границы и контур"});
  rows.push_back(
      {prefix + "N107", prefix + "Borders", "Добавить границы", "", true, ON(N107Click)});
  rows.push_back({prefix + "N7", prefix + "Borders", "Рельефный контур", "", true, ON(N7Click)});
  rows.push_back({prefix + "N23", menu, "Прозрачный цвет", "", true, ON(N23Click)});
  rows.push_back({prefix + "N69", menu, "Маска слоя", "", true, ON(N69Click)});
  rows.push_back({prefix + "N135", menu, "Добавить тень", "", true, ON(N135Click)});
  rows.push_back({prefix + "N54", menu, "Обрезать слой", "", true, ON(N54Click)});
  // Shortcuts go only on the main menu's copy, so Ctrl+D and Del are bound once and not again by
  // the popup's copy.
  const bool main_menu = prefix == "mn";
  rows.push_back({prefix + "Clone", menu, "Клонировать", main_menu ? "Ctrl+D" : "", true,
                  [](TMainForm& f) { CloneSelectedLayer(f.document()); }, "N88Click"});
  rows.push_back({prefix + "N109", menu, "Снять маску", "", true, ON(N109Click)});
  rows.push_back(
      {prefix + "Delete", menu, "Удалить", main_menu ? "Del" : "", true, ON(mnDeleteClick)});
}

// "Fast Convert To..": one entry for each format the table offers there, in
// the save dialog's order, each opening Save As on its format.
void AddFastConvertRows(std::vector<Row>& rows) {
  // Walks the save formats from index 1 until SaveFormat returns null. The index a row captures is
  // the one BMP1Click receives, so skipped formats leave gaps: if format 2 has no fast-convert
  // caption, the rows carry 1 and 3.
  for (int index = 1; const PictureFormat* format = SaveFormat(index); ++index) {
    if (format->fast_convert.empty()) continue;
    const std::string caption(format->fast_convert);
    // The entry is named by its caption plus "1" and hangs under N4, the File menu's Fast Convert
    // To.. row; every such row shares the handler name BMP1Click.
    rows.push_back({caption + "1", "N4", caption, "", true,
                    [index](TMainForm& f) { f.BMP1Click(index); }, "BMP1Click"});
  }
}

// Rows follow the window's order: File to Processing, the fast-convert rows, the hidden layer
// menu's entries, then View, Help, the popup and its entries.
std::vector<Row> MenuTable() {
  std::vector<Row> rows = {
      {"MainMenu1", "", ""},
      {"mnFile", "MainMenu1", "File", "", true, ON(mnFileClick)},
      {"N93", "mnFile", "Генератор изображений", "", kHidden},
      // Its handler's name stays the start panel link's, the command's one name.
      {"mnFileNew", "mnFile", "New", "Ctrl+N", true, [](TMainForm& f) { f.mnFileNewClick(); }},
      {"mnFileOpen", "mnFile", "Open", "Ctrl+O", true, ON(mnFileOpenClick)},
      {"Save1", "mnFile", "Save", "Ctrl+S", true, [](TMainForm& f) { f.Save1Click(); },
       "Save1Click"},
      {"N3", "mnFile", "Save As...", "", true, [](TMainForm& f) { f.N3Click(); }, "N3Click"},
      {"N14", "mnFile", "Recent Files"},
      {"N4", "mnFile", "Fast Convert To.."},
      {"N62", "mnFile", "Print Setup", "", true, ON(N62Click)},
      {"N70", "mnFile", "Print", "Ctrl+P", true, ON(N70Click)},
      {"N5", "mnFile", "Exit", "F10", true, ON(N5Click)},

      {"N16", "MainMenu1", "Edit", "", true, ON(N16Click)},
      {"N17", "N16", "Undo", "Ctrl+Z", kHidden, ON(N17Click)},
      {"N18", "N16", "Redo", "Ctrl+Y", kHidden, ON(N18Click)},
      {"N20", "N16", "Cut", "Ctrl+X", true, ON(N20Click)},
      {"N21", "N16", "Copy", "Ctrl+C", true, ON(N21Click)},
      {"N47", "N16", "Paste", "", true, ON(N47Click)},
      {"mnSelect", "N16", "Select", "", kHidden},
      {"mnSelectAll", "N16", "Select All", "", kHidden},
      {"N137", "N16", "Cancel All Effects (Restore)", "", true,
       [](TMainForm& f) { f.LbButton5Click(); }, "N137Click"},

      {"N8", "MainMenu1", "Image", "", true, ON(N8Click)},
      {"N33", "N8", "Add Text", "", true, ON(N33Click)},
      {"N38", "N8", "Brightness / Contrast", "", true, ON(N38Click)},
      {"N39", "N8", "Color Balance", "", true, ON(N39Click)},
      {"mnAddPhoto", "N8", "Добавить фотографию", "", kHidden},
      {"N37", "N8", "Resize", "", true, ON(N37Click)},
      {"N114", "N8", "Crop", "", true, ON(N114Click)},
      {"mnAddFrame", "N8", "Добавить рамку", "", kHidden},
      {"mnButtonEffect", "N8", "Эффект кнопки", "", kHidden},
      {"mnBorders", "N8", "Границы", "", kHidden},
      {"mnBackdrop", "MainMenu1", "Фон", "", kHidden},
      {"mnProcessing", "MainMenu1", "Обработка", "", kHidden},
      {"mnFlatten", "mnProcessing", "Склеить все слои", "", true,
       [](TMainForm& f) { FlattenLayers(f.document()); }, "mnFlattenClick"},
      {"N63", "mnProcessing", "Перевести в слой", "", true,
       [](TMainForm& f) { ConvertPictureToLayer(f.document()); }, "N63Click"},
      {"mnArrange", "MainMenu1", "Выделение", "", kHidden, ON(mnArrangeClick)},
  };
  // The fast-convert rows join after the hidden menu's row yet hang under N4 by their parent name;
  // the "mn" layer entries follow under mnArrange.
  AddFastConvertRows(rows);
  AddLayerRows(rows, "mn", "mnArrange");
  const std::vector<Row> rest = {
      {"mnView", "MainMenu1", "View"},
      {"N1002", "mnView", "Actual Size", "Ctrl+A", true,
       [](TMainForm& f) { ActualSizeClick(f.document()); }, "N1002Click"},
      {"N35", "mnView", "Fit To Window", "Ctrl+F", true,
       [](TMainForm& f) { FitToWindowClick(f.document()); }, "N35Click"},
      {"N34", "mnView", "Full Screen Preview", "", true, ON(N34Click)},
      {"mnEditorBackground", "mnView", "Фон редактора", "", kHidden},
      {"N102", "mnEditorBackground", "Выбрать цвет", "", true, ON(N102Click)},
      {"N103", "mnEditorBackground", "Шашкой", "", true, ON(N103Click)},

      {"mnHelp", "MainMenu1", "Help"},
      {"N26", "mnHelp", "Help", "F1", true, ON(N26Click)},
      {"N28", "mnHelp", "Lumetta On The Web", "", true, ON(N28Click)},
      {"N42", "mnHelp", "Effects Samples", "", true, ON(N42Click)},
      {"online1", "mnHelp", "Учебник в Интернет", "", kHidden, ON(online1Click)},
      {"N97", "mnHelp", "Technical Support", "", true, ON(N97Click)},
      {"N30", "mnHelp", "About the program", "", true, ON(N30Click)},

      {"LayerPopup", "", "LayerPopup", "", true, ON(LayerPopupPopup)},
  };
  // The "pp" layer entries come last, after the LayerPopup row they hang under.
  rows.insert(rows.end(), rest.begin(), rest.end());
  AddLayerRows(rows, "pp", "LayerPopup");
  return rows;
}

#undef ON

// Entries of a layer menu that need a picture layer rather than any layer.
bool NeedsPictureLayer(const std::string& name) {
  // Drops the two-letter prefix, so "mnDelete" and "ppDelete" are judged alike; submenu rows such
  // as mnRotate and their children count as needing a picture layer.
  const std::string own = name.substr(2);
  return own != "Clone" && own != "N109" && own != "Delete";
}

}  // namespace

void TMainForm::BuildMenus() {
  // The recent-files object registers its own submenu, which is adopted under N14 before the
  // table, with its own N14 row, is built.
  recent_.Register(*this);
  menus_.Adopt("N14", recent_.N14);
  menus_.Build(*this, MenuTable());
  // Save, Save As, Undo and Redo start disabled; mnFileClick and N16Click set them again each time
  // their menu opens.
  Menu("Save1").enabled = Menu("N3").enabled = false;
  Menu("N17").enabled = Menu("N18").enabled = false;
  Menu("N33").enabled = Menu("N70").enabled = false;  // no picture yet
  Menu("N114").hint = "Обрезать холст";
  ShowWebEntries();
}

void TMainForm::RegisterButtons() {
  // Buttons call the menu commands' methods, so a button and its entry run the same code.
  Register(
      "btnOpen", open_button, [this] { mnFileOpenClick(); }, "");
  Register("LbButton5", restore_button, LUMETTA_HANDLER(TMainForm, LbButton5Click));
  Register("btnPreview", preview_button, [this] { N34Click(); });
  // The save button runs Save As (N3Click), not Save.
  Register("btnSave", save_button, [this] { N3Click(); });
  Register("btnPrint", print_button, [this] { N70Click(); });
  Register("btnSite", site_button, [this] { N28Click(); });
  Register("btnActualSize", actual_size_button, [this] { ActualSizeClick(document_); });
  Register("btnFitToWindow", fit_button, [this] { FitToWindowClick(document_); });
  Register("Compare", compare_button, LUMETTA_HANDLER(TMainForm, CompareChange));
  restore_button.hint = "Cancel all effects";
  compare_button.hint = "Hold to see the picture before the preview (or hold \\)";
}

void TMainForm::RegisterStartPanel() {
  Register("Start", start_panel.start);
  Register("pnlImage", pnl_image);
  Register("StartCollage", start_panel.create_collage);
  // Of the start-panel links, only this one is given a named member handler, mnFileNewClick, which
  // File > New also calls.
  Register("StartNewProject", start_panel.new_project, LUMETTA_HANDLER(TMainForm, mnFileNewClick));
  Register("StartOpenProject", start_panel.open_project);
  Register("StartOtherDocument", start_panel.other_document, [this] { mnFileOpenClick(); });
}

// Every state change below goes through this lookup by name.
MenuItem& TMainForm::Menu(std::string_view name) const { return menus_[name]; }

// Menu state handlers: they run when their menu opens and before any of its
// entries acts, also through a shortcut.

void TMainForm::mnFileClick() {
  // Save, Save As and Print follow whether the main picture holds anything: an empty picture
  // disables all three.
  Menu("Save1").enabled = Menu("N3").enabled = !MainPicture().Empty();
  Menu("N70").enabled = !MainPicture().Empty();
  // Comes after the enables, so nothing they set turns back on what it changes.
  menus_.DisableUnbuilt();
}

void TMainForm::N16Click() {
  Menu("N17").enabled = history_.CanUndo();
  Menu("N18").enabled = history_.CanRedo();
  // Paste is enabled only while the clipboard holds a bitmap.
  Menu("N47").enabled = services().ClipboardBitmap().has_value();
}

void TMainForm::N8Click() {
  const bool has_picture = !MainPicture().Empty();
  // Every Image entry follows whether there is a picture. With a layer selected,
  // brightness/contrast and color balance then narrow to a picture layer: a picture with a
  // selected non-picture layer enables every Image entry but those two.
  for (MenuItem* item : Menu("N8").Items()) item->enabled = has_picture;
  if (document_.Selected()) {
    const bool picture_layer = document_.SelectedBitmapLayer() != nullptr;
    Menu("N38").enabled = Menu("N39").enabled = picture_layer;
  }
  menus_.DisableUnbuilt();
}

// By entry, not by position: both menus enable the same entries.
void TMainForm::SetLayerMenuState(const std::string& menu, bool others_enabled) {
  const bool picture = document_.SelectedBitmapLayer() != nullptr;
  for (const Entry& entry : Entries()) {
    // Only menu items count, matched by their parent rather than by their position in the menu.
    if (entry.control->Kind() != ControlKind::kMenuItem) continue;
    const auto* item = static_cast<const MenuItem*>(entry.control);
    // Keeps the menu's direct children and the children of its submenus, one level deep, for
    // example ppN901 under ppRotate under LayerPopup.
    if (item->Parent() != &Menu(menu) &&
        (!item->Parent() || item->Parent()->Parent() != &Menu(menu)))
      continue;
    // Entries that need a picture layer follow the selection's kind; Clone, N109 and Delete follow
    // others_enabled.
    Menu(entry.name).enabled = NeedsPictureLayer(entry.name) ? picture : others_enabled;
  }
  menus_.DisableUnbuilt();
}

void TMainForm::mnArrangeClick() {
  // Here Clone, N109 and Delete need some layer to be selected.
  SetLayerMenuState("mnArrange", document_.Selected() != nullptr);
}

// The popup always enables Clone, N109 and Delete, and enables the picture entries only for a
// picture layer.
void TMainForm::LayerPopupPopup() { SetLayerMenuState("LayerPopup", true); }

}  // namespace lumetta
