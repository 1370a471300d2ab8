/*
 * Assembles the editor's help page from nine constant HTML fragments and writes it as
 * Help/index.html under the given folder. The fragments are raw string literals joined in a fixed
 * order. The head opens the document and the body and carries the navigation links. Each middle
 * part adds one or more sections whose h2 ids those links point to, and the last part closes body
 * and html. Nothing is generated at run time, so changing the help means editing these literals.
 */
#include "help_page.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "core/io/file_bytes.h"

namespace mkdata {
namespace {

// Doctype, inline style sheet, title and the navigation bar. Each href in the nav names an h2 id
// defined in one of the later fragments, so renaming a section id means changing its link here
// too, or the link leads nowhere. The body is left open here and kShortcuts closes it. The meta
// charset says UTF-8, and the page's bytes are written out unchanged, so the Cyrillic labels in
// later fragments display correctly only if the literals are stored as UTF-8.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Lumetta Help</title>
<style>
body { font-family: sans-serif; max-width: 46em; margin: 2em auto; padding: 0 1em;
       line-height: 1.5; color: #222; }
h1 { color: #0054e3; }
h2 { border-bottom: 1px solid #ccc; margin-top: 2em; }
table { border-collapse: collapse; }
td, th { border: 1px solid #ccc; padding: 0.2em 0.6em; text-align: left; }
kbd { border: 1px solid #aaa; border-radius: 3px; padding: 0 0.3em; background: #f4f4f4; }
nav a { margin-right: 1em; }
</style>
</head>
<body>
<h1>Lumetta Help</h1>
<p>Lumetta is a photo-effects editor. You open one photo or project at a time,
try effects, frames and compositions on it with a live preview, place pictures
and text on top of it as layers, and save the result as a picture or as a
project you can edit again later.</p>
<nav><a href="#open">Opening</a><a href="#view">Viewing</a><a href="#effects">Effects</a>
<a href="#decoration">Decoration</a><a href="#composition">Composition</a>
<a href="#layers">Layers</a><a href="#text">Text</a><a href="#adjust">Adjusting</a>
<a href="#undo">Undo</a><a href="#saving">Saving</a><a href="#printing">Printing</a>
<a href="#keys">Shortcuts</a></nav>
)";

// Sections with ids open and view. Being HTML, menu paths write the arrow as &gt;, and any other
// markup character in the text needs the same escaping. The raw-string delimiter also means the
// text may never contain a closing parenthesis followed directly by a double quote, or the literal
// ends early.
constexpr std::string_view kOpening = R"(
<h2 id="open">Opening a picture</h2>
<ul>
<li><b>File &gt; Open</b> (<kbd>Ctrl+O</kbd>), the <b>Open</b> button of the top bar, or the
link "Другой документ" of the start panel opens a BMP, JPEG, GIF, PNG, ICO, EMF or WMF
picture, or a Lumetta project (<code>.kvr</code>).</li>
<li>A picture larger than the window is fitted to it; a smaller one is shown at 100%.</li>
<li><b>File &gt; Recent Files</b> lists the last five documents, newest first. The one you
opened from the list last is marked. The start panel offers the first four of them
as links.</li>
<li>"Новый проект" on the start panel creates an empty white page of a size you choose
(in pixels, or in millimetres at a resolution, with twelve paper presets), ready for
layers, text and backgrounds.</li>
<li><b>Edit &gt; Paste</b> starts a new document from the picture on the clipboard.</li>
<li>A file named on the command line is opened at start-up.</li>
</ul>
<p>If the current document has unsaved changes, Lumetta first asks whether to save them.</p>

<h2 id="view">Viewing</h2>
<ul>
<li>Turn the mouse wheel over the picture to zoom between 20% and 2000%, or type any
zoom from 1% to 2000% into the zoom box of the top bar.</li>
<li><b>View &gt; Actual Size</b> (<kbd>Ctrl+A</kbd>) shows the picture at 100%;
<b>View &gt; Fit To Window</b> (<kbd>Ctrl+F</kbd>) fits it to the window.</li>
<li><b>Interpolate</b> smooths the picture and its layers when they are zoomed.</li>
<li><b>View &gt; Full Screen Preview</b> (or the <b>Preview</b> button) shows the finished
picture alone on a black screen.</li>
<li>The editor shows transparent areas over a chess board or over one color of your
choice; the choice is kept for the next start.</li>
</ul>
)";

// Section with id effects. Like every fragment after kHead it begins with a newline, so the joined
// fragments keep their markup on separate lines.
constexpr std::string_view kEffects = R"(
<h2 id="effects">Effects</h2>
<p>The <b>Effects</b> tab on the left holds five categories: Color, Illumination,
Traditional, Distortion and Artistic effects. Pick a category under <b>Name</b>; its
sample thumbnails appear below.</p>
<ol>
<li>Double-click a thumbnail, or select it and press <b>Preview</b>: the effect is applied
at once.</li>
<li>Previewing another thumbnail replaces the previous preview instead of adding to it.</li>
<li><b>Apply</b> keeps the result; <b>Cancel</b> takes it back.</li>
</ol>
<p><b>Accent</b> limits the effect to part of the picture: only the edges, only the centre,
oval edges, oval centre, the top part or the bottom part. For the edges and the centre,
<b>Thickness</b> sets the margin and <b>Border</b> draws a white line where the area ends.</p>
<p>Color effects can use your own tint: check <b>Use manual settings</b>, then choose the
<b>Color</b> and the <b>Brightness</b>. Illumination effects have a <b>Brightness</b>
slider of their own.</p>
<p>When a layer is selected, effects change that layer instead of the whole picture.</p>
)";

// Section decoration. Its table has a header row and then one row per decoration type, each with
// exactly three cells (type, what it does, options) to match the three th columns.
constexpr std::string_view kDecoration = R"(
<h2 id="decoration">Decoration</h2>
<p>The <b>Decoration</b> tab frames the whole picture. Choose a <b>Type</b>, set its
options, then use <b>Preview</b>, <b>Apply</b> and <b>Cancel</b> as for effects.</p>
<table>
<tr><th>Type</th><th>What it does</th><th>Options</th></tr>
<tr><td>Button Effects</td><td>a raised, bevelled edge</td>
<td>Relief Width, Relief Depth, Relief countour inside</td></tr>
<tr><td>Simple Borders</td><td>a border of a color, gradient or pattern around the picture</td>
<td>Border Width and Height, Background Settings, inner and outer contour with its
Thickness and Color</td></tr>
<tr><td>Original Frames</td><td>a ready frame laid over the picture</td>
<td>the frame catalog, Zoom out</td></tr>
<tr><td>Edge Effects</td><td>soft or shaped edges from a mask</td>
<td>the mask catalog, Shadow with its size and blur</td></tr>
<tr><td>Artistic Frames</td><td>a frame built from a tile</td>
<td>the tile catalog, Frame Size, Keep Proportions</td></tr>
</table>
<p>Layers have decorations of their own in their context menu: borders, a relief
contour, a mask ("Маска слоя", removed again with "Снять маску"), a transparent color
("Прозрачный цвет": click a color of the layer to make it see-through), and a shadow or
glow.</p>
)";

// Section composition, a single list with nothing linked from inside it.
constexpr std::string_view kComposition = R"(
<h2 id="composition">Composition</h2>
<p>The <b>Composition</b> tab turns the photo into a small scene: it is tilted in
perspective into one of eight templates and placed on a new background.</p>
<ul>
<li>Select a template thumbnail.</li>
<li>Optionally check <b>Round Corners</b>, <b>Shadow</b> or <b>Glowing</b> (a glow cannot be
combined with the other two).</li>
<li>Choose the background: a solid color, a gradient, or one of the ready backgrounds.</li>
<li><b>Preview</b> shows the scene, <b>Apply</b> keeps it, <b>Cancel</b> takes it back.</li>
</ul>
)";

// Section layers; its Cyrillic menu labels, like those in the other fragments, depend on the UTF-8
// charset declared in kHead.
constexpr std::string_view kLayers = R"(
<h2 id="layers">Layers</h2>
<p>Pictures and text can float above the main picture as layers. Click a layer to select
it: a frame with handles appears.</p>
<ul>
<li>Drag the frame to move the layer; drag a handle to resize it. Hold <kbd>Shift</kbd>
to keep the layer's proportions, <kbd>Ctrl</kbd> to resize around its centre.</li>
<li>Right-click a layer for its menu: bring it to the front ("Поместить вперёд") or send it
to the back ("Поместить назад"), move it one level up or down, turn it by 90° or by any
angle ("Повернуть"), flip it ("Отразить"), crop it ("Обрезать слой"), decorate it, clone
it ("Клонировать", <kbd>Ctrl+D</kbd>) or delete it ("Удалить", <kbd>Del</kbd>).</li>
<li><b>Edit &gt; Cut</b> (<kbd>Ctrl+X</kbd>) moves the selected layer to the clipboard;
<b>Edit &gt; Copy</b> (<kbd>Ctrl+C</kbd>) copies the whole finished picture.</li>
</ul>
)";

// Three sections in one fragment, with ids text, adjust and undo, each linked from the nav in
// kHead.
constexpr std::string_view kTextAndAdjusting = R"(
<h2 id="text">Text</h2>
<p><b>Image &gt; Add Text</b> opens the text tool. Type one or more lines, choose the font,
size, bold, italic, underline, alignment, text color, a transparent or colored
background, the opacity, and one of nine places on the picture. <b>Preview</b> shows the
text as a layer; <b>Apply</b> puts it into the picture; <b>Cancel</b> removes it.</p>

<h2 id="adjust">Adjusting the picture</h2>
<ul>
<li><b>Image &gt; Brightness / Contrast</b> and <b>Image &gt; Color Balance</b> change the
picture (or the selected layer) live while you move the sliders. <b>Reset</b> starts
again, <b>OK</b> keeps the result, <b>Cancel</b> restores the picture.</li>
<li><b>Image &gt; Resize</b> resamples the picture to a new width and height, keeping its
proportions if you wish, with the Nearest, Bilinear or Spline method.</li>
<li><b>Image &gt; Crop</b> puts a rectangle on the picture; drag and size it, optionally at a
fixed ratio (1 : 1, Golden Mean, 16 : 9, 10 x 15, 15 x 21, landscape or portrait), and
press <b>OK</b> to cut the picture to it.</li>
</ul>

<h2 id="undo">Undo and Restore</h2>
<p><b>Edit &gt; Undo</b> (<kbd>Ctrl+Z</kbd>) takes back the last step and <b>Edit &gt; Redo</b>
(<kbd>Ctrl+Y</kbd>) does it again; Lumetta remembers one step.
<b>Edit &gt; Cancel All Effects (Restore)</b>, or the <b>Restore</b> button, returns the
picture to how it was when you opened it.</p>
)";

// Sections saving and printing, both linked from kHead's nav.
constexpr std::string_view kSavingAndPrinting = R"(
<h2 id="saving">Saving</h2>
<ul>
<li><b>File &gt; Save As...</b> (or the <b>Save</b> button of the top bar) saves the finished
picture, layers merged, as BMP (with transparency), JPEG, GIF, PNG or TIFF. The file
type's extension is added to the name you type. For JPEG you choose the image quality
(1 to 100); for GIF the number of colors (2, 16, 256, or Auto). Both choices are kept
until you quit.</li>
<li><b>File &gt; Fast Convert To..</b> opens the same dialog with a format already
chosen.</li>
<li><b>File &gt; Save</b> (<kbd>Ctrl+S</kbd>) writes back to the file you opened: a JPEG at
the best quality, a BMP, a GIF, or a project (<code>.kvr</code>).</li>
<li>A project file keeps the main picture and every picture layer with its position,
size, opacity and smoothing, so a collage can be reopened and edited. Text layers come
back as ordinary picture layers.</li>
<li>Saving replaces a file only once the new one is complete, so a failed save never
damages the old file.</li>
</ul>

<h2 id="printing">Printing</h2>
<p><b>File &gt; Print</b> (<kbd>Ctrl+P</kbd>) shows the page with your picture on it. Choose
the printer, the number of copies and the orientation; print the picture at its actual
size, fit it to the page, fill the page, or set a custom width and height in centimetres
or inches. You can also drag and resize the picture on the page. <b>File &gt; Print
Setup</b> opens the system's printer settings.</p>
)";

// Section keys with the shortcut table, then a Settings section that has no id and so no nav link.
// This fragment ends the body and html elements opened in kHead, so it has to stay last in the
// list WriteHelpPage joins.
constexpr std::string_view kShortcuts = R"(
<h2 id="keys">Keyboard shortcuts</h2>
<table>
<tr><th>Keys</th><th>Command</th></tr>
<tr><td><kbd>Ctrl+O</kbd></td><td>File &gt; Open</td></tr>
<tr><td><kbd>Ctrl+S</kbd></td><td>File &gt; Save</td></tr>
<tr><td><kbd>Ctrl+P</kbd></td><td>File &gt; Print</td></tr>
<tr><td><kbd>F10</kbd></td><td>File &gt; Exit</td></tr>
<tr><td><kbd>Ctrl+Z</kbd></td><td>Undo</td></tr>
<tr><td><kbd>Ctrl+Y</kbd></td><td>Redo</td></tr>
<tr><td><kbd>Ctrl+X</kbd></td><td>Edit &gt; Cut (the selected layer)</td></tr>
<tr><td><kbd>Ctrl+C</kbd></td><td>Edit &gt; Copy (the finished picture)</td></tr>
<tr><td><kbd>Ctrl+D</kbd></td><td>Clone the selected layer</td></tr>
<tr><td><kbd>Del</kbd></td><td>Delete the selected layer</td></tr>
<tr><td><kbd>Ctrl+A</kbd></td><td>View &gt; Actual Size</td></tr>
<tr><td><kbd>Ctrl+F</kbd></td><td>View &gt; Fit To Window</td></tr>
<tr><td><kbd>F1</kbd></td><td>Help (this page)</td></tr>
<tr><td>mouse wheel</td><td>zoom out (up) and in (down)</td></tr>
</table>

<h2>Settings</h2>
<p>Lumetta remembers the window's place and size, the side the side panel is docked to,
the editor background and the recent files. They are kept beside the program; where
that folder cannot be written, in <code>~/.config/lumetta</code> (or
<code>$XDG_CONFIG_HOME/lumetta</code>).</p>
</body>
</html>
)";

}  // namespace

// Builds the whole page in memory first and hands it over in one call, so index.html is never
// written fragment by fragment.
void WriteHelpPage(const std::string& folder) {
  // create_directories does not fail when Help already exists, so it is called on every run
  // without a check.
  const std::filesystem::path help = std::filesystem::path(folder) / "Help";
  std::filesystem::create_directories(help);
  // page starts empty and grows by each fragment in turn; its final length is the sum of the nine
  // fragment lengths.
  std::string page;
  // The order of this list is the order on the page: kHead must come first and kShortcuts last to
  // keep the document's opening and closing tags paired.
  for (std::string_view part : {kHead, kOpening, kEffects, kDecoration, kComposition, kLayers,
                                kTextAndAdjusting, kSavingAndPrinting, kShortcuts})
    page += part;
  // The span views the string's own bytes without a copy; reading a char buffer through
  // std::uint8_t is permitted, and page, a local, outlives the call.
  lumetta::WriteFileAtomically(
      (help / "index.html").string(),
      std::span(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
}

}  // namespace mkdata
