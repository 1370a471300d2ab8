#pragma once

#include "core/document/view_geometry.h"
#include "core/image/bitmap32.h"
#include "core/print/printer_backend.h"

namespace lumetta {

// The page geometry of the print preview, in page pixels (the printer's
// pixels), whatever resolution the preview is shown at.

// The size boxes convert page pixels at fixed factors, whatever the
// printer's real resolution: 226.67 pixels per centimetre, 226.67 x 2.54
// per inch.
constexpr double kPixelsPerCm = 226.67;
constexpr double kPixelsPerInch = 575.74;
// The frame drawn on the page: a 20-pixel line 100 pixels inside its edge;
// Fit and Fill keep the picture within that margin.
constexpr int kPageMargin = 100;
constexpr int kFrameLine = 20;

enum class SizePreset { kActual, kFit, kFill };

// Where the preset puts a w x h composite on the page: Actual centres it
// one pixel per page pixel on `centre`; Fit keeps its proportions within
// the margin from (100, 100); Fill stretches it over the margin's inside.
FloatRect PresetRect(SizePreset preset, int w, int h, PageSize page, PointF centre);

// A size box's number: the side rounded to whole pixels, over the factor.
double ShownSize(float from, float to, double pixels_per_unit);

// The preview shows the page at a power of two of its size (page pixels
// times the scale are then exact in floating point), at most 2048 pixels
// along its longer side: a page at printer resolution would take hundreds
// of megabytes for a picture seen at a tenth of its size.
double PreviewScale(PageSize page);

// The page at `scale`: white (alpha 0) with the margin's frame, opaque.
Bitmap32 PagePicture(PageSize page, double scale);

// The zoom, in page pixels, that fits the page into a client area and
// leaves a fifth of room: the fitting zoom divided by 1.2.
double FitZoom(PageSize page, int client_width, int client_height);

// What a print job sends: the composite stretched (nearest) to the printed
// rectangle's whole-pixel size, on paper white where it is transparent, cut
// to the part that lands on the page, and where that part goes.
struct PrintPiece {
  Bitmap32 picture;
  int x = 0;
  int y = 0;
};
PrintPiece MakePrintPiece(const Bitmap32& composite, const FloatRect& printed, PageSize page);

}  // namespace lumetta
