#pragma once

#include <optional>

#include "core/document/document.h"
#include "core/document/view_mouse.h"
#include "core/forms/form.h"
#include "core/print/print_layout.h"

namespace lumetta {

// "Print": the composite on a page preview in page pixels, where the user
// chooses the printer, copies, orientation and the printed size and place
// (by a preset, by the size boxes or with the selection handles), then
// prints one page.
class TPrintPreview : public Form {
 public:
  TPrintPreview(Services& services, PrinterSettings& settings);

  // What is printed: the main window's composite, made just before showing.
  Bitmap32 composite;

  void FormActivate() override;
  // The page for the orientation the radio buttons show, fitted into the
  // preview; the preview's layers go.
  void SetPage32();
  // The print layer by the size preset (a "Custom" layer stays), then TransMera.
  void SetLayer();
  // The print layer's size into the size boxes, in the chosen unit.
  void TransMera();
  // The print layer's size from the size boxes, its top-left corner kept.
  void CorrectSize();
  void ImageWidthChange();
  void ImageHeightChange();
  void MeraChange() { TransMera(); }
  void BookClick();
  void AlbumClick() { BookClick(); }
  void OrigClick() { SetLayer(); }
  void FitClick() { SetLayer(); }
  void FillClick();
  void CustomClick() { SetLayer(); }
  // Another printer: its page and the presets' rectangles.
  void MyPrintersChange();
  // "Settings": the printer setup dialog; its orientation rebuilds the page.
  void Button3Click();
  // The selection handles' rule; any handle drag counts, a move does nothing.
  void RBResizing(const FloatRect& old_location, FloatRect& new_location, DragState state,
                  Modifiers modifiers);
  void ScaleComboChange();
  void PrintViewMouseWheelUp();
  void PrintViewMouseWheelDown();
  // "Print": one page to the chosen printer, then the dialog closes.
  void Button1Click();
  void Button2Click() { Close(ModalResult::kCancel); }

  Document& PreviewDocument() { return preview_; }
  ViewMouse& PreviewMouse() { return preview_mouse_; }
  PageSize Page() const { return page_; }
  // The print layer's location in page pixels, when there is one.
  std::optional<FloatRect> PrintRect() const;
  // The preview's zoom in page pixels: 1 shows one page pixel per screen pixel.
  double Zoom() const;

  static constexpr int kViewWidth = 460;
  static constexpr int kViewHeight = 520;
  static constexpr int kMaxCopies = 2000;

  Panel PrintView;                                    // the page preview
  Label Label1{"Printer"};                            // names the printer list
  DropDown MyPrinters;                                // the system's printers
  Label Label2{"Copies"};                             // names the copies box
  NumberBox Edit1{1, kMaxCopies, 1};                  // copies, typed
  NumberArrows UpDown3{Edit1};                        // its arrows
  Panel GroupBox1{"Page Orientation"};                // frames the orientation
  RadioButton Book{"Portrait", "Orientation", true};  // portrait page
  RadioButton Album{"Landscape", "Orientation"};      // landscape page
  Panel GroupBox2{"Size Presets"};                    // frames the presets
  RadioButton Orig{"Actual", "Preset", true};         // one pixel per page pixel
  RadioButton Fit{"Fit to page", "Preset"};           // as large as fits, proportions kept
  RadioButton Fill{"Fill the page", "Preset"};        // the whole margin's inside
  RadioButton Custom{"Custom", "Preset"};             // as the user made it
  Label Label3{"Width"};                              // names the width box
  NumberBox ImageWidth{0, 30000, 0, 2};               // printed width in the unit
  Label Label4{"Height"};                             // names the height box
  NumberBox ImageHeight{0, 30000, 0, 2};              // printed height in the unit
  DropDown Mera{{"Sm", "Inches"}, 0};                 // the unit
  CheckBox propos{"Keep proportions", true};          // the composite's proportions
  Label Label5{"Zoom"};                               // names the zoom box
  DropDown ScaleCombo{{"1%", "2%", "3%", "5%", "7%", "10%", "15%", "25%", "50%", "75%", "100%"},
                      -1,
                      true};   // the preview's zoom
  ProgressBar Prog{0, 5, 0};   // printing progress
  Button Button3{"Settings"};  // the printer setup dialog
  Button Button1{"Print"};     // prints and closes
  Button Button2{"Cancel"};    // closes

 protected:
  void FormClose(ModalResult result) override;

 private:
  BitmapLayer* PrintLayer() const;
  // Replaces the preview's layers by a print layer at `rect` (page pixels).
  void PlacePrintLayer(const FloatRect& rect);
  void MovePrintLayer(const FloatRect& rect);
  void ShowSize(const FloatRect& rect);
  void SetZoom(double zoom);
  void ShowZoom();
  double PixelsPerUnit() const { return Mera.index == 1 ? kPixelsPerInch : kPixelsPerCm; }
  double CompositeRatio() const;
  // The custom location, kept while the page is rebuilt.
  void KeepCustomLocation();

  PrinterSettings& settings_;
  Document preview_;
  ViewMouse preview_mouse_{preview_};
  PageSize page_;
  // Preview pixels per page pixel.
  double scale_ = 1;
  std::optional<FloatRect> custom_location_;
  // The PDF file last printed to, offered again.
  std::string pdf_file_name_;
};

}  // namespace lumetta
