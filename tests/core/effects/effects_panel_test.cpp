// The effects panel driven through its handlers, as the view and the CLI do.
#include "core/effects/effects_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/effects/catalog.h"
#include "core/error.h"
#include "core/forms/scripted_services.h"
#include "core/io/io_fixtures.h"
#include "fake_host.h"

namespace lumetta {
namespace {

using testing::Gradient;
using testing::SamePixels;
using testing::Solid;

// A main window holding the panel, over a fake document and a data folder
// whose catalog folders hold empty files of the given names.
struct PanelFixture {
  // Points the host at a temporary data folder and creates only its Prev/Effects/Color folder,
  // writing one character into each named file so the panel's folder listing sees it.
  explicit PanelFixture(std::initializer_list<const char*> color_files = {}) {
    host.data_folder = data.Path();
    const auto color = std::filesystem::path(data.Path()) / "Prev/Effects/Color";
    std::filesystem::create_directories(color);
    for (const char* name : color_files) std::ofstream(color / name) << "x";
    // Tall enough for the wave, wide enough for mosaic blocks of 2.
    host.main = Gradient(160, 50, 8);
  }

  // Looks a control up by the name the panel registered and throws Error with that name when it is
  // absent, so a misspelt name fails the test with a message instead of dereferencing null.
  const Form::Entry& Entry(const char* name) {
    const Form::Entry* e = form.Find(name);
    if (!e) throw Error(std::string("no control ") + name);
    return *e;
  }
  // The user picks category c and double-clicks thumbnail i.
  void Preview(int c, int i) {
    // Choosing a category reloads Prev from that category's folder and replaces its items, so the
    // double-click has to come after it.
    form.UserSet(Entry("EFBox"), std::to_string(c));
    DoubleClick(i);
  }
  void DoubleClick(int i) {
    // Pads the grid with placeholder items up to index i, so the double-click lands on a listed
    // thumbnail even when the category folder is missing; with an empty grid and i = 2 it pushes
    // three items.
    for (int k = static_cast<int>(panel.Prev.items.size()); k <= i; ++k)
      panel.Prev.items.push_back("thumbnail");
    form.UserDoubleClick(Entry("Prev"), i);
  }

  // Members are built in declaration order: the data folder and host exist before the constructor
  // body runs, services before the form that takes them, and the form and host before the panel.
  testing::TempFolder data;
  testing::FakeHost host;
  std::ostringstream out;
  ScriptedServices services{out};
  Form form{"TMainForm", services};
  int gauge_changes = 0;
  // The same FakeHost fills both host arguments, and the callback counts each time the panel
  // reports a gauge change.
  EffectsPanel panel{form, host, host, [this] { ++gauge_changes; }};
};

TEST(EffectsPanel, RegistersEveryControlByName) {
  PanelFixture f;
  for (const char* name :
       {"EFBox", "Accent", "AcCont", "Thicka", "Prev", "PVIEW", "APP", "Button16", "Colororing",
        "Precig", "ColCol", "CEB", "BridBar", "Light", "LBrid"})
    EXPECT_NE(f.form.Find(name), nullptr) << name;
  // Find also resolves a handler name to the control it is bound to: PrevClick belongs to PVIEW
  // and Button15Click to APP.
  EXPECT_EQ(f.form.Find("PrevClick")->name, "PVIEW");
  EXPECT_EQ(f.form.Find("Button15Click")->name, "APP");
  f.form.UserSet(f.Entry("Thicka"), "12");
  // Each UserSet on a gauge fires the callback once, and LBrid's 300 is held to its top of 250.
  f.form.UserSet(f.Entry("LBrid"), "300");
  EXPECT_EQ(f.gauge_changes, 2);
  EXPECT_EQ(f.panel.LBrid.position, 250);
}

// Activating the form loads the color category as full paths in name order, without the hidden
// file and with no selection, enables Apply, shows the color controls instead of the light ones
// and puts BridBar back from 5 to 70.
TEST(EffectsPanel, LoadsACategoryAsItsSortedFileNames) {
  PanelFixture f({"b.jpg", "A.jpg", "c.JPG", ".hidden"});
  EXPECT_FALSE(f.panel.APP.enabled);
  f.panel.BridBar.position = 5;
  f.panel.FormActivate();
  const std::string folder = f.data.Path() + "/Prev/Effects/Color/";
  EXPECT_EQ(f.panel.Prev.items,
            (std::vector<std::string>{folder + "A.jpg", folder + "b.jpg", folder + "c.JPG"}));
  EXPECT_EQ(f.panel.Prev.selected, -1);
  EXPECT_TRUE(f.panel.APP.enabled);
  EXPECT_TRUE(f.panel.Colororing.visible);
  EXPECT_FALSE(f.panel.Light.visible);
  EXPECT_EQ(f.panel.BridBar.position, 70);
  // A missing folder shows an empty grid.
  f.form.UserSet(f.Entry("EFBox"), "Illumination Effects");
  EXPECT_TRUE(f.panel.Prev.items.empty());
  EXPECT_TRUE(f.panel.Light.visible);
  EXPECT_FALSE(f.panel.Colororing.visible);
}

TEST(EffectsPanel, ListsOnlyPictureFilesSoThatIndexesMatchTheTable) {
  // Only picture extensions, in any case, are listed, so item i stays row i of the category table;
  // otherwise 01.INI would push 02.PNG to a later index.
  PanelFixture f({"01.jpg", "01.INI", "02.PNG", "notes.txt"});
  f.panel.FormActivate();
  const std::string folder = f.data.Path() + "/Prev/Effects/Color/";
  EXPECT_EQ(f.panel.Prev.items, (std::vector<std::string>{folder + "01.jpg", folder + "02.PNG"}));
}

TEST(EffectsPanel, AccentAndManualSettingsEnableTheirControls) {
  PanelFixture f;
  EXPECT_FALSE(f.panel.Thicka.enabled);
  EXPECT_FALSE(f.panel.CEB.enabled);
  for (int a = 0; a < 7; ++a) {
    f.form.UserSet(f.Entry("Accent"), std::to_string(a));
    EXPECT_EQ(f.panel.AcCont.enabled, a == 1 || a == 2) << a;
    EXPECT_EQ(f.panel.Thicka.enabled, a == 1 || a == 2) << a;
  }
  f.form.UserSet(f.Entry("Accent"), "Only Center");
  f.panel.FormActivate();
  EXPECT_EQ(f.panel.Accent.index, 0);
  EXPECT_FALSE(f.panel.Thicka.enabled);
  // Each click on Precig flips manual settings, enabling or disabling the color button and BridBar
  // together.
  f.form.UserClick(f.Entry("Precig"));
  EXPECT_TRUE(f.panel.CEB.enabled && f.panel.BridBar.enabled);
  f.form.UserClick(f.Entry("Precig"));
  EXPECT_FALSE(f.panel.CEB.enabled || f.panel.BridBar.enabled);
}

TEST(EffectsPanel, TheColorButtonCopiesTheChosenColor) {
  PanelFixture f;
  f.form.UserClick(f.Entry("Precig"));
  // ScriptedServices answers the next color dialog with the queued color; the log prints 0x3366CC
  // as #CC6633, with red taken from the low byte.
  f.services.QueueColor(0x3366CC);
  f.form.UserClick(f.Entry("CEB"));
  EXPECT_EQ(f.panel.ColCol.color, 0x3366CCu);
  EXPECT_EQ(f.host.all_color, 0x3366CCu);
  EXPECT_NE(f.out.str().find("dialog: color \"#C8BF77\" -> #CC6633"), std::string::npos)
      << f.out.str();
  // Nothing is queued now, so the dialog counts as cancelled and ColCol keeps the earlier color.
  f.form.UserClick(f.Entry("CEB"));  // cancelled
  EXPECT_EQ(f.panel.ColCol.color, 0x3366CCu);
}

TEST(EffectsPanel, ColorPresetsAndManualSettings) {
  PanelFixture f;
  f.host.main = Solid(2, 2, kOpaqueWhite);
  // Thumbnail 2's preset tints white to opaque red and copies the preset color, 0x0000FF with red
  // in the low byte, into ColCol and the host.
  f.Preview(kColorCategory, 2);  // red
  EXPECT_TRUE(SamePixels(f.host.main, Solid(2, 2, 0xFFFF0000u)));
  EXPECT_EQ(f.panel.ColCol.color, 0x0000FFu);
  EXPECT_EQ(f.host.all_color, 0x0000FFu);
  f.form.UserClick(f.Entry("Precig"));
  f.form.UserSet(f.Entry("ColCol"), "#808080");
  f.form.UserSet(f.Entry("BridBar"), "255");  // limited to 250
  // With Precig on, the typed gray and BridBar replace the preset color and the default gauge; the
  // 125 is 250 × 128 div 255.
  f.DoubleClick(2);
  // The leading Undo brought white back; gray 128 tint, then 128 + 125.
  EXPECT_TRUE(SamePixels(f.host.main, Solid(2, 2, MakeColor32(253, 253, 253))));
  EXPECT_EQ(f.panel.ColCol.color, 0x808080u);
}

TEST(EffectsPanel, PreviewingTwiceEqualsPreviewingOnce) {
  // Every thumbnail without random draws: the second preview first undoes the first.
  for (int c = 0; c < 5; ++c)
    for (int i = 0; i < kEffectCategories[static_cast<std::size_t>(c)].thumbnails; ++i) {
      if (c == kTraditionalCategory && (i == 0 || i == 3 || i == 4)) continue;
      PanelFixture f;
      // Serves every data file any thumbnail reads, each a different gradient because the seed
      // grows with the map's size, so no effect fails on a missing file.
      for (const char* name :
           {"Svet/01.jpg",     "Svet/02.jpg",     "Svet/03.jpg",    "Svet/04.jpg",
            "Svet/05.jpg",     "Svet/06.jpg",     "Svet/07.jpg",    "Svet/08.jpg",
            "Svet/09.jpg",     "Svet/10.jpg",     "Svet/11.jpg",    "Svet/12.jpg",
            "Svet/13.jpg",     "Svet/14.jpg",     "Svet/15.jpg",    "Plasma/01.jpg",
            "Plasma/002.jpg",  "Plasma/03.jpg",   "Plasma/04.bmp",  "Plasma/05.bmp",
            "Plasma/05.jpg",   "Plasma/06.jpg",   "Plasma/007.jpg", "Plasma/s001.jpg",
            "Plasma/s002.jpg", "Plasma/s003.jpg", "Masks/M12.png"})
        f.host.data[name] = Gradient(7, 5, static_cast<std::uint32_t>(f.host.data.size() * 37));
      const Bitmap32 original = f.host.main;
      f.Preview(c, i);
      const Bitmap32 once = f.host.main;
      EXPECT_FALSE(SamePixels(once, original)) << EffectName(c, i);
      f.Preview(c, i);
      EXPECT_TRUE(SamePixels(f.host.main, once)) << EffectName(c, i);
      // After the second preview the undo slot is still marked as the panel's preview, which lets
      // Button16, the Cancel button, restore the original.
      EXPECT_TRUE(f.host.UndoHoldsPreview());
      f.form.UserClick(f.Entry("Button16"));
      EXPECT_TRUE(SamePixels(f.host.main, original)) << EffectName(c, i);
    }
}

// Brightening adds 70 × 200 div 255 = 54 to 200, and thumbnail 10 then takes 70 × 254 div 255 = 69
// from 254.
TEST(EffectsPanel, ApplyKeepsThePreviewAndTheNextBuildsOnIt) {
  PanelFixture f;
  f.host.main = Solid(3, 3, MakeColor32(200, 200, 200));
  f.Preview(kTraditionalCategory, 9);  // 200 -> 254
  f.form.UserClick(f.Entry("APP"));
  f.form.UserClick(f.Entry("Button16"));  // Cancel after Apply does nothing
  EXPECT_TRUE(SamePixels(f.host.main, Solid(3, 3, MakeColor32(254, 254, 254))));
  f.Preview(kTraditionalCategory, 10);  // 254 - 69 = 185
  EXPECT_TRUE(SamePixels(f.host.main, Solid(3, 3, MakeColor32(185, 185, 185))));
  f.form.UserClick(f.Entry("Button16"));
  EXPECT_TRUE(SamePixels(f.host.main, Solid(3, 3, MakeColor32(254, 254, 254))));
}

TEST(EffectsPanel, APreviewWithoutAThumbnailInTheTableDoesNothing) {
  PanelFixture f;
  // The undo slot is marked as a preview, so any take-back would show in undo_runs; both attempts
  // must stop before it because no table row can run.
  f.host.holds_preview = true;
  f.form.UserClick(f.Entry("PVIEW"));  // nothing selected
  f.Preview(kDistortionCategory, 9);   // past the table
  EXPECT_EQ(f.host.undo_runs, 0);
  EXPECT_TRUE(SamePixels(f.host.main, Gradient(160, 50, 8)));
}

TEST(EffectsPanel, TheAccentLimitsTheEffectToItsArea) {
  // 10 x 10 at thickness 35: margin Round(3.5) = 4, the rectangle is the
  // centre 2 x 2, and its one border line covers all of it.
  for (const bool border : {false, true}) {
    PanelFixture f;
    f.host.main = Solid(10, 10, MakeColor32(200, 200, 200));
    f.form.UserSet(f.Entry("Accent"), "Only Center");
    f.form.UserSet(f.Entry("Thicka"), "35");
    f.form.UserSet(f.Entry("AcCont"), border ? "on" : "off");
    f.Preview(kTraditionalCategory, 10);
    // Inside the rectangle thumbnail 10 darkens 200 by 70 × 200 div 255 = 54 to 146; with the
    // border on, the one line drawn in white covers all four centre pixels.
    const Color32 centre = border ? kOpaqueWhite : MakeColor32(146, 146, 146);
    EXPECT_EQ(f.host.main.Row(4)[4], centre);
    EXPECT_EQ(f.host.main.Row(5)[5], centre);
    EXPECT_EQ(f.host.main.Row(3)[4], MakeColor32(200, 200, 200));
    f.form.UserClick(f.Entry("Button16"));
    EXPECT_TRUE(SamePixels(f.host.main, Solid(10, 10, MakeColor32(200, 200, 200))));
  }
}

TEST(EffectsPanel, AnEffectOnASelectedLayerIsNotAccentedOnTheMainPicture) {
  PanelFixture f;
  f.host.layer = Solid(4, 4, kOpaqueWhite);
  const Bitmap32 main = f.host.main;
  f.form.UserSet(f.Entry("Accent"), "Only Edges");
  f.Preview(kColorCategory, 2);
  EXPECT_TRUE(SamePixels(f.host.main, main));
  EXPECT_TRUE(SamePixels(*f.host.layer, Solid(4, 4, 0xFFFF0000u)));
  f.form.UserClick(f.Entry("APP"));
  const Bitmap32 layer = *f.host.layer;
  // Thumbnail 9 works on the main picture, so the accent applies: the centre pixel of the 160 × 50
  // picture keeps its color while the corner changes.
  f.Preview(kTraditionalCategory, 9);  // brightens the main picture: accented
  EXPECT_TRUE(SamePixels(*f.host.layer, layer));
  EXPECT_EQ(f.host.main.Row(25)[80], main.Row(25)[80]);
  EXPECT_NE(f.host.main.Row(0)[0], main.Row(0)[0]);
}

// A failed preview leaves the document as it was before it: its own change
// goes back, and so does the earlier preview it had taken back first.
TEST(EffectsPanel, AFailedPreviewLeavesThePictureAsItWas) {
  PanelFixture f;
  const Bitmap32 original = f.host.main;
  // Artistic thumbnail 5 reads Plasma/03.jpg, which the fixture's data folder lacks, so the
  // preview throws the loader's Error.
  EXPECT_THROW(f.Preview(kArtisticCategory, 5), Error);
  EXPECT_TRUE(SamePixels(f.host.main, original));
  EXPECT_FALSE(f.host.undo.has_value());
  EXPECT_GT(f.host.changes, 0);

  f.Preview(kTraditionalCategory, 9);
  const Bitmap32 previewed = f.host.main;
  EXPECT_THROW(f.Preview(kArtisticCategory, 5), Error);
  EXPECT_TRUE(SamePixels(f.host.main, previewed));
  // The earlier preview is back in place and still marked, so Cancel can return to the original.
  EXPECT_TRUE(f.host.UndoHoldsPreview());
  f.form.UserClick(f.Entry("Button16"));
  EXPECT_TRUE(SamePixels(f.host.main, original));
}

// Only the last preview's own snapshot is taken back: after another command
// recorded, the next preview builds on that command's result.
TEST(EffectsPanel, APreviewNeverTakesBackAnotherCommand) {
  PanelFixture f;
  f.host.main = Solid(3, 3, MakeColor32(200, 200, 200));
  f.Preview(kTraditionalCategory, 9);  // 200 -> 254
  // Recording another snapshot clears the FakeHost's preview mark, so the panel must not take this
  // snapshot back before the next preview.
  f.host.RecordMainPictureUndo();      // another command after the preview
  f.host.main = Solid(3, 3, MakeColor32(200, 200, 200));
  f.Preview(kTraditionalCategory, 10);
  // Taking back that command would darken the preview's 254 to 185.
  PanelFixture fresh;
  fresh.host.main = Solid(3, 3, MakeColor32(200, 200, 200));
  fresh.Preview(kTraditionalCategory, 10);
  // Both pictures are 200 darkened to 146; taking back the recorded snapshot would have restored
  // 254 first.
  EXPECT_TRUE(SamePixels(f.host.main, fresh.host.main));
  EXPECT_FALSE(SamePixels(f.host.main, Solid(3, 3, MakeColor32(185, 185, 185))));
}

}  // namespace
}  // namespace lumetta
