// The crop frame is the view's, never the document's: whatever the window
// does with "the picture" while the crop tool is open (print it, show it
// full screen, copy it, save it) gets the picture alone.
#include "core/document/full_preview_form.h"
#include "core/geometry/crops.h"
#include "core/io/picture_files.h"
#include "core/print/print_preview_form.h"
#include "shell_fixture.h"
#include "testing/fake_printer.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

struct ToolFramesTest : testing::ShellFixture {
  void SetUp() override {
    ShellFixture::SetUp();
    Start();
    Bitmap32 picture(40, 30);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) picture.Row(y)[x] = MakeColor32(6 * x, 8 * y, 100);
    doc().ReplaceMainPicture(picture);
    plain = picture;
    Click("Image>Crop");
    ASSERT_EQ(doc().Layers().At(0)->Kind(), LayerKind::kTool);
  }
  Bitmap32 plain;
};

TEST_F(ToolFramesTest, PrintingAndTheFullScreenPreviewShowThePictureAlone) {
  InstallPrinterBackend(std::make_unique<testing::FakePrinter>());
  Bitmap32 printed, previewed;
  services.modal_loop = [&](Form& dialog) {
    if (auto* print = dynamic_cast<TPrintPreview*>(&dialog)) printed = print->composite;
    if (auto* full = dynamic_cast<FullPreviewForm*>(&dialog)) previewed = full->picture;
    dialog.Close(ModalResult::kCancel);
  };
  Click("File>Print");
  Click("View>Full Screen Preview");
  InstallPrinterBackend(nullptr);
  EXPECT_TRUE(testing::SamePixels(printed, plain));
  EXPECT_TRUE(testing::SamePixels(previewed, plain));
}

TEST_F(ToolFramesTest, CopyAndSaveWriteThePictureAlone) {
  Click("Edit>Copy");
  ASSERT_TRUE(services.clipboard.has_value());
  EXPECT_TRUE(testing::SamePixels(*services.clipboard, plain));
  services.QueueSave(Path("saved"), 4);
  Click("File>Save As...");
  EXPECT_TRUE(testing::SamePixels(LoadFromFile(Path("saved.png")), plain));
}

}  // namespace
}  // namespace lumetta
