// Every window of the application has its view in the one list, and every
// control its form registers has a widget of that name in the view.
#include "ui/dialogs/dialog_views.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <memory>
#include <sstream>

#include "core/forms/scripted_services.h"
#include "core/shell/application.h"

namespace lumetta {
namespace {

const DialogView* ViewFor(const Form& form) {
  for (const DialogView& view : DialogViews())
    if (view.form_name == form.Name()) return &view;
  return nullptr;
}

struct DialogViewsTest : ::testing::Test {
  void SetUp() override { ASSERT_NE(QApplication::instance(), nullptr); }
  std::ostringstream out;
  ScriptedServices services{out};
  Application app{services, ""};
};

TEST_F(DialogViewsTest, EveryFormButTheMainOneHasAViewWithEveryControl) {
  int dialogs = 0;
  for (Form* form : app.forms().Forms()) {
    if (form == app.forms().main()) continue;
    ++dialogs;
    const DialogView* view = ViewFor(*form);
    ASSERT_NE(view, nullptr) << form->Name() << " has no view";
    std::unique_ptr<QDialog> dialog(view->make(*form, nullptr));
    for (const Form::Entry& entry : form->Entries())
      EXPECT_NE(dialog->findChild<QObject*>(QString::fromStdString(entry.name)), nullptr)
          << form->Name() << "." << entry.name;
  }
  EXPECT_EQ(dialogs, static_cast<int>(DialogViews().size()));
}

// Enter presses the default button: the form's OK and no other.
TEST_F(DialogViewsTest, TheFormsOkButtonIsTheDefaultOne) {
  for (Form* form : app.forms().Forms()) {
    if (form == app.forms().main()) continue;
    std::unique_ptr<QDialog> dialog(ViewFor(*form)->make(*form, nullptr));
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
      EXPECT_EQ(button->isDefault(), button->objectName().toStdString() == form->OkButton())
          << form->Name() << "." << button->objectName().toStdString();
  }
}

// Escape presses the form's Cancel button, whose handler closes the form.
TEST_F(DialogViewsTest, EscapePressesTheFormsCancelButton) {
  for (const char* name : {"TRasm", "TBackg"}) {
    Form& form = *app.forms().FindForm(name);
    std::unique_ptr<QDialog> dialog(ViewFor(form)->make(form, nullptr));
    services.modal_loop = [&](Form&) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(dialog.get(), &escape);
      EXPECT_FALSE(form.IsShowing()) << name;
    };
    EXPECT_EQ(services.ShowModal(form), ModalResult::kCancel) << name;
  }
}

TEST_F(DialogViewsTest, AViewGivenAnotherFormRefusesIt) {
  for (const DialogView& view : DialogViews())
    EXPECT_THROW(view.make(app.main_form(), nullptr), Error) << view.form_name;
}

}  // namespace
}  // namespace lumetta
