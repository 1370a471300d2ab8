#pragma once

#include "core/document/document.h"
#include "core/forms/form.h"
#include "core/history/history.h"

namespace lumetta {

// "Size": the main picture's new width and height, kept in proportion when
// asked, and the filter it is resampled with. OK resizes.
class TRasm : public Form {
 public:
  TRasm(Services& services, Document& doc, History& history);

  void FormActivate() override;
  // A side typed or stepped; the other follows when the proportions are kept.
  void Edit1Change();
  void Edit2Change();
  void UpDown1Click() { Edit1Change(); }
  void UpDown2Click() { Edit2Change(); }
  // OK, however the dialog is closed by it.
  void Button1Click() { Close(ModalResult::kOk); }

  Panel GroupBox1{"Setings"};                               // frames the two sizes
  Label Label1{"Width"};                                    // names the width box
  NumberBox Edit1{1, 10000, 1};                             // the new width, typed
  NumberArrows UpDown1{Edit1};                              // the width box's arrows
  Label Label3{"pixels"};                                   // the width's unit
  Label Label2{"Height"};                                   // names the height box
  NumberBox Edit2{1, 10000, 1};                             // the new height, typed
  NumberArrows UpDown2{Edit2};                              // the height box's arrows
  Label Label4{"pixels"};                                   // the height's unit
  CheckBox Prop{"Keep Proportions", true};                  // the other side follows
  Label Label5{"Resampling Method"};                        // names the filter list
  DropDown Resample{{"Nearest", "Bilinear", "Spline"}, 0};  // the resampling filter
  Button Button1{"OK"};                                     // resizes and closes
  Button Button2{"Cancel"};                                 // closes

 private:
  // OK resizes here, so that a size that cannot be made keeps the dialog open.
  bool FormCloseQuery(ModalResult result) override;

  Document& doc_;
  History& history_;
  // The picture's width over its height, taken at activation.
  double ratio_ = 1;
};

}  // namespace lumetta
