// Open, Save, Save As and Fast Convert on the main form: name rules,
// extension dispatch, the project file, failures.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/io/file_bytes.h"
#include "core/io/picture_files.h"
#include "core/shell/shell_fixture.h"
#include "testing/exif_photos.h"
#include "testing/pictures.h"

namespace lumetta {
namespace {

namespace fs = std::filesystem;
using testing::SamePixels;

// One solid color over the whole bitmap, so whole files or layers can be compared with SamePixels.
Bitmap32 Picture(int w, int h, Color32 color) {
  Bitmap32 b(w, h);
  b.Clear(color);
  return b;
}

// Reads the whole file in binary mode as one byte string, so two files can be compared byte for
// byte; a file that cannot be opened reads as an empty string.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FileCommandsTest : testing::ShellFixture {
  void SetUp() override {
    // The shell fixture has to set up first; Start then brings up the main form the tests drive.
    ShellFixture::SetUp();
    Start();
  }
  // The path is queued as the answer of the next open dialog before the File > Open handler runs,
  // as if the user had picked it.
  void Open(const std::string& path) {
    services.QueueOpen(path);
    form().mnFileOpenClick();
  }
  // Writes an 8 x 6 32-bit BMP into the fixture's folder and returns its full path, ready for
  // Open.
  std::string SavedPicture(const char* name, Color32 color = 0xFF336699u) {
    const std::string path = Path(name);
    SaveBmp32(Picture(8, 6, color), path);
    return path;
  }
};

TEST_F(FileCommandsTest, SaveAsAppendsTheExtensionAndListsOnlyBitmaps) {
  Open(SavedPicture("photo.bmp"));
  const std::string typed = Path("out");
  // Filter index 1 is BMP, so "out" is written as "out.bmp"; the typed name has no extension of
  // its own.
  services.QueueSave(typed, 1);
  Click("File>Save As...");
  EXPECT_TRUE(fs::exists(typed + ".bmp"));
  EXPECT_EQ(form().recent_files().Caption(0), typed + ".bmp");
  EXPECT_EQ(form().status_panels[0], typed + ".bmp");
  EXPECT_EQ(form().open_file_name, "");

  // Index 4 is PNG: the file is written, but the recent list keeps only the BMP at its head.
  services.QueueSave(typed, 4);
  Click("File>Save As...");
  EXPECT_TRUE(fs::exists(typed + ".png"));
  EXPECT_EQ(form().recent_files().Caption(0), typed + ".bmp");
  // Saving the same bitmap again does not list it twice.
  services.QueueSave(typed, 1);
  Click("File>Save As...");
  // Two entries: the opened photo.bmp and out.bmp, the second BMP save not adding a duplicate.
  EXPECT_EQ(form().recent_files().Count(), 2);
}

TEST_F(FileCommandsTest, FastConvertOpensTheSaveDialogOnItsFormat) {
  Open(SavedPicture("photo.bmp"));
  services.QueueSave(Path("t"));
  Click("File>Fast Convert To..>TIFF");
  // TIFF is the fifth format, so the Save As dialog opens with filter index 5 and appends ".tif".
  EXPECT_NE(out.str().find("dialog: save \"Save As\" index 5"), std::string::npos) << out.str();
  EXPECT_TRUE(fs::exists(Path("t.tif")));
}

// WebP, added later, is offered there as well, after the written five.
TEST_F(FileCommandsTest, FastConvertOffersEveryFormatSaveAsWritesButTheProject) {
  std::vector<std::string> captions;
  for (const MenuItem* item : form().Menu("N4").Items()) captions.push_back(item->caption);
  // The menu order fixes the filter indices: BMP 1, JPEG 2, GIF 3, PNG 4, TIFF 5, WebP 6; the
  // project follows at 7.
  EXPECT_EQ(captions, (std::vector<std::string>{"BMP", "JPEG", "GIF", "PNG", "TIFF", "WebP"}));
  Open(SavedPicture("photo.bmp"));
  services.QueueSave(Path("t"));
  // Only the dialog's filter index is checked, since no file is expected when the WebP options go
  // unanswered.
  Click("File>Fast Convert To..>WebP");  // its options dialog closes unanswered
  EXPECT_NE(out.str().find("dialog: save \"Save As\" index 6"), std::string::npos) << out.str();
}

// The last filter of Save As writes the layered document, not its composite.
TEST_F(FileCommandsTest, SaveAsWritesTheProjectAtTheLastFilter) {
  Open(SavedPicture("photo.bmp"));
  BitmapLayer& layer = doc().AddBitmapLayer();
  layer.bitmap = Picture(2, 2, 0xFF00FF00u);
  layer.location = {1, 1, 3, 3};
  doc().SelectLayer(&layer);  // the band on top, which no project keeps
  // Filter 7 saves the layered project under the ".kvr" extension.
  services.QueueSave(Path("collage"), 7);
  // N3Click reports true only when a file was actually written.
  EXPECT_TRUE(form().N3Click());
  EXPECT_EQ(form().status_panels[0], Path("collage.kvr"));
  // Opening another picture first makes sure the layers seen next come from the project file and
  // not from the document still in memory.
  Open(SavedPicture("other.bmp"));
  Open(Path("collage.kvr"));
  ASSERT_EQ(doc().Layers().Count(), 2);
  EXPECT_TRUE(SamePixels(AsBitmapLayer(doc().Layers().At(0))->bitmap, Picture(2, 2, 0xFF00FF00u)));
}

// Only the first page of a TIFF is read, and the status bar says so.
TEST_F(FileCommandsTest, AFileOfSeveralPagesSaysSoInTheStatusBar) {
  const std::string path = Path("pages.tif");
  TIFF* t = TIFFOpen(path.c_str(), "w");
  ASSERT_NE(t, nullptr);
  // Three pages of 3 x 2 pixels at grays 40, 90 and 140, each closed by TIFFWriteDirectory, so
  // only the first page's 40 should reach the picture.
  for (std::uint8_t gray : {40, 90, 140}) {
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, 3);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, 2);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    const std::uint8_t row[3] = {gray, gray, gray};
    for (std::uint32_t y = 0; y < 2; ++y) TIFFWriteScanline(t, const_cast<std::uint8_t*>(row), y);
    TIFFWriteDirectory(t);
  }
  TIFFClose(t);
  Open(path);
  EXPECT_EQ(form().status_panels[1], "3x2 (page 1 of 3)");
  EXPECT_EQ(form().MainPicture().Row(0)[0], MakeColor32(40, 40, 40));
  // A single-page picture shows only its size, without the page note.
  Open(SavedPicture("photo.bmp"));
  EXPECT_EQ(form().status_panels[1], "8x6");
}

TEST_F(FileCommandsTest, ExtensionsAreComparedExactly) {
  const std::string gif = Path("a.GiF");
  SaveGif(Picture(4, 3, 0xFFFF0000u), gif, GifDepth::kAuto);
  // GIF loading does not depend on the case of the extension.
  Open(gif);  // the general loader reads GIF files whatever the case
  EXPECT_EQ(form().MainPicture().Width(), 4);

  Open(SavedPicture("photo.bmp"));
  // Giving the form a ".kvr" name makes Save1 write the layered project there.
  form().open_file_name = Path("p.kvr");
  form().Save1Click();
  fs::copy_file(Path("p.kvr"), Path("p.KVR"));
  fs::copy_file(Path("p.kvr"), Path("p.Kvr"));
  // "p.KVR" is opened and taken as the document's name, while the mixed-case "p.Kvr" ends in an
  // Error.
  Open(Path("p.KVR"));
  EXPECT_EQ(form().open_file_name, Path("p.KVR"));
  EXPECT_THROW(Open(Path("p.Kvr")), Error);
}

TEST_F(FileCommandsTest, AProjectKeepsItsLayersInOrderWithOpacityLocationAndFilter) {
  Open(SavedPicture("photo.bmp"));
  BitmapLayer& lower = doc().AddBitmapLayer();
  lower.bitmap = Picture(2, 2, 0x80FF0000u);
  lower.bitmap.master_alpha = 128;
  // The lower layer has half-transparent pixels and a master alpha of 128; the upper one has a
  // fractional location and the linear filter, so the round trip must keep all of them.
  lower.location = {1, 1, 3, 3};
  BitmapLayer& upper = doc().AddBitmapLayer();
  upper.bitmap = Picture(3, 2, 0xFF00FF00u);
  upper.bitmap.stretch_filter = StretchFilter::sfLinear;
  upper.location = {2.5f, 0, 6.5f, 4};
  doc().SelectLayer(&upper);
  // Selecting a layer puts the rubber band on top, which makes three layers.
  ASSERT_EQ(doc().Layers().Count(), 3);  // the band on top

  form().open_file_name = Path("two.kvr");
  form().Save1Click();
  Open(SavedPicture("other.bmp"));
  Open(Path("two.kvr"));

  const LayerCollection& layers = doc().Layers();
  ASSERT_EQ(layers.Count(), 3);
  const BitmapLayer* first = AsBitmapLayer(layers.At(0));
  const BitmapLayer* second = AsBitmapLayer(layers.At(1));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->bitmap.master_alpha, 128);
  // A layer saved without a filter set comes back with sfNearest.
  EXPECT_EQ(first->bitmap.stretch_filter, StretchFilter::sfNearest);
  EXPECT_TRUE(SamePixels(first->bitmap, Picture(2, 2, 0x80FF0000u)));
  EXPECT_EQ(first->location, (FloatRect{1, 1, 3, 3}));
  EXPECT_EQ(second->bitmap.master_alpha, 255);
  EXPECT_EQ(second->bitmap.stretch_filter, StretchFilter::sfLinear);
  EXPECT_EQ(second->location, (FloatRect{2.5f, 0, 6.5f, 4}));
  EXPECT_EQ(layers.At(2), doc().RubberBand());
  // The selection is restored on reopening, with the band again last.
  EXPECT_EQ(doc().SelectedIndex(), 1);
  EXPECT_EQ(form().recent_files().Caption(0), Path("two.kvr"));
}

TEST_F(FileCommandsTest, SaveWritesAnOpenedJpegBackAtFullQuality) {
  const std::string jpeg = Path("photo.jpg");
  Bitmap32 picture(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) picture.Row(y)[x] = 0xFF000000u | (x * 16 << 16) | (y * 16);
  SaveJpeg(picture, jpeg, 40);
  Open(jpeg);
  const Bitmap32 opened = form().MainPicture();
  form().Save1Click();
  // Save must equal a quality-100 encoding of the pixels as opened, byte for byte, not a copy of
  // the quality-40 file.
  SaveJpeg(opened, Path("reference.jpg"), 100);
  EXPECT_EQ(FileBytes(jpeg), FileBytes(Path("reference.jpg")));
  EXPECT_FALSE(form().DocumentModified());
}

// A photo is turned upright once, when it is opened, and its metadata goes
// with the document until another picture replaces it.
TEST_F(FileCommandsTest, AnOpenedPhotoSavesUprightWithItsMetadataAndNoOtherPictureHasAny) {
  const std::string photo = Path("photo.jpg");
  // Orientation 8 turns the 16 x 8 photo on opening, giving width 8; the baseline for undo is the
  // turned picture.
  WriteFileAtomically(photo, testing::CameraJpeg(Picture(16, 8, 0xFF808080u),
                                                 {.exif = {{"Exif.Image.Make", "Camera"},
                                                           {"Exif.Image.Orientation", "8"}}}));
  Open(photo);
  EXPECT_EQ(form().MainPicture().Width(), 8);
  EXPECT_EQ(form().history().baseline_picture.Width(), 8);
  EXPECT_TRUE(form().Save1Click());
  const testing::ReadMetadata saved = testing::MetadataOf(ReadFileBytes(photo));
  EXPECT_EQ(testing::ExifText(saved, "Exif.Image.Make"), "Camera");
  // The saved file keeps the camera's Make but its orientation is reset to 1, so reopening does
  // not turn it a second time.
  EXPECT_EQ(testing::ExifText(saved, "Exif.Image.Orientation"), "1");
  Open(photo);
  EXPECT_EQ(form().MainPicture().Width(), 8);
  EXPECT_FALSE(doc().photo_metadata.Empty());

  // A BMP, a new canvas and a pasted clipboard picture each drop the photo's metadata.
  Open(SavedPicture("other.bmp"));
  EXPECT_TRUE(doc().photo_metadata.Empty());
  Open(photo);
  form().NewCanvas(4, 4, 0xFFFFFFFFu);
  EXPECT_TRUE(doc().photo_metadata.Empty());
  Open(photo);
  services.clipboard = Picture(2, 1, 0xFF112233u);
  form().N47Click();
  EXPECT_TRUE(doc().photo_metadata.Empty());
}

// Save cannot write a ".png" back: it goes through Save As on the same name
// with the PNG format chosen, and only a written file clears "modified".
TEST_F(FileCommandsTest, SaveOfAFormatItCannotWriteBackRunsSaveAs) {
  const std::string png = Path("photo.png");
  SavePng(Picture(8, 6, 0xFF336699u), png);
  Open(png);
  doc().Changed();
  // A cancelled dialog: Save returns false, the document stays modified, and the dialog was
  // prefilled with the name without extension and PNG at filter index 4.
  services.QueueSave(std::nullopt);
  EXPECT_FALSE(form().Save1Click());
  EXPECT_TRUE(form().DocumentModified());
  EXPECT_EQ(form().save_file_name, Path("photo"));
  EXPECT_EQ(form().save_filter_index, 4);

  form().MainPicture().Clear(0xFF000000u);
  services.QueueSave(Path("photo"));
  EXPECT_TRUE(form().Save1Click());
  // With a name given, the PNG is rewritten with the black picture and "modified" clears.
  EXPECT_TRUE(SamePixels(LoadFromFile(png), Picture(8, 6, 0xFF000000u)));
  EXPECT_FALSE(form().DocumentModified());
}

TEST_F(FileCommandsTest, SaveAfterSaveAsOffersSaveAsAgainForTheTypedName) {
  Open(SavedPicture("photo.bmp"));
  services.QueueSave(Path("typed"), 4);
  Click("File>Save As...");
  doc().Changed();
  EXPECT_FALSE(form().Save1Click());
  // Save does not write a file under the extensionless typed name; it offers Save As for it again.
  EXPECT_FALSE(fs::exists(Path("typed")));
  EXPECT_EQ(form().save_file_name, Path("typed"));
  EXPECT_TRUE(form().DocumentModified());
}

// Every way of not writing keeps the edits protected: the question at
// closing comes back, the status bar and the document's name stay.
TEST_F(FileCommandsTest, NothingWrittenNothingReportedAsSaved) {
  const std::string photo = SavedPicture("photo.bmp");
  Open(photo);
  doc().Changed();
  // The status bar is kept to show that no failed save changes it.
  const auto status = form().status_panels;

  services.QueueSave(std::nullopt);  // Save As cancelled
  EXPECT_FALSE(form().N3Click());
  EXPECT_TRUE(form().DocumentModified());

  services.QueueSave(Path("out"), 2);  // the JPEG options closed without "Save"
  EXPECT_FALSE(form().N3Click());
  EXPECT_FALSE(fs::exists(Path("out.jpg")));
  EXPECT_EQ(form().status_panels, status);
  EXPECT_EQ(form().open_file_name, photo);
  EXPECT_TRUE(form().DocumentModified());

  services.QueueAsk(Answer::kCancel);  // at Open's question
  form().mnFileOpenClick();
  EXPECT_TRUE(form().DocumentModified());

  // "Yes" at closing whose save does not happen keeps the window open.
  form().open_file_name.clear();
  form().save_file_name.clear();
  services.QueueAsk(Answer::kYes);
  services.QueueSave(std::nullopt);
  form().Close(ModalResult::kClose);
  EXPECT_TRUE(form().IsShowing());
  EXPECT_TRUE(form().DocumentModified());
}

TEST_F(FileCommandsTest, ARecentOpenLeavesTheDocumentUnmodifiedAfterItsFit) {
  // 3000 x 2000 is big enough that opening fits it with a scale below 1; that fitting must not
  // mark the document modified.
  SaveBmp32(Picture(3000, 2000, 0xFF336699u), Path("big.bmp"));
  form().recent_files().AddRecentFile(Path("big.bmp"));
  form().recent_files().OpenRecentFile(0);
  EXPECT_LT(doc().View().Scale(), 1.0f);
  EXPECT_FALSE(form().DocumentModified());
}

TEST_F(FileCommandsTest, AFailedOpenLeavesTheListTheStatusAndTheFlag) {
  Open(SavedPicture("photo.bmp"));
  doc().Changed();
  const auto status = form().status_panels;
  const auto recent = form().recent_files().Lines();
  // "No" at the question about changes lets the open go on to the missing file, whose Error leaves
  // everything as it was.
  services.QueueAsk(Answer::kNo);
  EXPECT_THROW(Open(Path("missing.png")), Error);
  EXPECT_EQ(form().status_panels, status);
  EXPECT_EQ(form().recent_files().Lines(), recent);
  EXPECT_TRUE(form().DocumentModified());
  EXPECT_EQ(form().open_file_name, Path("photo.bmp"));
  EXPECT_EQ(form().MainPicture().Width(), 8);
}

TEST_F(FileCommandsTest, ACancelledOpenStillTakesTheBaselineAndEmptiesUndo) {
  Open(SavedPicture("photo.bmp"));
  form().history().RecordEffectUndo();
  form().MainPicture().Clear(0xFF000000u);
  // "No" discards the edits, so even with the open dialog cancelled the undo is emptied and the
  // black picture becomes the unmodified baseline.
  services.QueueAsk(Answer::kNo);
  services.QueueOpen(std::nullopt);
  form().mnFileOpenClick();
  EXPECT_FALSE(form().history().CanUndo());
  EXPECT_FALSE(form().DocumentModified());
  EXPECT_TRUE(SamePixels(form().history().baseline_picture, Picture(8, 6, 0xFF000000u)));
}

TEST_F(FileCommandsTest, SaveAndSaveAsAreEnabledExactlyWithAPicture) {
  // Opening the File menu updates its items, so enabling is checked only after clicking it.
  Click("mnFile");
  EXPECT_FALSE(form().Menu("Save1").enabled);
  EXPECT_FALSE(form().Menu("N3").enabled);
  Open(SavedPicture("photo.bmp"));
  Click("mnFile");
  EXPECT_TRUE(form().Menu("Save1").enabled);
  EXPECT_TRUE(form().Menu("N3").enabled);
}

TEST_F(FileCommandsTest, ADroppedFileOpensAfterTheQuestionAboutChanges) {
  Open(SavedPicture("photo.bmp"));
  doc().Changed();
  const std::string other = SavedPicture("other.bmp", 0xFF112233u);
  // Cancel at the question keeps the current document; "No" opens the dropped file and lists it,
  // giving two recent entries.
  services.QueueAsk(Answer::kCancel);
  form().OpenDroppedFile(other);
  EXPECT_EQ(form().open_file_name, Path("photo.bmp"));
  EXPECT_TRUE(form().DocumentModified());
  services.QueueAsk(Answer::kNo);
  form().OpenDroppedFile(other);
  EXPECT_EQ(form().open_file_name, other);
  EXPECT_EQ(form().status_panels[0], other);
  EXPECT_EQ(form().MainPicture().Pixel(0, 0), 0xFF112233u);
  EXPECT_FALSE(form().DocumentModified());
  EXPECT_EQ(form().recent_files().Lines().size(), 2u);
}

}  // namespace
}  // namespace lumetta
