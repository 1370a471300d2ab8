#pragma once

#include <QDialog>
#include <span>

#include "core/error.h"
#include "core/forms/form.h"

namespace lumetta {

// The view of every window other than the main one, by the name of its form
// model. The application and the tests register them all from this list,
// with QtServices::AddView.
struct DialogView {
  const char* form_name;
  QDialog* (*make)(Form& form, QWidget* parent);
};

std::span<const DialogView> DialogViews();

// The views, one file each.
QDialog* MakeFullPreviewView(Form& form, QWidget* parent);
QDialog* MakeCompressView(Form& form, QWidget* parent);
QDialog* MakeWebpOptionsView(Form& form, QWidget* parent);
QDialog* MakeGifTypeView(Form& form, QWidget* parent);
QDialog* MakeAboutBoxView(Form& form, QWidget* parent);
QDialog* MakeRaiserView(Form& form, QWidget* parent);
QDialog* MakeMaskiView(Form& form, QWidget* parent);
QDialog* MakeNadShaView(Form& form, QWidget* parent);
QDialog* MakeSvchView(Form& form, QWidget* parent);
QDialog* MakeStcView(Form& form, QWidget* parent);
QDialog* MakeResizeView(Form& form, QWidget* parent);
QDialog* MakeBrightnessView(Form& form, QWidget* parent);
QDialog* MakeBalanceView(Form& form, QWidget* parent);
QDialog* MakeRotateView(Form& form, QWidget* parent);
QDialog* MakeCropCanvasView(Form& form, QWidget* parent);
QDialog* MakeCropLayerView(Form& form, QWidget* parent);
QDialog* MakeTexterView(Form& form, QWidget* parent);
QDialog* MakePrintPreviewView(Form& form, QWidget* parent);
QDialog* MakeBackgView(Form& form, QWidget* parent);
QDialog* MakeSborView(Form& form, QWidget* parent);
QDialog* MakeAlbumView(Form& form, QWidget* parent);
QDialog* MakeNewProjectView(Form& form, QWidget* parent);

// `form` as the model a view is made for; an error when the list pairs the
// view with another form.
template <typename Model>
Model& ModelOf(Form& form) {
  auto* model = dynamic_cast<Model*>(&form);
  if (!model) throw Error("The window " + form.Name() + " is not the window its view shows.");
  return *model;
}

}  // namespace lumetta
