/*
 * Tests the readers and writers of the editor's small settings files: the view background as text,
 * the 24-byte window placement record, line lists of recent paths and the megapixel limit in an
 * INI file. It also tests SettingsStore, which decides which folder is read and written. The parse
 * functions do not fail: bad or short input gives the default value, while a save that cannot
 * reach its folder raises Error. The store reads the data folder's shipped copy until the user's
 * folder has one and writes only to the user's folder; an environment variable can name a folder
 * that then stands alone.
 */
#include "core/shell/settings_files.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/error.h"
#include "core/io/io_fixtures.h"
#include "core/shell/color_names.h"

namespace lumetta {
namespace {

using testing::TempFolder;

// Reads the whole file as raw bytes; a missing file gives an empty string, because the stream
// yields nothing.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Binary mode writes the bytes unchanged, keeping line ends exactly as given.
void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(ViewSettingTest, ReadsChessNamesAndTheDollarForm) {
  struct Case {
    std::string text;
    ViewSetting expected;
  };
  // ViewSetting{} is the value that every fallback case below must equal.
  const ViewSetting grey;  // the default: no chess board, grey
  // WinColor keeps red in the low byte, so clYellow (red plus green) is 0x0000FFFF. Color names
  // match without regard to case, but CHESS matches only in capitals, and text on a later line is
  // ignored. A trailing space, a bad or extra hex digit, a high byte other than 00 or FF, an
  // unknown system reference or an embedded NUL all give the default.
  const Case cases[] = {
      {"CHESS", {true, ViewSetting::kDefaultColor}},
      {"CHESS\r\nanything", {true, ViewSetting::kDefaultColor}},
      {"clYellow", {false, 0x0000FFFF}},
      {"clyellow", {false, 0x0000FFFF}},
      {"clNavy", {false, 0x00800000}},
      {"$00123456", {false, 0x00123456}},
      {"$00e35400", {false, 0x00E35400}},
      // System colors read as the fixed light-theme values, by name or by reference.
      {"clBtnFace", {false, 0x00F0F0F0}},
      {"$FF00000F", {false, 0x00F0F0F0}},
      {"clInfoBk", {false, 0x00E1FFFF}},
      // Nonsense falls back to the default rather than failing start-up.
      {"chess", grey},
      {"", grey},
      {"clYellow ", grey},
      {"$", grey},
      {"$0012345G", grey},
      {"$100123456", grey},
      {"$01000000", grey},
      {"$FF0000FF", grey},
      {std::string("cl\0Red", 6), grey},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseViewSetting(c.text), c.expected) << c.text;
}

TEST(ViewSettingTest, ReadsOnlyTheFirstThirtyCharacters) {
  // A name is found only within the first 30 characters of the line.
  EXPECT_EQ(ParseViewSetting("$00123456" + std::string(30, 'x')), ViewSetting{});
  // The name starts at the 31st character, past the part that is read.
  EXPECT_EQ(ParseViewSetting(std::string(30, ' ') + "clRed"), ViewSetting{});
}

TEST(ViewSettingTest, WritesChessANameOrEightUpperCaseDigits) {
  // CHESS is written whatever color is held with it.
  EXPECT_EQ(FormatViewSetting({true, 0x000000FF}), "CHESS");
  EXPECT_EQ(FormatViewSetting({false, 0x0000FFFF}), "clYellow");
  // A color that has a name is written by that name, so 0x00808080 becomes clGray.
  EXPECT_EQ(FormatViewSetting({false, 0x00808080}), "clGray");
  EXPECT_EQ(FormatViewSetting({false, 0x00ABCDEF}), "$00ABCDEF");
  // A system color has no value of its own, so its fixed value is written,
  // unless the file named it that way and the color has not changed since.
  EXPECT_EQ(FormatViewSetting(ParseViewSetting("clBtnFace")), "$00F0F0F0");
  std::string spelling;
  // The optional second argument receives the name as spelled in the file, without its line end.
  const ViewSetting read = ParseViewSetting("clBtnFace\r\n", &spelling);
  EXPECT_EQ(spelling, "clBtnFace");
  EXPECT_EQ(FormatViewSetting(read, spelling), "clBtnFace");
  // A spelling that no longer matches the color is ignored, and the hex form is written.
  EXPECT_EQ(FormatViewSetting({false, 0x00ABCDEF}, spelling), "$00ABCDEF");
  EXPECT_EQ(FormatViewSetting({true, read.color}, spelling), "CHESS");
}

TEST(ColorNamesTest, EveryWrittenStringReadsBackAsItsColor) {
  // Named colors and colors with no name must both round-trip, the latter through the $ form.
  for (WinColor c : {0x00000000u, 0x00FFFFFFu, 0x00C0C0C0u, 0x00F0CAA6u, 0x00010203u}) {
    EXPECT_EQ(ColorFromString(ColorToString(c)), c) << ColorToString(c);
  }
}

std::string PlacementBytes() {
  return std::string("\x02\xAA\xBB\xCC", 4) + std::string("\x0A\x00\x00\x00", 4) +
         std::string("\xF6\xFF\xFF\xFF", 4) + std::string("\x20\x03\x00\x00", 4) +
         std::string("\x58\x02\x00\x00", 4) + std::string("\x01\x00\x00\x00", 4);
}

TEST(FormPlacementTest, ReadsTheRecordAndWritesItBackWithItsPadding) {
  // Only the first record is read; the bytes after it are ignored.
  const FormPlacement p = ParseFormPlacement(PlacementBytes() + "second record ignored...");
  EXPECT_EQ(p.State(), WindowState::kMaximized);
  EXPECT_EQ(p.left, 10);
  EXPECT_EQ(p.top, -10);
  EXPECT_EQ(p.width, 800);
  EXPECT_EQ(p.height, 600);
  EXPECT_TRUE(p.SidePanelLeft());
  // Encoding the parsed record gives back the same bytes, padding included, so a read and write
  // leave the file unchanged.
  EXPECT_EQ(EncodeFormPlacement(p), PlacementBytes());
}

TEST(FormPlacementTest, ShortFilesGiveTheDefaultRecord) {
  // A record one byte short gives the default record rather than a partial one.
  const FormPlacement p = ParseFormPlacement(PlacementBytes().substr(0, 23));
  EXPECT_EQ(p, FormPlacement{});
  EXPECT_EQ(p.State(), WindowState::kNormal);
  EXPECT_FALSE(p.HasBounds());
  EXPECT_FALSE(p.SidePanelLeft());
  // Even the default record encodes to a full 24 bytes.
  EXPECT_EQ(EncodeFormPlacement(p), std::string(20, '\0') + std::string("\x02\0\0\0", 4));
}

TEST(FormPlacementTest, StateAndSideOfEveryByte) {
  FormPlacement p;
  // Only state bytes 1 and 2 select minimized and maximized; any other value, including 3 and 255,
  // reads as normal.
  const std::pair<std::uint8_t, WindowState> states[] = {{0, WindowState::kNormal},
                                                         {1, WindowState::kMinimized},
                                                         {2, WindowState::kMaximized},
                                                         {3, WindowState::kNormal},
                                                         {255, WindowState::kNormal}};
  for (auto [byte, state] : states) {
    p.state = byte;
    EXPECT_EQ(p.State(), state) << int(byte);
  }
  // None of these side values puts the panel on the left.
  for (std::int32_t side : {0, 2, 3, -1}) {
    p.side = side;
    EXPECT_FALSE(p.SidePanelLeft()) << side;
  }
}

TEST(FormPlacementTest, BoundsAreUsedOnlyWhenTheyDescribeAWindow) {
  struct Case {
    std::int32_t left, top, width, height;
    bool usable;
  };
  // Bounds are rejected when the width or height is not positive, when the width is 40000, or when
  // a coordinate sits at an int limit; a negative position on its own is accepted.
  const Case cases[] = {
      {0, 0, 0, 0, false},  // the shipped default: the window's own centred placement
      {100, 50, 881, 650, true},     {-200, -30, 881, 650, true}, {0, 0, 881, 0, false},
      {0, 0, -881, 650, false},      {0, 0, 40000, 650, false},   {INT_MIN, 0, 881, 650, false},
      {0, INT_MAX, 881, 650, false},
  };
  for (const Case& c : cases) {
    FormPlacement p;
    p.left = c.left, p.top = c.top, p.width = c.width, p.height = c.height;
    EXPECT_EQ(p.HasBounds(), c.usable) << c.left << " " << c.top << " " << c.width;
  }
}

TEST(LinesTest, SplitsAtEveryKindOfLineEnd) {
  using Lines = std::vector<std::string>;
  // Empty text has no lines, while a lone line end gives one empty line: a final line end closes a
  // line without opening another.
  EXPECT_EQ(ParseLines(""), Lines{});
  EXPECT_EQ(ParseLines("\r\n"), Lines{""});
  EXPECT_EQ(ParseLines("/a b.jpg\r\n/c.png\r\n"), (Lines{"/a b.jpg", "/c.png"}));
  // A lone \n and a lone \r each end a line, and the last line needs no line end.
  EXPECT_EQ(ParseLines("a\nb\rc"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(ParseLines("a\r\n\r\nb"), (Lines{"a", "", "b"}));
  // Everything from the first NUL onward is dropped, including the later line.
  EXPECT_EQ(ParseLines(std::string("a.jpg\0x\r\nb", 10)), Lines{"a.jpg"});
  // Writing ends every line, the last one included, with \r\n.
  EXPECT_EQ(FormatLines({"a", "b"}), "a\r\nb\r\n");
}

struct SettingsStoreTest : ::testing::Test {
  TempFolder temp;
  // Only the data folder is created in SetUp; the two-level user folder is not, so saving must
  // create it.
  std::string data = temp.File("data");
  std::string user = temp.File("config/lumetta");
  void SetUp() override { std::filesystem::create_directories(data); }
};

TEST_F(SettingsStoreTest, MissingOrUnreadableFilesGiveTheDefaults) {
  const SettingsStore store(user, data);
  // A folder where a file is expected makes the read fail, which must give the default and not an
  // error.
  std::filesystem::create_directories(data + "/View.atp");  // a folder, not a file
  EXPECT_EQ(LoadViewSetting(store), ViewSetting{});
  EXPECT_EQ(LoadFormPlacement(store), FormPlacement{});
  EXPECT_TRUE(LoadRecentList(store).empty());
}

TEST_F(SettingsStoreTest, TheMegapixelLimitIsAPositiveWholeNumberOrNone) {
  const SettingsStore store(user, data);
  // 0 means no limit, and it is also the result for every rejected case below.
  EXPECT_EQ(LoadMegapixelLimit(store), 0) << "no file";
  // Section and key match without regard to case, ';' lines are comments, and spaces around '='
  // and CRLF line ends are accepted. Zero, negative, partly numeric and overflowing values give 0,
  // as does a key outside [Limits].
  const std::pair<const char*, std::int64_t> cases[] = {
      {"[Limits]\nMaxMegapixels=200\n", 200},
      {"; mine\r\n[limits]\r\nmaxmegapixels = 64\r\n", 64},
      {"[Limits]\nMaxMegapixels=0\n", 0},
      {"[Limits]\nMaxMegapixels=-5\n", 0},
      {"[Limits]\nMaxMegapixels=12abc\n", 0},
      {"[Limits]\nMaxMegapixels=99999999999999999999\n", 0},
      {"MaxMegapixels=200\n", 0},  // outside its section
  };
  for (const auto& [text, expected] : cases) {
    // Each case overwrites the same file, and the store reads it again on each call.
    Put(data + "/Limits.ini", text);
    EXPECT_EQ(LoadMegapixelLimit(store), expected) << text;
  }
}

// The first run reads the defaults the data folder ships; every write goes
// to the user's folder, which is then the copy read, and the data folder is
// never touched.
TEST_F(SettingsStoreTest, WritesOnlyIntoTheUsersFolderSeededFromTheDataFolder) {
  Put(data + "/View.atp", "CHESS");
  const SettingsStore store(user, data);
  // Only the data folder holds View.atp at this point, so its CHESS is read.
  EXPECT_TRUE(LoadViewSetting(store).chess);
  SaveViewSetting(store, {false, 0x0000FFFF});
  FormPlacement p;
  p.width = 881;
  SaveFormPlacement(store, p);
  SaveRecentList(store, {"/home/u/a.jpg"});
  EXPECT_EQ(Slurp(user + "/View.atp"), "clYellow");
  // The placement is written as the full 24-byte record.
  EXPECT_EQ(Slurp(user + "/CForm.atp").size(), 24u);
  EXPECT_EQ(Slurp(user + "/Dirs.lst"), "/home/u/a.jpg\r\n");
  EXPECT_EQ(LoadFormPlacement(store), p);
  EXPECT_FALSE(LoadViewSetting(store).chess);
  EXPECT_EQ(Slurp(data + "/View.atp"), "CHESS");
  // The data folder still holds only the one file put there before the store was made.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeRaisesItsReason) {
  // A folder below a plain file can never be made, not even by root.
  Put(temp.File("plain"), "x");
  // The user folder lies below a plain file, so it can never be created.
  const SettingsStore blocked(temp.File("plain/lumetta"), data);
  try {
    SaveRecentList(blocked, {"a"});
    FAIL() << "no error raised";
  } catch (const Error& e) {
    // The error names the file that could not be written, with its path.
    EXPECT_NE(std::string(e.what()).find("plain/lumetta/Dirs.lst"), std::string::npos) << e.what();
  }
  // An empty user folder, which UserSettingsFolder gives when HOME is unset, also makes the save
  // fail instead of writing into the data folder.
  const SettingsStore no_home("", data);
  EXPECT_THROW(SaveRecentList(no_home, {"a"}), Error);
  EXPECT_FALSE(std::filesystem::exists(data + "/Dirs.lst"));
}

// LUMETTA_SETTINGS names the whole of the settings: nothing is read from
// the data folder beside it.
TEST_F(SettingsStoreTest, TheEnvironmentsFolderWinsAndReadsNoDefaults) {
  Put(data + "/View.atp", "CHESS");
  const char* before = std::getenv("LUMETTA_SETTINGS");
  const std::string old = before ? before : "";
  ::setenv("LUMETTA_SETTINGS", user.c_str(), 1);
  // The variable is restored right after the store is made and before any check, so a failed
  // expectation cannot leave it set for later tests.
  const SettingsStore store = EditorSettings(data);
  if (before)
    ::setenv("LUMETTA_SETTINGS", old.c_str(), 1);
  else
    ::unsetenv("LUMETTA_SETTINGS");
  EXPECT_EQ(store.Folder(), user);
  // The CHESS in the data folder is not read, so the default without a chess board comes back.
  EXPECT_FALSE(LoadViewSetting(store).chess);
}

TEST(UserSettingsFolderTest, PrefersAnAbsoluteXdgConfigHome) {
  const std::string old_xdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  const std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", "/home/u", 1);
  ::setenv("XDG_CONFIG_HOME", "/xdg", 1);
  // An absolute XDG_CONFIG_HOME has the program's folder appended to it.
  EXPECT_EQ(UserSettingsFolder(), "/xdg/lumetta");
  ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  // A relative XDG_CONFIG_HOME is ignored in favour of HOME/.config.
  EXPECT_EQ(UserSettingsFolder(), "/home/u/.config/lumetta");
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("HOME");
  // With neither variable set there is no user folder, and the result is empty.
  EXPECT_EQ(UserSettingsFolder(), "");
  if (!old_xdg.empty()) ::setenv("XDG_CONFIG_HOME", old_xdg.c_str(), 1);
  if (!old_home.empty()) ::setenv("HOME", old_home.c_str(), 1);
}

}  // namespace
}  // namespace lumetta
