/*
 * Reads a ready frame picture from disk and lays it over the document as a new layer.
 * LoadOriginalFrame does all the reading first: the frame, its description file, and the optional
 * mask with its offset. It throws an Error that names the bad file. AddOriginalFrame then turns
 * the frame (and the mask with it) to the picture's orientation, adds the optional white margin to
 * the main picture, and adds the frame as a selected layer covering that picture. The frame is
 * made transparent through the mask if there is one, or else by keying out its centre pixel's
 * color.
 */
#include "core/decoration/original_frame.h"

#include <filesystem>

#include "core/decoration/masks.h"
#include "core/error.h"
#include "core/forms/controls.h"
#include "core/image/bitmap_ops.h"
#include "core/image/blank_like.h"
#include "core/image/quarter_turns.h"
#include "core/image/rounding.h"
#include "core/io/ini_file.h"
#include "core/io/picture_files.h"

namespace lumetta {
namespace {

namespace fs = std::filesystem;

// The frame's name with its extension replaced by ".INI"; a lower-case
// ".ini" is taken too, since names are case-sensitive here.
std::string DescriptionFile(const std::string& frame_path) {
  // Both candidates are built from the same frame path. The error_code keeps exists() from
  // throwing, so a failed check counts as absent.
  const fs::path upper = fs::path(frame_path).replace_extension(".INI");
  const fs::path lower = fs::path(frame_path).replace_extension(".ini");
  std::error_code error;
  // The lower-case name is chosen only when the upper-case file is absent and the lower-case one
  // exists. In every other case, even when neither exists, the ".INI" path is returned.
  return (!fs::exists(upper, error) && fs::exists(lower, error) ? lower : upper).string();
}

int ReadPosition(const IniFile& ini, const std::string& file, const char* key) {
  // A missing key reads as "0", so an absent x0 or y0 places the mask at 0.
  const std::string text = ini.ReadString("Inviso", key, "0");
  try {
    return ParseInteger(text);
  } catch (const Error&) {
    throw Error("The frame description \"" + file + "\" gives " + key + " as \"" + text +
                "\", which is not a whole number.");
  }
}

}  // namespace

OriginalFrameFiles LoadOriginalFrame(const std::string& frame_path) {
  OriginalFrameFiles files;
  // The frame is read before the description, so a bad frame picture fails before any INI lookup.
  files.frame = LoadFromFile(frame_path);
  const std::string ini_path = DescriptionFile(frame_path);
  const IniFile ini = IniFile::Load(ini_path);
  const std::string mask_name = ini.ReadString("Frame", "MaskFileName");
  // With no mask name, x0 and y0 stay 0 and has_mask stays false; the positions are never read.
  if (mask_name.empty()) return files;
  // The name is joined to a folder: it may not lead out of it.
  if (mask_name.find_first_of("/\\") != std::string::npos || mask_name == "." || mask_name == "..")
    throw Error("The frame description \"" + ini_path + "\" names the mask \"" + mask_name +
                "\", which is not a plain file name.");
  // Offsets are parsed only once a valid mask name is known.
  files.x0 = ReadPosition(ini, ini_path, "x0");
  files.y0 = ReadPosition(ini, ini_path, "y0");
  // The mask is looked for in a "Mask" folder next to the frame file, e.g. frames/a.png with
  // M1.bmp gives frames/Mask/M1.bmp.
  files.mask = LoadFromFile((fs::path(frame_path).parent_path() / "Mask" / mask_name).string());
  files.has_mask = true;
  return files;
}

bool FrameNeedsTurn(int fw, int fh, int pw, int ph) {
  // Example: a 300x200 frame (a = 1.5) on a 400x600 picture (b ≈ 0.67) matches the first clause
  // and turns. If either ratio is exactly 1, one of the two clauses always holds, so a square
  // frame or square picture always turns.
  const double a = static_cast<double>(fw) / fh, b = static_cast<double>(pw) / ph;
  return (a >= 1 && b <= 1) || (a <= 1 && b >= 1);
}

void AddBorder(Bitmap32& picture, int percent) {
  const int w = picture.Width(), h = picture.Height();
  // The product is taken in 64 bits so that a wide picture times percent cannot overflow int.
  // Example: w = 1000 at 5 % gives m = 50, a 1100 x (h + 100) result.
  const int m = Round(static_cast<double>(std::int64_t{w} * percent) / 100);
  Bitmap32 framed = BlankLike(picture, w + 2 * m, h + 2 * m);
  // The canvas is cleared to opaque white, so the margin is white and opaque whatever the
  // picture's alpha.
  framed.Clear(kOpaqueWhite);
  picture.DrawOnto(framed, m, m);
  // The picture is replaced as a whole, so its size changes to the framed size.
  picture = std::move(framed);
}

void ApplyFrameMask(Bitmap32& layer, Bitmap32& mask) {
  // Blend mode makes the alpha set below take effect when the layer is painted.
  layer.draw_mode = DrawMode::dmBlend;
  // This inverts the caller's mask in place. It flips which mask tone ends up as the frame's
  // alpha, so the mask's white is where the frame lets the photo through.
  InvertColor(mask, mask);
  Bitmap32 stretched(layer.Width(), layer.Height());
  // The mask is stretched to the layer's exact size, so mask and layer line up pixel for pixel
  // whatever the mask's own size.
  mask.StretchOnto(stretched, stretched.BoundsRect());
  SetAlphaFromIntensity(layer, stretched);
}

void AddOriginalFrame(Document& doc, const OriginalFrameFiles& files, int zoom_out) {
  Bitmap32& main = doc.MainPicture();
  const int fw = files.frame.Width(), fh = files.frame.Height();
  // This check comes before any change to the document and also guards the width/height division
  // in FrameNeedsTurn.
  if (fw <= 0 || fh <= 0) throw Error("The frame picture is empty.");
  // The orientation is the picture's before the margin.
  const bool turn = FrameNeedsTurn(fw, fh, main.Width(), main.Height());
  Bitmap32 frame = turn ? TurnClockwise(files.frame) : files.frame;
  Bitmap32 mask;
  if (files.has_mask) {
    // In the frame's own orientation, then turned with it, so that the two
    // match pixel for pixel.
    mask.SetSize(fw, fh);
    // Mask-canvas pixels not covered by the mask file stay opaque black.
    mask.Clear(kOpaqueBlack);
    Bitmap32 placed = files.mask;
    // Opaque drawing copies the mask's pixels as they are, without blending them by their own
    // alpha over the black.
    placed.draw_mode = DrawMode::dmOpaque;
    placed.DrawOnto(mask, files.x0, files.y0);
    // It is turned by the same function as the frame, so the two stay in step.
    if (turn) mask = TurnClockwise(mask);
  }
  if (zoom_out != 0) {
    // The margin is added before the layer is placed, so the frame below spans the grown picture.
    AddBorder(main, zoom_out);
    doc.Changed();
  }
  BitmapLayer& layer = doc.AddBitmapLayer();
  layer.bitmap = std::move(frame);
  // The frame's own alpha is reset before transparency is applied, so only the mask or the color
  // key decides it.
  layer.bitmap.ResetAlpha();
  layer.bitmap.draw_mode = DrawMode::dmBlend;
  layer.bitmap.stretch_filter = StretchFilter::sfLinear;
  // The location is the main picture's current size (after any margin), so the frame is stretched
  // over the whole picture.
  doc.SetLayerLocation(layer,
                       {0, 0, static_cast<float>(main.Width()), static_cast<float>(main.Height())});
  doc.SelectLayer(&layer);
  if (files.has_mask) {
    ApplyFrameMask(layer.bitmap, mask);
  } else {
    const Bitmap32& b = layer.bitmap;
    // The key is the pixel at the middle of the turned frame, e.g. (200, 150) for 400x300. Every
    // pixel of exactly that color becomes transparent.
    MakeColorTransparent(layer.bitmap, b.Pixel(Round(b.Width() / 2.0), Round(b.Height() / 2.0)));
  }
  doc.Changed();
}

}  // namespace lumetta
