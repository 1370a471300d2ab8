// The composition templates on the real document and history of the main
// window, with each kind of background.
#include <filesystem>
#include <fstream>

#include "core/composition/quad_warp.h"
#include "core/io/picture_files.h"
#include "shell_fixture.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

using testing::SamePixels;
using testing::Solid;

constexpr Color32 kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu;
constexpr int W = 200, H = 160;

// Builds a data folder before Start so the application lists it. It holds one caption for each
// template, a PNG and a JPEG mask, and a card that is not a picture.
struct CompositionWiring : testing::ShellFixture {
  void SetUp() override {
    ShellFixture::SetUp();
    const auto data = folder / "data";
    std::filesystem::create_directories(data / "Captions");
    std::filesystem::create_directories(data / "Masks");
    std::filesystem::create_directories(data / "Cards");
    for (int i = 1; i <= kTemplateCount; ++i) {
      std::string name = "0";
      name.append(std::to_string(i)).append(".png");
      SavePng(Solid(12, 12, kOpaqueWhite), (data / "Captions" / name).string());
    }
    SavePng(Solid(8, 8, kOpaqueWhite), (data / "Masks/M01.png").string());
    SaveJpeg(Solid(8, 8, kOpaqueWhite), (data / "Masks/M11.jpg").string(), 90);
    // A card holding text fails to decode, for the unreadable-background test.
    std::ofstream(data / "Cards/Broken.jpg") << "not a picture";
    data_folder = data.string();
    Start();
    doc().ReplaceMainPicture(Solid(W, H, kRed));
  }
  CompositionPanel& panel() { return form().composition_panel(); }
  void Set(const char* name, const std::string& value) {
    form().UserSet(*form().Find(name), value);
  }
};

TEST_F(CompositionWiring, TheDeferredStepListsTheTemplatesAndSelectsTheFirst) {
  EXPECT_EQ(panel().CPVIS.items.size(), 8u);
  EXPECT_EQ(panel().CPVIS.selected, 0);
}

TEST_F(CompositionWiring, PreviewComposesOnTheSolidColorAndCancelBringsThePhotoBack) {
  Set("SColor", "#0000FF");
  // Button19 previews. The layers are merged, the size stays W x H, and the background shows at
  // the corner.
  Click("Button19");
  const Bitmap32& main = doc().MainPicture();
  ASSERT_EQ(main.Width(), W);
  ASSERT_EQ(main.Height(), H);
  EXPECT_EQ(doc().Layers().Count(), 0);
  EXPECT_EQ(main.Pixel(0, 0), kBlue);
  EXPECT_EQ(main.Pixel(W / 2, H / 2), kRed);
  Set("CPVIS", "5");
  // The second preview starts again from the photo, so the corner stays plain blue.
  Click("Button19");  // replaces the preview rather than composing it again
  EXPECT_EQ(doc().MainPicture().Pixel(W / 2, H / 2), kRed);
  EXPECT_EQ(doc().MainPicture().Pixel(0, 0), kBlue);
  // Button24 cancels and brings back the original photo.
  Click("Button24");
  EXPECT_TRUE(SamePixels(doc().MainPicture(), Solid(W, H, kRed)));
}

TEST_F(CompositionWiring, ApplyKeepsTheGradientComposition) {
  Click("GK");
  Click("Button19");
  Bitmap32 gradient(W, H);
  // The expected gradient comes from the panel's own painter at the picture's size.
  form().background_panel().PaintGradientBackground(gradient);
  EXPECT_EQ(doc().MainPicture().Pixel(1, 1), gradient.Pixel(1, 1));
  // Button23 applies the composition, and afterwards there is nothing to undo.
  Click("Button23");
  EXPECT_FALSE(form().history().CanUndo());
  EXPECT_EQ(doc().MainPicture().Pixel(1, 1), gradient.Pixel(1, 1));
}

// The ready background is read first: an unreadable one changes nothing.
TEST_F(CompositionWiring, AnUnreadableReadyBackgroundLeavesThePhoto) {
  const Bitmap32 before = doc().MainPicture();
  // Choosing a ready card opens the album dialog, which is then found among the form's dialogs.
  // Its one thumbnail is the broken card.
  Set("GCard", "on");
  TAlbum* album = nullptr;
  for (Form* dialog : form().Dialogs())
    if (dialog->Name() == "TAlbum") album = dynamic_cast<TAlbum*>(dialog);
  ASSERT_NE(album, nullptr);
  ASSERT_EQ(album->ThumbView.items.size(), 1u);
  album->ThumbView.selected = 0;
  // The card is read before anything changes: the throw leaves the picture, the layers and the
  // history untouched.
  EXPECT_THROW(panel().Button13Click(), Error);
  EXPECT_TRUE(SamePixels(doc().MainPicture(), before));
  EXPECT_EQ(doc().Layers().Count(), 0);
  EXPECT_FALSE(form().history().CanUndo());
}

TEST_F(CompositionWiring, ALayerSelectedAtTheStartComesBackOnCancel) {
  BitmapLayer& layer = doc().AddBitmapLayer();
  layer.bitmap = Solid(20, 20, kBlue);
  layer.location = {10, 10, 30, 30};
  doc().SelectLayer(&layer);
  // Previewing merges the selected layer, and cancelling restores it.
  Set("SvechP", "on");
  Click("Button19");
  EXPECT_EQ(doc().Layers().Count(), 0);
  Click("Button24");
  ASSERT_EQ(doc().Layers().Count(), 1);
  EXPECT_TRUE(SamePixels(doc().MainPicture(), Solid(W, H, kRed)));
}

TEST_F(CompositionWiring, GlowingExcludesRoundCornersAndShadow) {
  // Glowing is disabled while round corners or a shadow is on, and it turns both off while it is
  // on itself.
  Set("PRound", "on");
  EXPECT_FALSE(panel().SvechP.enabled);
  Set("PRound", "off");
  Set("ShadP", "on");
  EXPECT_FALSE(panel().SvechP.enabled);
  Set("ShadP", "off");
  EXPECT_TRUE(panel().SvechP.enabled);
  Set("SvechP", "on");
  EXPECT_FALSE(panel().PRound.enabled);
  EXPECT_FALSE(panel().ShadP.enabled);
  Set("SvechP", "off");
  EXPECT_TRUE(panel().PRound.enabled);
}

// Round corners and shadow on a template: the photo still shows in the
// middle and the background at the corner.
TEST_F(CompositionWiring, RoundCornersAndShadowCompose) {
  // Round corners and shadow are combined on the default template over a blue background.
  Set("PRound", "on");
  Set("ShadP", "on");
  Set("SColor", "#0000FF");
  Click("Button19");
  EXPECT_EQ(doc().MainPicture().Pixel(W / 2, H / 2), kRed);
  EXPECT_EQ(doc().MainPicture().Pixel(0, 0), kBlue);
  EXPECT_EQ(doc().Layers().Count(), 0);
}

}  // namespace
}  // namespace lumetta
