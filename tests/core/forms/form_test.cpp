/*
 * Checks how a Form registers controls under names and finds them again by name, handler name,
 * menu path or caption, and how the simulated user actions (click, set, select, double-click,
 * close) run the registered handlers. It also checks how ScriptedServices nests modal loops,
 * answers dialogs from queues and fires timers. Each TEST_F builds a fresh SampleForm over a
 * ScriptedServices that writes its report into an ostringstream. Handlers append to the form's log
 * string, so a test can check which handlers ran and in what order.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "core/forms/form_directory.h"
#include "core/forms/scripted_services.h"

namespace lumetta {
namespace {

// A small form with one control of each kind the registry treats specially.
class SampleForm : public Form {
 public:
  // The menu items are linked into a tree with Add before they are registered; the path lookups
  // such as "File>Fast Convert To..>TIFF" rely on this nesting, and they match captions with the
  // "&" left out.
  explicit SampleForm(Services& s) : Form("TSample", s) {
    main_menu.Add(file_menu);
    file_menu.Add(open_item);
    file_menu.Add(convert_menu);
    convert_menu.Add(tiff_item);
    Register("MainMenu1", main_menu);
    // File1's handler acts as the state handler: clicking Open1 runs it before Open1's own
    // handler, so copying open_enabled here decides whether that click goes through.
    Register("File1", file_menu, [this] {
      log += "state;";
      open_item.enabled = open_enabled;
    });
    // The fourth argument is a handler name, and Find accepts it as well as the registered name.
    Register(
        "Open1", open_item, [this] { log += "open;"; }, "mnFileOpenClick");
    Register("FastConvert1", convert_menu);
    Register(
        "TIFF1", tiff_item, [this] { log += "tiff;"; }, "BMP1Click");
    // The handler reads slider.position after UserSet has stored the clamped value, so setting
    // "500" logs "slider 100;".
    Register("Slider", slider,
             [this] { log += "slider " + std::to_string(slider.position) + ";"; });
    Register("Two", two);
    Register("Auto", automatic);
    // Closing with kOk from inside the handler is what ends a modal loop that clicks SaveButton,
    // and what makes an OK close press this button once it is declared.
    Register("SaveButton", save, [this] {
      log += "save;";
      Close(ModalResult::kOk);
    });
    Register("Prev", grid, [this] { log += "select;"; });
    // The double-click handler logs grid.selected. The grid test selects 1 and then double-clicks
    // 0, expecting "preview 0" and no second "select;", so a double-click sets the selection
    // without running the select handler.
    OnDoubleClick("Prev", [this] { log += "preview " + std::to_string(grid.selected) + ";"; });
    // With two items, index 2 is out of range and UserSelect must refuse it.
    grid.items = {"a.jpg", "b.jpg"};
  }

  MenuItem main_menu;
  MenuItem file_menu{"&File"};
  MenuItem open_item{"&Open...", "Ctrl+O"};
  MenuItem convert_menu{"Fast Convert To.."};
  MenuItem tiff_item{"TIFF"};
  // UserSet clamps to 100 here, so 100 is this gauge's upper bound.
  Gauge slider{1, 100, 70};
  RadioButton two{"2", "colors"};
  // Both buttons share the "colors" group and this one starts checked, so clicking Two must
  // uncheck it.
  RadioButton automatic{"Auto", "colors", true};
  Button save{"Save"};
  ItemList grid;
  bool open_enabled = true;
  std::string log;

 protected:
  // Logging each activation lets the activation test count how often each form was shown.
  void FormActivate() override { log += "activate;"; }
};

// Members are built in declaration order: out before services, which writes to it, and services
// before form, which holds it.
struct FormTest : ::testing::Test {
  std::ostringstream out;
  ScriptedServices services{out};
  SampleForm form{services};
};

TEST_F(FormTest, FindsByNameHandlerMenuPathAndCaption) {
  EXPECT_EQ(form.Find("Open1")->control, &form.open_item);
  EXPECT_EQ(form.Find("mnFileOpenClick")->control, &form.open_item);
  EXPECT_EQ(form.Find("File>Open...")->control, &form.open_item);
  EXPECT_EQ(form.Find("File>Fast Convert To..>TIFF")->control, &form.tiff_item);
  EXPECT_EQ(form.Find("Save")->control, &form.save);
  // An unknown name yields nullptr rather than an exception.
  EXPECT_EQ(form.Find("Nothing"), nullptr);
}

TEST_F(FormTest, MenuClickRunsTheStateHandlerFirstAndSkipsDisabledEntries) {
  // The first click logs "state;open;". After open_enabled is cleared, the state handler disables
  // Open1 and its handler is skipped, which leaves only "state;".
  form.UserClick(*form.Find("Open1"));
  form.open_enabled = false;
  form.UserClick(*form.Find("Open1"));
  EXPECT_EQ(form.log, "state;open;state;");
}

TEST_F(FormTest, SetClampsGaugesAndRejectsBadValues) {
  form.UserSet(*form.Find("Slider"), "500");
  EXPECT_EQ(form.slider.position, 100);
  // A value that is not a whole number throws BadValue before the handler runs, so the log keeps
  // one entry.
  EXPECT_THROW(form.UserSet(*form.Find("Slider"), "5x"), BadValue);
  EXPECT_EQ(form.log, "slider 100;");
}

TEST_F(FormTest, RadioButtonsOfAGroupExcludeEachOther) {
  form.UserClick(*form.Find("Two"));
  EXPECT_TRUE(form.two.checked);
  EXPECT_FALSE(form.automatic.checked);
}

TEST_F(FormTest, GridSelectAndDoubleClick) {
  form.UserSelect(*form.Find("Prev"), 1);
  form.UserDoubleClick(*form.Find("Prev"), 0);
  EXPECT_EQ(form.log, "select;preview 0;");
  EXPECT_THROW(form.UserSelect(*form.Find("Prev"), 2), BadValue);
}

TEST_F(FormTest, ModalLoopEndsWhenAHandlerClosesTheForm) {
  // While modal_loop is set, ShowModal runs it and returns the result the form was closed with.
  // With no loop it returns kCancel.
  services.modal_loop = [&](Form& f) { f.UserClick(*f.Find("SaveButton")); };
  EXPECT_EQ(services.ShowModal(form), ModalResult::kOk);
  services.modal_loop = nullptr;
  EXPECT_EQ(services.ShowModal(form), ModalResult::kCancel);
}

// A form activates once per showing; the main window again only when the
// outermost modal form has closed, also when its loop ended by an error.
TEST_F(FormTest, ActivationFollowsShowingAndTheOutermostModalClosing) {
  // The inner form shares the services and is shown from within the outer form's loop. The check
  // inside the loop shows on_modal_closed is not fired when the inner form closes, only when the
  // outer one does, and it fires again when the loop throws.
  SampleForm inner{services};
  int main_activations = 0;
  services.on_modal_closed = [&] { ++main_activations; };
  services.modal_loop = [&](Form& f) {
    if (&f == &form) services.ShowModal(inner);
    EXPECT_EQ(main_activations, 0);
    f.Close(ModalResult::kOk);
  };
  services.ShowModal(form);
  EXPECT_EQ(form.log, "activate;");
  EXPECT_EQ(inner.log, "activate;");
  EXPECT_EQ(main_activations, 1);
  services.modal_loop = [](Form&) { throw Error("script error"); };
  EXPECT_THROW(services.ShowModal(form), Error);
  EXPECT_EQ(main_activations, 2);
}

// While modal forms nest, the innermost is the one a user can reach.
TEST_F(FormTest, TheInnermostModalFormIsTheOneShowing) {
  SampleForm inner{services};
  std::vector<Form*> seen;
  services.modal_loop = [&](Form& f) {
    if (&f == &form) services.ShowModal(inner);
    // Each loop records ModalForm(): the inner form first, then the outer form once the inner one
    // has closed. After the nesting ends, or ends by an error, ModalForm() is null again.
    seen.push_back(services.ModalForm());
    f.Close(ModalResult::kOk);
  };
  EXPECT_EQ(services.ModalForm(), nullptr);
  services.ShowModal(form);
  EXPECT_EQ(seen, (std::vector<Form*>{&inner, &form}));
  EXPECT_EQ(services.ModalForm(), nullptr);
  services.modal_loop = [](Form&) { throw Error("script error"); };
  EXPECT_THROW(services.ShowModal(form), Error);
  EXPECT_EQ(services.ModalForm(), nullptr);
}

// OK and Cancel press the buttons the form declares, so that their handlers
// decide; a form without such a button, and the title-bar button, close by
// the result alone. A disabled button is not pressed.
TEST_F(FormTest, ClosingByOkOrCancelPressesTheDeclaredButton) {
  // Before any buttons are declared, UserClose only sets the result and runs no handler.
  form.UserClose(ModalResult::kOk);
  EXPECT_EQ(form.modal_result(), ModalResult::kOk);
  EXPECT_EQ(form.log, "");
  // DeclareButtons throws for an unknown name, for a control that is not a button (Slider), and
  // for the button's caption rather than its registered name.
  EXPECT_THROW(form.DeclareButtons("Nothing", ""), Error);
  EXPECT_THROW(form.DeclareButtons("", "Slider"), Error);
  EXPECT_THROW(form.DeclareButtons("Save", ""), Error);  // a caption, not the name
  form.DeclareButtons("SaveButton", "");
  EXPECT_EQ(form.OkButton(), "SaveButton");
  EXPECT_EQ(form.CancelButton(), "");
  // No cancel button is declared, so kCancel closes by the result alone. kOk presses SaveButton,
  // whose handler logs "save;" and closes with kOk.
  form.UserClose(ModalResult::kCancel);
  EXPECT_EQ(form.modal_result(), ModalResult::kCancel);
  form.UserClose(ModalResult::kOk);
  EXPECT_EQ(form.modal_result(), ModalResult::kOk);
  form.UserClose(ModalResult::kClose);
  EXPECT_EQ(form.modal_result(), ModalResult::kClose);
  form.save.enabled = false;
  // With the OK button disabled, it is not pressed and the result stays the kClose from the step
  // before, so "save;" appears only once.
  form.UserClose(ModalResult::kOk);
  EXPECT_EQ(form.modal_result(), ModalResult::kClose);
  EXPECT_EQ(form.log, "save;");
}

TEST_F(FormTest, ANameIsRegisteredOnce) {
  Button other{"Other"};
  // A duplicate name throws and leaves the first registration in place.
  EXPECT_THROW(form.Register("SaveButton", other), Error);
  EXPECT_EQ(form.Find("SaveButton")->control, &form.save);
}

TEST_F(FormTest, DirectoryResolvesMainAndQualifiedNames) {
  // The second TSample is never added, so every lookup below resolves against the one added form.
  SampleForm other(services);
  FormDirectory forms;
  forms.Add(form);
  forms.SetMain(form);
  // Unqualified names and menu paths resolve on the main form. A "Form.Name" prefix picks the form
  // by its name, and an unknown form name gives a null entry.
  EXPECT_EQ(forms.Resolve("Slider").entry->control, &form.slider);
  EXPECT_EQ(forms.Resolve("TSample.Slider").entry->control, &form.slider);
  EXPECT_EQ(forms.Resolve("File>Fast Convert To..>TIFF").entry->control, &form.tiff_item);
  EXPECT_EQ(forms.Resolve("TOther.Slider").entry, nullptr);
}

TEST(ScriptedServicesTest, AnswersFromQueuesThenDefaultsAndReportsEachDialog) {
  std::ostringstream out;
  ScriptedServices s(out);
  // Queued answers are used first: the second ask finds the queue empty and gets the default No,
  // and the colour dialog with nothing queued is cancelled. Each dialog writes one report line to
  // out.
  s.QueueAsk(Answer::kYes);
  s.QueueSave("out/pic", 3);
  EXPECT_EQ(s.AskYesNoCancel("Save changes to the file?"), Answer::kYes);
  EXPECT_EQ(s.AskYesNoCancel("Again?"), Answer::kNo);
  // The save dialog is opened with filter index 1, but the reply carries the queued path and index
  // 3.
  const auto save = s.ChooseSaveFile({"Save As", "", 1, "", "", {}});
  ASSERT_TRUE(save);
  EXPECT_EQ(save->filter_index, 3);
  EXPECT_FALSE(s.ChooseColor(0x00FF0000));
  s.ShowError("Broken file");
  EXPECT_EQ(out.str(),
            "dialog: ask \"Save changes to the file?\" -> yes\n"
            "dialog: ask \"Again?\" -> no\n"
            "dialog: save \"Save As\" index 1 -> out/pic 3\n"
            "dialog: color \"#0000FF\" -> cancel\n"
            "error: Broken file\n");
}

TEST(ScriptedServicesTest, WaitFiresPendingTimersAndTheOnesTheyStart) {
  std::ostringstream out;
  ScriptedServices s(out);
  std::string fired;
  // FireTimers also runs a timer started by a callback during the same run ("b"). A stopped timer
  // never fires, and nothing is left pending afterwards.
  s.StartTimer(100, true, [&] {
    fired += "a";
    s.StartTimer(10, true, [&] { fired += "b"; });
  });
  const TimerId stopped = s.StartTimer(5, true, [&] { fired += "x"; });
  s.StopTimer(stopped);
  s.FireTimers();
  EXPECT_EQ(fired, "ab");
  EXPECT_FALSE(s.HasPendingTimers());
}

}  // namespace
}  // namespace lumetta
