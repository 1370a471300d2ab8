#include "core/io/file_errors.h"
#include "core/io/folder_listing.h"
#include "core/shell/data_folder.h"
#include "core/shell/main_form.h"

// Start-up: the settings files when the window is created, the command line
// when it first shows, the data folder's lists a moment later.

namespace lumetta {

// Missing or damaged settings files give their defaults, so every step
// completes and the shared pictures and history always exist.
void TMainForm::FormCreate() {
  caption = "Lumetta";
  const ViewSetting view = LoadViewSetting(settings_, &buf_color_spelling_);
  Menu("N103").checked = view.chess;
  if (!view.chess) buf_color = view.color;
  placement = LoadFormPlacement(settings_);
  side_panel_left = placement.SidePanelLeft();
  history_.preview_pending = 0;
  recent_.Load(LoadRecentList(settings_));
  SetSettingsMegapixelLimit(LoadMegapixelLimit(settings_));
  services().StartTimer(kTimer1Interval, true, [this] { Timer1Timer(); });
  autosave_.Start();
}

// All arguments joined by single spaces name one file, so that a path with
// spaces survives the shell's splitting. The picture is kept as the baseline
// here too, so that "Restore" never puts an empty picture over it. Neither
// the zoom nor the modified flag is touched: closing right away asks, but
// there is nothing to recover until it changes. Restored unsaved work takes the place of the
// command line's file.
void TMainForm::FormShow() {
  if (OfferRecovery() || command_line.empty()) return;
  std::string name = command_line.front();
  for (std::size_t i = 1; i < command_line.size(); ++i) name += " " + command_line[i];
  save_file_name.clear();
  OpenByExtension(name);
  open_file_name = name;
  ShowOpenedFile(name);
  history_.TakeBaseline();
  // Reads as modified, yet its work is all in its file.
  autosave_.Forget();
}

// The effect pickers go back to their first entries, which loads the color
// category's catalog; the decoration tab goes back to its first mode.
void TMainForm::FormActivate() {
  effects_panel_.FormActivate();
  decoration_panel_.FormActivate();
}

// The lists, and the templates' thumbnails from theirs, fill after the window shows, so that
// start-up never waits for the data folder.
void TMainForm::Timer1Timer() {
  decor_files = ListPlainFiles(DataPath(data_folder_, "Decor"));
  template_files.clear();
  for (std::string& name : ListPictureFiles(DataPath(data_folder_, "Captions"))) {
    template_files.push_back(std::move(name));
    services().ProcessEvents();
  }
  composition_panel_.FillTemplates(DataPath(data_folder_, "Captions"), template_files);
}

}  // namespace lumetta
