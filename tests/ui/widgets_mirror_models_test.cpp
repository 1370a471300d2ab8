// Every shown widget mirrors its model after whatever the user does. For
// each registered form, each control is driven through its real widget (a
// click, a key), and then every widget of that form is compared with its
// control: checked, enabled, hidden, value, items and selection. A form is
// covered by being registered; the first difference names form, control and
// property.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "core/document/layer_commands.h"
#include "core/error.h"
#include "core/forms/controls.h"
#include "core/shell/application.h"
#include "core/shell/data_folder.h"
#include "testing/pictures.h"
#include "ui/dialogs/dialog_views.h"
#include "ui/dialogs/form_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_services.h"

namespace lumetta {
namespace {

namespace fs = std::filesystem;

// Real Qt services whose questions and dialogs answer at once: a modal form
// shows through the real path and is cancelled instead of waiting for a
// person, so that driving a button that opens one goes on.
class PromptServices : public QtServices {
 public:
  Answer AskYesNoCancel(const std::string&) override { return Answer::kNo; }
  void ShowMessage(const std::string&) override {}
  void ShowError(const std::string&) override {}
  std::optional<FileChoice> ChooseOpenFile(const FileDialogRequest&) override { return {}; }
  std::optional<FileChoice> ChooseSaveFile(const FileDialogRequest&) override { return {}; }
  std::optional<WinColor> ChooseColor(WinColor) override { return {}; }
  std::optional<PageOrientation> PrinterSetup(const std::string&, PageOrientation) override {
    return {};
  }
  void OpenUrl(const std::string&) override {}
  void RunDialog(Form& form, QDialog&) override {
    if (while_modal) while_modal(form);
    form.Close(ModalResult::kCancel);
  }

  // Runs while a modal form shows, before it is cancelled.
  std::function<void(Form&)> while_modal;
};

std::string OnOff(bool on) { return on ? "on" : "off"; }

std::string Differs(const std::string& property, const std::string& model,
                    const std::string& widget) {
  return property + ": model " + model + ", widget " + widget;
}

// The state a widget of this kind shows of its control; empty when equal.
std::string StateDifference(const Control& control, QWidget& widget) {
  switch (control.Kind()) {
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton: {
      auto* button = qobject_cast<QAbstractButton*>(&widget);
      const bool checked = control.Kind() == ControlKind::kCheckBox
                               ? static_cast<const CheckBox&>(control).checked
                               : static_cast<const RadioButton&>(control).checked;
      if (button && button->isCheckable() && button->isChecked() != checked)
        return Differs("checked", OnOff(checked), OnOff(button->isChecked()));
      return {};
    }
    case ControlKind::kGauge: {
      const int position = static_cast<const Gauge&>(control).position;
      int shown = position;
      if (auto* slider = qobject_cast<QAbstractSlider*>(&widget)) shown = slider->value();
      if (auto* spin = qobject_cast<QSpinBox*>(&widget)) shown = spin->value();
      if (shown != position)
        return Differs("position", std::to_string(position), std::to_string(shown));
      return {};
    }
    case ControlKind::kNumberBox: {
      const double value = static_cast<const NumberBox&>(control).value;
      double shown = value;
      if (auto* spin = qobject_cast<QSpinBox*>(&widget)) shown = spin->value();
      if (auto* spin = qobject_cast<QDoubleSpinBox*>(&widget)) shown = spin->value();
      if (std::abs(shown - value) > 1e-9)
        return Differs("value", std::to_string(value), std::to_string(shown));
      return {};
    }
    case ControlKind::kDropDown:
    case ControlKind::kFontDropDown: {
      const auto& list = static_cast<const DropDown&>(control);
      auto* combo = qobject_cast<QComboBox*>(&widget);
      if (!combo) return {};
      if (combo->count() != static_cast<int>(list.items.size()))
        return Differs("items", std::to_string(list.items.size()), std::to_string(combo->count()));
      if (combo->currentIndex() != list.index)
        return Differs("index", std::to_string(list.index), std::to_string(combo->currentIndex()));
      return {};
    }
    case ControlKind::kItemList: {
      const auto& list = static_cast<const ItemList&>(control);
      auto* grid = qobject_cast<QListWidget*>(&widget);
      if (!grid) return {};
      if (grid->count() != static_cast<int>(list.items.size()))
        return Differs("items", std::to_string(list.items.size()), std::to_string(grid->count()));
      if (grid->currentRow() != list.selected)
        return Differs("selected", std::to_string(list.selected),
                       std::to_string(grid->currentRow()));
      return {};
    }
    case ControlKind::kEdit: {
      auto* edit = qobject_cast<QLineEdit*>(&widget);
      const std::string& text = static_cast<const Edit&>(control).text;
      if (edit && edit->text().toStdString() != text)
        return Differs("text", text, edit->text().toStdString());
      return {};
    }
    case ControlKind::kProgressBar: {
      auto* bar = qobject_cast<QProgressBar*>(&widget);
      const int position = static_cast<const ProgressBar&>(control).position;
      if (bar && bar->value() != position)
        return Differs("position", std::to_string(position), std::to_string(bar->value()));
      return {};
    }
    default:
      return {};
  }
}

// Labels and panels are shown whatever their model's enabled says.
bool FollowsEnabled(const Control& control) {
  return control.Kind() != ControlKind::kLabel && control.Kind() != ControlKind::kPanel;
}

// The first control of `form` whose widget under `root` shows another state.
std::string FirstDifference(const Form& form, const QWidget& root) {
  for (const Form::Entry& entry : form.Entries()) {
    const QString name = QString::fromStdString(entry.name);
    const Control& control = *entry.control;
    std::string difference;
    // Menus are built from their entries each time they open; the window's
    // actions of the same names only carry the shortcuts.
    if (control.Kind() == ControlKind::kMenuItem) continue;
    if (QWidget* widget = root.findChild<QWidget*>(name)) {
      // A widget that shows two controls is compared under its own name.
      if (FollowsEnabled(control) && widget->testAttribute(Qt::WA_Disabled) == control.enabled)
        difference = Differs("enabled", OnOff(control.enabled), OnOff(!control.enabled));
      else if (!control.visible && !widget->isHidden())
        difference = Differs("visible", "off", "on");
      else
        difference = StateDifference(control, *widget);
    }
    if (!difference.empty()) return form.Name() + "." + entry.name + " " + difference;
  }
  return {};
}

// What a person does to a widget of this kind: a click on a button, a key
// on a slider, a spin box, a list or an edit.
bool Drive(QWidget& widget) {
  if (!widget.isEnabled() || !widget.isVisibleTo(widget.window())) return false;
  if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
    QTest::mouseClick(button, Qt::LeftButton);
  } else if (qobject_cast<QAbstractSlider*>(&widget) || qobject_cast<QAbstractSpinBox*>(&widget)) {
    QTest::keyClick(&widget, Qt::Key_PageUp);
  } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    if (combo->count() < 2 || combo->isEditable()) return false;
    QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
  } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
    if (list->count() == 0) return false;
    list->setFocus();
    QTest::keyClick(list, list->currentRow() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
  } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    if (edit->isReadOnly()) return false;
    QTest::keyClicks(edit, "7");
  } else {
    return false;
  }
  QApplication::processEvents();
  return true;
}

struct WidgetsMirrorModelsTest : ::testing::Test {
  void SetUp() override {
    ASSERT_NE(QApplication::instance(), nullptr);
    folder = fs::temp_directory_path() / ("lumetta-mirror-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "settings");
    ::setenv("LUMETTA_SETTINGS", (folder / "settings").c_str(), 1);
    for (const DialogView& view : DialogViews()) services.AddView(view.form_name, view.make);
    app = std::make_unique<Application>(services, ResolveDataFolder(std::nullopt));
  }
  void TearDown() override {
    app.reset();
    ::unsetenv("LUMETTA_SETTINGS");
    fs::remove_all(folder);
  }
  // A picture in the document, so that the commands have something to act on.
  void OpenPicture() {
    Bitmap32 picture(120, 80);
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 120; ++x) picture.Row(y)[x] = MakeColor32(2 * x, 3 * y, x + y);
    app->main_form().document().ReplaceMainPicture(std::move(picture));
  }

  fs::path folder;
  PromptServices services;
  std::unique_ptr<Application> app;
};

TEST_F(WidgetsMirrorModelsTest, EveryDialogShowsItsModelAfterEachAction) {
  app->Start({});
  OpenPicture();
  // The layer dialogs open on a selected picture layer.
  ConvertPictureToLayer(app->main_form().document());
  int driven = 0;
  for (Form* form : app->forms().Forms()) {
    if (form == app->forms().main()) continue;
    const DialogView* view = nullptr;
    for (const DialogView& candidate : DialogViews())
      if (candidate.form_name == form->Name()) view = &candidate;
    ASSERT_NE(view, nullptr) << form->Name();
    std::unique_ptr<QDialog> dialog(view->make(*form, nullptr));
    // A view of its own kind (the full-screen preview) has no binder.
    auto* bound = dynamic_cast<FormDialog*>(dialog.get());
    if (!bound) continue;
    const auto open = [&] {
      if (!form->IsShowing()) form->Shown();
      bound->Refresh();
      dialog->show();
    };
    try {
      open();
    } catch (const Error&) {
      continue;  // refused to open here, as it would be in the window
    }
    EXPECT_EQ(FirstDifference(*form, *dialog), "") << "as opened";
    for (const Form::Entry& entry : form->Entries()) {
      QWidget* widget = dialog->findChild<QWidget*>(QString::fromStdString(entry.name));
      if (!widget || !Drive(*widget)) continue;
      ++driven;
      EXPECT_EQ(FirstDifference(*form, *dialog), "") << "after driving " << entry.name;
      try {
        open();
      } catch (const Error&) {
        break;
      }
    }
    if (form->IsShowing()) form->Close(ModalResult::kCancel);
    dialog->hide();
  }
  EXPECT_GT(driven, 80);
}

// The main window's tabs, panels and buttons; the menus' commands are left
// to the scripts.
TEST_F(WidgetsMirrorModelsTest, TheMainWindowShowsItsModelAfterEachAction) {
  MainWindow window(app->main_form());
  services.SetMainWindow(&window);
  window.show();
  app->Start({});
  OpenPicture();
  window.Refresh();
  const Form& form = app->main_form();
  EXPECT_EQ(FirstDifference(form, window), "") << "as opened";
  // What shows behind a dialog is what the command that opened it changed
  // (choosing "Ready" checks it and opens the album at once).
  std::string driving;
  services.while_modal = [&](Form& dialog) {
    EXPECT_EQ(FirstDifference(form, window), "")
        << "behind " << dialog.Name() << " opened by " << driving;
  };
  std::set<std::string> driven;
  auto* tabs = window.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  for (int tab = 0; tab < tabs->count(); ++tab) {
    tabs->setCurrentIndex(tab);
    QApplication::processEvents();
    for (const Form::Entry& entry : form.Entries()) {
      if (entry.control->Kind() == ControlKind::kMenuItem || driven.count(entry.name)) continue;
      // Opening another file would leave the picture this test works on.
      if (entry.name == "btnOpen" || entry.name == "StartOtherDocument") continue;
      QWidget* widget = window.findChild<QWidget*>(QString::fromStdString(entry.name));
      driving = entry.name;
      if (!widget || !Drive(*widget)) continue;
      driven.insert(entry.name);
      EXPECT_EQ(FirstDifference(form, window), "") << "after driving " << entry.name;
    }
  }
  EXPECT_GT(driven.size(), 40u);
  services.while_modal = nullptr;
  services.SetMainWindow(nullptr);
}

}  // namespace
}  // namespace lumetta
