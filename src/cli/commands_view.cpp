/*
 * Registers the script commands that size the image view, turn the wheel, send mouse events at
 * picture coordinates, drag the selected layer's rubber band by a handle, toggle compare, and save
 * the layers, the composite, the painted view or the last printed page as 32-bit BMP files.
 * Numbers are parsed strictly: integers through ParseInteger, decimals through std::from_chars,
 * and any trailing character raises ScriptError. Mouse and drag share ParseMouseWords for the
 * words after their coordinates.
 */
#include <charconv>

#include "cli/recording_printer.h"
#include "cli/script_runner.h"
#include "core/document/composite.h"
#include "core/document/view_paint.h"
#include "core/document/zoom.h"
#include "core/io/picture_files.h"

namespace lumetta::cli {
namespace {

int IntArg(const std::string& text) {
  try {
    return ParseInteger(text);
  } catch (const BadValue& e) {
    throw ScriptError(e.what());
  }
}

// The whole word must parse: "1.5" gives 1.5, while "1.5x", "" and " 2" all throw, since
// from_chars accepts no trailing text and skips no spaces.
double NumberArg(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  if (text.empty() || r.ec != std::errc() || r.ptr != end)
    throw ScriptError("\"" + text + "\" is not a number");
  return v;
}

// The words after the coordinates: `right` and the modifier keys.
struct MouseWords {
  // With no words the button is the left one and no modifier is held.
  MouseButton button = MouseButton::kLeft;
  Modifiers modifiers;
};

// Words may come in any order from index from on, and repeating one changes nothing; any other
// word throws.
MouseWords ParseMouseWords(const Words& args, std::size_t from) {
  MouseWords m;
  for (std::size_t i = from; i < args.size(); ++i) {
    if (args[i] == "right")
      m.button = MouseButton::kRight;
    else if (args[i] == "shift")
      m.modifiers.shift = true;
    else if (args[i] == "ctrl")
      m.modifiers.ctrl = true;
    else if (args[i] == "alt")
      m.modifiers.alt = true;
    else
      throw ScriptError("unknown mouse word \"" + args[i] + "\"");
  }
  return m;
}

void View(ScriptRunner& r, const Words& args) {
  const int w = IntArg(args[0]);
  const int h = IntArg(args[1]);
  // Each side must lie between 0 and kMaxPictureSide inclusive.
  if (w < 0 || h < 0 || w > kMaxPictureSide || h > kMaxPictureSide)
    throw ScriptError("the view size must be 0 to " + std::to_string(kMaxPictureSide));
  r.MainToAct().document().SetClientSize(w, h);
}

void Wheel(ScriptRunner& r, const Words& args) {
  if (args[0] != "up" && args[0] != "down") throw ScriptError("wheel takes up or down");
  // One notch unless a count is given; 0 turns nothing, and more than 1000 is refused.
  const int notches = args.size() == 2 ? IntArg(args[1]) : 1;
  if (notches < 0 || notches > 1000) throw ScriptError("wheel turns 0 to 1000 notches");
  Document& doc = r.MainToAct().document();
  for (int i = 0; i < notches; ++i) {
    if (args[0] == "up")
      ImgViewMouseWheelUp(doc);
    else
      ImgViewMouseWheelDown(doc);
  }
}

// Picture coordinates, as the user sees them, go through the view's zoom and
// scroll to the control point the mouse would be at.
void Mouse(ScriptRunner& r, const Words& args) {
  // Coordinates and trailing words are parsed before any event is sent, so a bad word throws with
  // the mouse untouched; "up" still needs X and Y, though it does not use them.
  const PointF picture{NumberArg(args[1]), NumberArg(args[2])};
  const MouseWords words = ParseMouseWords(args, 3);
  TMainForm& main = r.MainToAct();
  const PointF point = main.document().View().Mapping().ToControl(picture);
  ViewMouse& mouse = main.view_mouse();
  if (args[0] == "down")
    mouse.MouseDown(words.button, words.modifiers, point);
  else if (args[0] == "move")
    mouse.MouseMove(words.modifiers, point);
  else if (args[0] == "up")
    mouse.MouseUp();
  else
    throw ScriptError("mouse takes down, move or up");
}

// A linear search of the handle names; any other word throws.
DragState HandleArg(const std::string& name) {
  static const std::pair<const char*, DragState> kHandles[] = {
      {"move", DragState::kMove},
      {"left", DragState::kLeft},
      {"top", DragState::kTop},
      {"right", DragState::kRight},
      {"bottom", DragState::kBottom},
      {"topleft", DragState::kTopLeft},
      {"topright", DragState::kTopRight},
      {"bottomleft", DragState::kBottomLeft},
      {"bottomright", DragState::kBottomRight},
  };
  for (const auto& [word, state] : kHandles)
    if (name == word) return state;
  throw ScriptError("unknown handle \"" + name + "\"");
}

void Drag(ScriptRunner& r, const Words& args) {
  const DragState handle = HandleArg(args[0]);
  const double dx = NumberArg(args[1]);
  const double dy = NumberArg(args[2]);
  const MouseWords words = ParseMouseWords(args, 3);
  // Only the left button drags, so "right" is refused here.
  if (words.button != MouseButton::kLeft) throw ScriptError("drag takes shift, ctrl or alt");
  TMainForm& main = r.app().main_form();
  r.Reach(main.DragForm());
  const RubberbandLayer* band = main.DragDocument().RubberBand();
  // The drag needs a selected layer's rubber band that is showing.
  if (!band || !band->visible) throw Error("No layer is selected, so there is no frame to drag.");
  main.DragTarget().DragBand(handle, dx, dy, words.modifiers);
}

void WriteLayer(ScriptRunner& r, const Words& args) {
  const int index = IntArg(args[0]);
  const LayerCollection& layers = r.app().main_form().document().Layers();
  const BitmapLayer* layer = AsBitmapLayer(layers.At(index));
  // A layer that AsBitmapLayer does not turn into a picture layer cannot be saved.
  if (!layer) throw Error("Layer " + args[0] + " is not a picture layer.");
  SaveBmp32(layer->bitmap, args[1]);
}

void WriteComposite(ScriptRunner& r, const Words& args) {
  SaveBmp32(CompositeOf(r.app().main_form().document()), args[0]);
}

// The user holds "Compare" down and lets it go.
void Compare(ScriptRunner& r, const Words& args) {
  if (args[0] != "on" && args[0] != "off") throw ScriptError("compare takes on or off");
  r.MainToAct().SetComparing(args[0] == "on");
}

// What the image view shows, its client area as painted on the screen.
void WriteView(ScriptRunner& r, const Words& args) {
  TMainForm& main = r.app().main_form();
  const ViewGeometry& view = main.document().View();
  // The buffer is exactly the client area, and the whole of it is painted with the main form's
  // background.
  Bitmap32 buffer(view.ClientWidth(), view.ClientHeight());
  ViewPainter().Paint(main.document(), main.Background(), buffer, buffer.BoundsRect());
  SaveBmp32(buffer, args[0]);
}

void WritePrinted(ScriptRunner&, const Words& args) {
  // The cast gives null unless the installed backend is the RecordingPrinter, and LastPicture is
  // empty until something prints.
  const auto* printers = dynamic_cast<const RecordingPrinter*>(InstalledPrinterBackend());
  if (!printers || !printers->LastPicture()) throw Error("Nothing has been printed yet.");
  SaveBmp32(*printers->LastPicture(), args[0]);
}

}  // namespace

void AddViewCommands(CommandTable& runner) {
  runner.Add({"view W H", 2, 2}, View);
  runner.Add({"wheel up|down [N]", 1, 2}, Wheel);
  // Three to seven words: direction, X, Y, then at most the four optional words.
  runner.Add({"mouse down|move|up X Y [right] [shift] [ctrl] [alt]", 3, 7}, Mouse);
  runner.Add({"drag HANDLE DX DY [shift] [ctrl] [alt]", 3, 6}, Drag);
  runner.Add({"write-layer N PATH", 2, 2}, WriteLayer);
  runner.Add({"write-composite PATH", 1, 1}, WriteComposite);
  runner.Add({"write-printed PATH", 1, 1}, WritePrinted);
  runner.Add({"compare on|off", 1, 1}, Compare);
  runner.Add({"write-view PATH", 1, 1}, WriteView);
}

}  // namespace lumetta::cli
