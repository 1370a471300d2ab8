/*
 * Runs the Print dialog. A preview Document holds the page picture at scale_ preview pixels per
 * page pixel, plus at most one bitmap layer for the composite; layer locations are in preview
 * pixels, and PrintRect converts them to page pixels. FormActivate picks the first printer, then
 * SetPage32 rebuilds the page, SetLayer places the layer and TransMera fills the size boxes. Every
 * page change (orientation, printer, setup dialog) repeats SetPage32 then SetLayer.
 * custom_location_ keeps a Custom rectangle across page rebuilds and closes, and Button1Click cuts
 * a PrintPiece and hands it to the printer backend.
 */
#include "core/print/print_preview_form.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/document/selection_resizing.h"
#include "core/document/zoom.h"
#include "core/image/rounding.h"

namespace lumetta {
namespace {

// The wheel stops where typing does: at 1 %.
constexpr double kMinZoom = 0.01;
// Equals the progress bar's maximum; the guard in Button1Click uses it to tell a finished print
// from an interrupted one.
constexpr int kLastProgress = 5;

// Multiplies every edge. A factor of 1 / scale_ turns preview pixels into page pixels, and scale_
// turns them back.
FloatRect Scaled(const FloatRect& r, double scale) {
  return {static_cast<float>(r.left * scale), static_cast<float>(r.top * scale),
          static_cast<float>(r.right * scale), static_cast<float>(r.bottom * scale)};
}

// Only the exact lower- and upper-case suffixes are checked by callers.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TPrintPreview::TPrintPreview(Services& services, PrinterSettings& settings)
    : Form("TPrintPreview", services), settings_(settings) {
  caption = "Print";
  Register("PrintView", PrintView);
  Register("Label1", Label1);
  Register("MyPrinters", MyPrinters, LUMETTA_HANDLER(TPrintPreview, MyPrintersChange));
  Register("Label2", Label2);
  Register("Edit1", Edit1);
  Register("UpDown3", UpDown3);
  Register("GroupBox1", GroupBox1);
  Register("Book", Book, LUMETTA_HANDLER(TPrintPreview, BookClick));
  Register("Album", Album, LUMETTA_HANDLER(TPrintPreview, AlbumClick));
  Register("GroupBox2", GroupBox2);
  Register("Orig", Orig, LUMETTA_HANDLER(TPrintPreview, OrigClick));
  Register("Fit", Fit, LUMETTA_HANDLER(TPrintPreview, FitClick));
  Register("Fill", Fill, LUMETTA_HANDLER(TPrintPreview, FillClick));
  Register("Custom", Custom, LUMETTA_HANDLER(TPrintPreview, CustomClick));
  Register("Label3", Label3);
  Register("ImageWidth", ImageWidth, LUMETTA_HANDLER(TPrintPreview, ImageWidthChange));
  Register("Label4", Label4);
  Register("ImageHeight", ImageHeight, LUMETTA_HANDLER(TPrintPreview, ImageHeightChange));
  Register("Mera", Mera, LUMETTA_HANDLER(TPrintPreview, MeraChange));
  Register("propos", propos);
  Register("Label5", Label5);
  Register("ScaleCombo", ScaleCombo, LUMETTA_HANDLER(TPrintPreview, ScaleComboChange));
  Register("Prog", Prog);
  Register("Button3", Button3, LUMETTA_HANDLER(TPrintPreview, Button3Click));
  Register("Button1", Button1, LUMETTA_HANDLER(TPrintPreview, Button1Click));
  Register("Button2", Button2, LUMETTA_HANDLER(TPrintPreview, Button2Click));
  DeclareButtons("Button1", "Button2");
  preview_.SetClientSize(kViewWidth, kViewHeight);
  // Handle drags on the preview go through RBResizing, which may change the new location before it
  // is applied.
  preview_.resizing_handler = [this](const FloatRect& old_location, FloatRect& new_location,
                                     DragState state, Modifiers modifiers) {
    RBResizing(old_location, new_location, state, modifiers);
  };
}

void TPrintPreview::FormActivate() {
  if (composite.Empty()) throw Error("There is no picture to print.");
  // Printed to nearest pixels; the print layer makes its own copy.
  composite.draw_mode = DrawMode::dmOpaque;
  composite.stretch_filter = StretchFilter::sfNearest;
  Prog.SetPosition(0);
  // The printer list is read afresh on each activation; index 0 is chosen and settings_.printer is
  // set to match.
  MyPrinters.items = RequirePrinterBackend().Printers();
  if (MyPrinters.items.empty()) throw Error("There is no printer to print on.");
  MyPrinters.SetIndex(0);
  settings_.printer = 0;
  Mera.SetIndex(0);
  // SetPage32 needs settings_.printer and sets scale_ and page_, which SetLayer then uses.
  SetPage32();
  SetLayer();
  ShowZoom();
}

// Returns the first bitmap layer, or null when there is none. PlacePrintLayer leaves at most one.
BitmapLayer* TPrintPreview::PrintLayer() const {
  const LayerCollection& layers = preview_.Layers();
  for (int i = 0; i < layers.Count(); ++i)
    if (BitmapLayer* layer = AsBitmapLayer(layers.At(i))) return layer;
  return nullptr;
}

std::optional<FloatRect> TPrintPreview::PrintRect() const {
  const BitmapLayer* layer = PrintLayer();
  if (!layer) return std::nullopt;
  // For example, at scale_ 0.25 a layer left of 25 preview pixels is 100 page pixels.
  return Scaled(layer->location, 1 / scale_);
}

// The view's scale is screen pixels per preview pixel. For example, 0.24 × 0.25 gives 0.06, shown
// as 6%.
double TPrintPreview::Zoom() const { return preview_.View().Scale() * scale_; }

double TPrintPreview::CompositeRatio() const {
  return static_cast<double>(composite.Width()) / composite.Height();
}

// Without a layer, or when another preset is chosen, the previously kept location stays.
void TPrintPreview::KeepCustomLocation() {
  if (const std::optional<FloatRect> rect = PrintRect(); rect && Custom.checked)
    custom_location_ = rect;
}

void TPrintPreview::SetPage32() {
  settings_.orientation = Book.checked ? PageOrientation::kPortrait : PageOrientation::kLandscape;
  PrinterBackend& backend = RequirePrinterBackend();
  const PageSize page = backend.PageSizeOf(settings_.printer, settings_.orientation);
  // Each side must exceed 240 pixels (twice margin plus frame) so the frame's inside and Fit's
  // inner sizes are positive.
  if (page.width <= 2 * (kPageMargin + kFrameLine) || page.height <= 2 * (kPageMargin + kFrameLine))
    throw Error("The printer " + CurrentPrinterName(backend, settings_) +
                " reports a page too small to print on.");
  // This must run before scale_ changes, because PrintRect divides the old layer's location by
  // scale_; ResetDocument then drops that layer.
  KeepCustomLocation();
  page_ = page;
  scale_ = PreviewScale(page_);
  preview_.ResetDocument();
  preview_.ReplaceMainPicture(PagePicture(page_, scale_));
  // SetZoom divides by scale_, so the new scale must already be in place.
  SetZoom(FitZoom(page_, preview_.View().ClientWidth(), preview_.View().ClientHeight()));
}

void TPrintPreview::PlacePrintLayer(const FloatRect& rect) {
  preview_.RemoveAllLayers();
  BitmapLayer& layer = preview_.AddBitmapLayer();
  // The layer holds its own copy, blended and linearly filtered for display, while composite stays
  // opaque and nearest for printing.
  layer.bitmap = composite;
  layer.bitmap.draw_mode = DrawMode::dmBlend;
  layer.bitmap.stretch_filter = StretchFilter::sfLinear;
  layer.location = Scaled(rect, scale_);
  preview_.Changed(layer.location);
  preview_.SelectLayer(&layer);
}

// A "Custom" layer lost with its page comes back where it was, as far as
// it lies on the new page; else the picture starts again at its actual size.
void TPrintPreview::SetLayer() {
  const PointF view_centre = preview_.View().ViewportCentre();
  // The viewport centre in preview pixels becomes page pixels, for Actual's centring.
  const PointF centre{view_centre.x / scale_, view_centre.y / scale_};
  const int w = composite.Width(), h = composite.Height();
  // A preset replaces the layer on every call; Custom keeps an existing layer untouched.
  if (!Custom.checked) {
    const SizePreset preset = Fit.checked    ? SizePreset::kFit
                              : Fill.checked ? SizePreset::kFill
                                             : SizePreset::kActual;
    PlacePrintLayer(PresetRect(preset, w, h, page_, centre));
  } else if (!PrintLayer()) {
    FloatRect rect = PresetRect(SizePreset::kActual, w, h, page_, centre);
    if (custom_location_) {
      const FloatRect& c = *custom_location_;
      // Clipped to the page, so the size may shrink. For example, (-300, 50, 200, 400) becomes (0,
      // 50, 200, 400). If nothing is left, the Actual rectangle is used.
      const FloatRect clipped{std::max(c.left, 0.0f), std::max(c.top, 0.0f),
                              std::min(c.right, static_cast<float>(page_.width)),
                              std::min(c.bottom, static_cast<float>(page_.height))};
      if (clipped.left < clipped.right && clipped.top < clipped.bottom) rect = clipped;
    }
    PlacePrintLayer(rect);
  }
  TransMera();
}

void TPrintPreview::ShowSize(const FloatRect& rect) {
  ImageWidth.value = ShownSize(rect.left, rect.right, PixelsPerUnit());
  ImageHeight.value = ShownSize(rect.top, rect.bottom, PixelsPerUnit());
}

void TPrintPreview::TransMera() {
  if (const std::optional<FloatRect> rect = PrintRect()) ShowSize(*rect);
}

// Callers make sure a layer exists: CorrectSize returns early when PrintRect is empty.
void TPrintPreview::MovePrintLayer(const FloatRect& rect) {
  BitmapLayer* layer = PrintLayer();
  preview_.SetLayerLocation(*layer, Scaled(rect, scale_));
  preview_.SelectLayer(nullptr);
  preview_.SelectLayer(layer);
}

void TPrintPreview::CorrectSize() {
  const std::optional<FloatRect> rect = PrintRect();
  if (!rect) return;
  const double factor = PixelsPerUnit();
  // Right and bottom come from the boxes times the unit. For example, 10 cm × 226.67 puts the
  // right edge 2266.7 page pixels from the left.
  MovePrintLayer({rect->left, rect->top, static_cast<float>(rect->left + ImageWidth.value * factor),
                  static_cast<float>(rect->top + ImageHeight.value * factor)});
}

void TPrintPreview::ImageWidthChange() {
  // The height follows the width by the composite's ratio. For example, width 10 at ratio 2 gives
  // 5.
  if (propos.checked) ImageHeight.value = ImageWidth.value / CompositeRatio();
  CorrectSize();
}

void TPrintPreview::ImageHeightChange() {
  if (propos.checked) ImageWidth.value = ImageHeight.value * CompositeRatio();
  CorrectSize();
}

void TPrintPreview::BookClick() {
  SetPage32();
  SetLayer();
}

void TPrintPreview::FillClick() {
  // Filling the margin distorts the proportions, so keeping them is switched off first.
  propos.checked = false;
  SetLayer();
}

void TPrintPreview::MyPrintersChange() {
  settings_.printer = MyPrinters.index;
  SetPage32();
  SetLayer();
}

void TPrintPreview::Button3Click() {
  PrinterBackend& backend = RequirePrinterBackend();
  // An empty result means the setup dialog was cancelled, and nothing changes.
  const std::optional<PageOrientation> chosen =
      services().PrinterSetup(CurrentPrinterName(backend, settings_), settings_.orientation);
  if (!chosen) return;
  Book.checked = *chosen == PageOrientation::kPortrait;
  Album.checked = !Book.checked;
  SetPage32();
  SetLayer();
}

void TPrintPreview::RBResizing(const FloatRect& old_location, FloatRect& new_location,
                               DragState state, Modifiers modifiers) {
  // Moves pass through untouched; only handle drags are adjusted.
  if (state == DragState::kMove || state == DragState::kNone) return;
  // Centre-resizing and ratio keeping work in page pixels, and the result is scaled back to
  // preview pixels.
  const FloatRect old_page = Scaled(old_location, 1 / scale_);
  FloatRect page = Scaled(new_location, 1 / scale_);
  if (modifiers.ctrl) ResizeAboutCentre(old_page, page, state);
  if (propos.checked) KeepRatio(page, CompositeRatio());
  new_location = Scaled(page, scale_);
  ShowSize(page);
  // Any handle drag switches to Custom, so later SetLayer calls keep the layer where the user left
  // it.
  Orig.checked = Fit.checked = Fill.checked = false;
  Custom.checked = true;
}

// The preview scale is the page zoom over scale_. For example, 0.06 at scale_ 0.25 gives 0.24.
void TPrintPreview::SetZoom(double zoom) { preview_.SetScale(static_cast<float>(zoom / scale_)); }

void TPrintPreview::ShowZoom() {
  ScaleCombo.SetValueText(std::to_string(Round(Zoom() * 100)) + "%");
}

void TPrintPreview::ScaleComboChange() {
  const std::optional<int> typed = TypedZoom(ScaleCombo.text);
  if (!typed) return;
  // Zero or negative values leave the zoom alone; the box is rewritten with the current zoom
  // either way.
  if (*typed > 0) SetZoom(*typed / 100.0);
  ShowZoom();
}

void TPrintPreview::PrintViewMouseWheelUp() {
  SetZoom(std::min(Zoom() * kWheelZoomStep, kMaxWheelZoom));
}

void TPrintPreview::PrintViewMouseWheelDown() {
  SetZoom(std::max(Zoom() / kWheelZoomStep, kMinZoom));
}

void TPrintPreview::Button1Click() {
  const std::optional<FloatRect> rect = PrintRect();
  if (!rect) throw Error("There is no picture on the page to print.");
  PrinterBackend& backend = RequirePrinterBackend();
  settings_.printer = MyPrinters.index;
  PrintJob job;
  job.printer = settings_.printer;
  job.copies = UpDown3.position;
  job.orientation = settings_.orientation;
  // Printers that write a file need a PDF path, asked for through a save dialog that starts from
  // the last one used.
  if (backend.WritesFile(job.printer)) {
    FileDialogRequest request;
    request.title = kPdfPrinterName;
    request.filter = "PDF document|*.pdf";
    request.file_name = pdf_file_name_;
    const std::optional<FileChoice> choice = services().ChooseSaveFile(request);
    if (!choice || choice->path.empty()) return;
    job.output_file = choice->path;
    // The suffix is added only when missing. The replace question is asked only for that extended
    // name, which differs from the chosen path; an existence check that fails reports false and
    // asks nothing.
    if (!EndsWith(job.output_file, ".pdf") && !EndsWith(job.output_file, ".PDF")) {
      job.output_file += ".pdf";
      std::error_code error;
      if (std::filesystem::exists(job.output_file, error) &&
          services().AskYesNoCancel(job.output_file +
                                    " already exists.\nDo you want to replace it?") != Answer::kYes)
        return;
    }
    // The kept name is the chosen path, without any added suffix.
    pdf_file_name_ = choice->path;
  }
  // The destructor runs on every exit, including exceptions from MakePrintPiece or Print, and
  // resets the bar unless it reached the last step.
  struct ResetOnFailure {
    ProgressBar& bar;
    ~ResetOnFailure() {
      if (bar.position != kLastProgress) bar.SetPosition(0);
    }
  } reset{Prog};
  Prog.SetPosition(1);
  Prog.SetPosition(2);
  // Throws when the printed rectangle has no size or lies off the page.
  const PrintPiece piece = MakePrintPiece(composite, *rect, page_);
  Prog.SetPosition(3);
  job.x = piece.x;
  job.y = piece.y;
  // The job points at the piece, which lives until this function returns, after Print.
  job.picture = &piece.picture;
  Prog.SetPosition(4);
  backend.Print(job);
  Prog.SetPosition(kLastProgress);
  Close(ModalResult::kOk);
}

void TPrintPreview::FormClose(ModalResult) {
  // The custom location is kept before ResetDocument drops the layer; then the page picture and
  // the composite are released.
  KeepCustomLocation();
  preview_.ResetDocument();
  preview_.ReplaceMainPicture(Bitmap32());
  composite = Bitmap32();
}

}  // namespace lumetta
