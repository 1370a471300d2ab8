// Every window of the application has its view in the one list, and every
// control its form registers has a widget of that name in the view.
#include "ui/dialogs/dialog_views.h"

#include <gtest/gtest.h>

#include <QApplication>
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

TEST_F(DialogViewsTest, AViewGivenAnotherFormRefusesIt) {
  for (const DialogView& view : DialogViews())
    EXPECT_THROW(view.make(app.main_form(), nullptr), Error) << view.form_name;
}

}  // namespace
}  // namespace lumetta
