/*
 * Runs the "Add Text" dialog. The constructor sets the editor's defaults and registers each
 * control with its handler. The toolbar handlers copy font, size, colors and alignment into the
 * rich-text editor, and RenderIt turns the editor's lines into a TextBlock drawn by the installed
 * rasterizer. Preview and OK pass that buffer to AddTextLayer; OK also flattens the layers and
 * commits the history, while any other closing deletes the selected layer if the layer count grew
 * since the dialog opened.
 */
#include "core/text/texter_form.h"

#include <algorithm>
#include <optional>

#include "core/document/layer_commands.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// The standard sixteen colors, then the one chosen in the color dialog.
std::vector<NamedColor> ColorList() {
  // The last entry starts out white, and PickColor overwrites it with whatever the color dialog
  // returns.
  return {{"Black", 0x000000}, {"Maroon", 0x000080},         {"Green", 0x008000},
          {"Olive", 0x008080}, {"Navy", 0x800000},           {"Purple", 0x800080},
          {"Teal", 0x808000},  {"Gray", 0x808080},           {"Silver", 0xC0C0C0},
          {"Red", 0x0000FF},   {"Lime", 0x00FF00},           {"Yellow", 0x00FFFF},
          {"Blue", 0xFF0000},  {"Fuchsia", 0xFF00FF},        {"Aqua", 0xFFFF00},
          {"White", 0xFFFFFF}, {"Other colors...", 0xFFFFFF}};
}
// Indices into ColorList of the default text color and background color.
constexpr int kBlackItem = 0;
constexpr int kWhiteItem = 15;

std::vector<std::string> FontSizes() {
  std::vector<std::string> sizes;
  // Every size from 1 to 32, then the listed larger sizes up to 120, which is kMaxFontSize.
  for (int points = 1; points <= 32; ++points) sizes.push_back(std::to_string(points));
  for (const char* points : {"34", "36", "40", "42", "44", "46", "48", "50", "54",  "58",
                             "62", "66", "70", "74", "78", "85", "90", "95", "100", "120"})
    sizes.emplace_back(points);
  return sizes;
}

// A whole number of points within the list's range, or nothing.
std::optional<int> FontSizeOf(const std::string& text) {
  int points = 0;
  try {
    // Text that ParseInteger rejects gives nullopt instead of an exception, so each caller decides
    // whether that is an error.
    points = ParseInteger(text);
  } catch (const BadValue&) {
    return std::nullopt;
  }
  if (points < TTexter::kMinFontSize || points > TTexter::kMaxFontSize) return std::nullopt;
  return points;
}

// The editor measures in points on a 96-pixel-per-inch screen: 30 points
// are 40 pixels.
int PixelsOfPoints(int points) { return Round(points * 96 / 72.0); }

}  // namespace

TTexter::TTexter(Services& services, Document& doc, History& history)
    : Form("TTexter", services), doc_(doc), history_(history) {
  caption = "Add Text";
  Rtf.SetText("Text");
  Rtf.font_name = "Times New Roman";
  Rtf.font_size = 30;
  Rtf.word_wrap = false;
  Fontos.items = {"Arial", "Times New Roman"};
  Fontos.SetIndex(0);
  FoSize.items = FontSizes();
  FoSize.editable = true;
  FoSize.SetValueText("30");
  FoColo.items = BcColo.items = ColorList();
  FoColo.last_is_custom = BcColo.last_is_custom = true;
  FoColo.SetIndex(kBlackItem);
  BcColo.SetIndex(kWhiteItem);
  // The left-alignment button is checked to match the editor's default paragraph.
  ToolButton12.checked = true;

  Register("Rtf", Rtf, LUMETTA_HANDLER(TTexter, RtfChange));
  Register("Fontos", Fontos, LUMETTA_HANDLER(TTexter, FontosChange));
  Register("FoSize", FoSize, LUMETTA_HANDLER(TTexter, FoSizeChange));
  Register("BoldButton", BoldButton, LUMETTA_HANDLER(TTexter, BoldButtonClick));
  Register("ItBut", ItBut, LUMETTA_HANDLER(TTexter, ItButClick));
  Register("Under", Under, LUMETTA_HANDLER(TTexter, UnderClick));
  Register("FoColo", FoColo, LUMETTA_HANDLER(TTexter, FoColoChange));
  Register("BcColo", BcColo, LUMETTA_HANDLER(TTexter, BcColoChange));
  Register("ToolButton12", ToolButton12, LUMETTA_HANDLER(TTexter, ToolButton12Click));
  Register("ToolButton13", ToolButton13, LUMETTA_HANDLER(TTexter, ToolButton13Click));
  Register("ToolButton14", ToolButton14, LUMETTA_HANDLER(TTexter, ToolButton14Click));
  RegisterGrid();
  Register("Alpha", Alpha);
  Register("Peren", Peren, LUMETTA_HANDLER(TTexter, PerenClick));
  Register("Label1", Label1);
  Register("Edit2", Edit2);
  Register("TexOp", TexOp);
  Register("Label2", Label2);
  Register("Edit1", Edit1);
  Register("UpDown1", UpDown1);
  Register("Button3", Button3, LUMETTA_HANDLER(TTexter, Button3Click));
  Register("Button1", Button1, LUMETTA_HANDLER(TTexter, Button1Click));
  Register("Button2", Button2, LUMETTA_HANDLER(TTexter, Button2Click));
  DeclareButtons("Button1", "Button2");
}

void TTexter::RegisterGrid() {
  static constexpr const char* kNames[] = {"TL", "TM", "TR", "ML", "MM", "MR", "BL", "BM", "RM"};
  static constexpr const char* kHints[] = {"Top left",    "Top centre",    "Top right",
                                           "Middle left", "Centre",        "Middle right",
                                           "Bottom left", "Bottom centre", "Bottom right"};
  // One button per TextCell in enum order; each lambda captures its own cell, so the shared
  // TLClick learns which button was clicked.
  for (int i = 0; i < 9; ++i) {
    const auto cell = static_cast<TextCell>(i);
    grid_[static_cast<std::size_t>(i)]->hint = kHints[i];
    Register(
        kNames[i], *grid_[static_cast<std::size_t>(i)], [this, cell] { TLClick(cell); }, "TLClick");
  }
  // marker_ is read when the marker is clicked, so clicking it leaves the placement unchanged.
  Register(
      "LOBR", LOBR, [this] { TLClick(marker_); }, "TLClick");
}

void TTexter::ListFonts() {
  // The two default families are listed even with no rasterizer installed; sorting followed by
  // unique drops any of them that the rasterizer reports again.
  std::vector<std::string> names = {"Arial", "Times New Roman"};
  if (TextRasterizer* rasterizer = InstalledTextRasterizer())
    for (std::string& family : rasterizer->Families()) names.push_back(std::move(family));
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  // The current name is put back after the list is refilled, so the choice survives the refresh.
  const std::string chosen = Fontos.text;
  Fontos.items = std::move(names);
  Fontos.SetValueText(chosen);
}

// A size left wrong at the last opening gives way to the one in effect, so
// that the dialog always opens.
void TTexter::FormActivate() {
  ListFonts();
  // Resets the color dialog's starting color at every opening.
  dialog_color_ = 0xFFFFFF;
  // Renders once at opening so the buffer matches the editor; with no rasterizer installed this
  // raises the error.
  RenderIt(kNormalRendering);
  Rtf.word_wrap = Peren.checked;
  if (!FontSizeOf(FoSize.text)) FoSize.SetValueText(std::to_string(Rtf.font_size));
  ApplyEditorSettings();
}

void TTexter::ApplyEditorSettings() {
  Rtf.font_name = Fontos.text;
  // A box being retyped is empty for a moment: not yet a size, and no error.
  if (FoSize.text.empty()) return;
  const std::optional<int> points = FontSizeOf(FoSize.text);
  // The font name is already applied at this point, so a bad size keeps the new font but skips
  // both color updates below.
  if (!points)
    throw Error("\"" + FoSize.text + "\" is not a font size: give a whole number from " +
                std::to_string(kMinFontSize) + " to " + std::to_string(kMaxFontSize) + ".");
  Rtf.font_size = *points;
  // Colors are read from the list items themselves, so a custom last entry gives the dialog's
  // chosen color.
  Rtf.color = FoColo.items[static_cast<std::size_t>(FoColo.index)].color;
  Rtf.background = BcColo.items[static_cast<std::size_t>(BcColo.index)].color;
}

void TTexter::PickColor(ColorDropDown& list, int& previous) {
  // Cancelling the color dialog puts the list back on its previous entry; a chosen color becomes
  // both the last entry's color and the dialog's next starting color.
  if (list.other_chosen) {
    const std::optional<WinColor> color = services().ChooseColor(dialog_color_);
    if (!color) {
      list.SetIndex(previous);
      return;
    }
    dialog_color_ = list.items.back().color = *color;
  }
  // Remembers the entry now in effect, so that a later cancelled "Other colors..." can return to
  // it.
  previous = list.index;
}

void TTexter::FoColoChange() {
  PickColor(FoColo, text_color_index_);
  Rtf.color = FoColo.items[static_cast<std::size_t>(FoColo.index)].color;
}

void TTexter::BcColoChange() {
  PickColor(BcColo, background_color_index_);
  Rtf.background = BcColo.items[static_cast<std::size_t>(BcColo.index)].color;
}

void TTexter::RtfChange() {
  const TextAlign align = Rtf.CaretAlignment();
  ToolButton12.checked = align == TextAlign::kLeft;
  ToolButton13.checked = align == TextAlign::kCenter;
  ToolButton14.checked = align == TextAlign::kRight;
}

void TTexter::RenderIt(int mode) {
  TextBlock block;
  // An empty editor gives no lines, so RenderText makes a buffer two spaces wide and 10 pixels
  // high.
  if (!Rtf.Text().empty()) {
    block.lines = Rtf.lines;
    block.alignments = Rtf.alignments;
  }
  // Converts the editor's points to the rasterizer's pixels: 30 points become 40.
  block.font = {Rtf.font_name, PixelsOfPoints(Rtf.font_size), Rtf.bold, Rtf.italic, Rtf.underline};
  block.color = FromWinColor(Rtf.color);
  block.background = FromWinColor(Rtf.background);
  block.transparent_background = Alpha.checked;
  RenderText(RequireTextRasterizer(), block, mode, buffer_);
}

void TTexter::Button3Click() {
  // Renders normally first, because AddTextLayer copies this buffer before it renders the mask.
  RenderIt(kNormalRendering);
  AddTextLayer(doc_, *this);
}

bool TTexter::FormCloseQuery(ModalResult result) {
  // Only OK applies the text; every other result lets the dialog close.
  if (result != ModalResult::kOk) return true;
  // A rendering error is thrown before true is returned, so the dialog stays open. Flattening
  // comes before Commit, so the history records the merged picture.
  RenderIt(kNormalRendering);
  AddTextLayer(doc_, *this);
  FlattenLayers(doc_);
  history_.Commit();
  return true;
}

void TTexter::FormClose(ModalResult result) {
  // A grown layer count means a preview was added during this opening; AddTextLayer left that
  // layer selected, and DeleteSelectedLayer removes it.
  if (result != ModalResult::kOk && doc_.Layers().Count() > remembered_layers)
    DeleteSelectedLayer(doc_);
}

}  // namespace lumetta
