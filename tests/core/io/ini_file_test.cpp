/*
 * Tests IniFile lookups by section and key, which lines count as keys, raw bytes in values, and
 * when Load gives an empty file or throws Error.
 */
#include "core/io/ini_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/error.h"
#include "core/io/io_fixtures.h"

namespace lumetta {
namespace {

using testing::TempFolder;

TEST(IniFile, ReadsKeysOfTheirSectionWhateverTheCaseAndBlanks) {
  // Names match regardless of case, blanks around keys and values are trimmed, and CRLF ends are
  // accepted.
  const IniFile ini = IniFile::Parse(
      "; a frame\r\n[Frame]\r\n  MaskFileName =  oval.png \r\n[Inviso]\r\nx0=12\r\ny0 = -3\r\n");
  EXPECT_EQ(ini.ReadString("frame", "maskfilename"), "oval.png");
  EXPECT_EQ(ini.ReadString("INVISO", "X0", "0"), "12");
  EXPECT_EQ(ini.ReadString("Inviso", "y0", "0"), "-3");
  // A key of another section is not found.
  EXPECT_EQ(ini.ReadString("Frame", "x0", "0"), "0");
  EXPECT_EQ(ini.ReadString("Missing", "x0", "fallback"), "fallback");
}

TEST(IniFile, IgnoresWhatIsNoKeyAndKeepsTheFirstOccurrence) {
  // The later [s] is the same section as [S], so k=third does not replace k=first, and its empty=
  // is found through "S".
  const IniFile ini = IniFile::Parse(
      "orphan=1\n[S]\nno equals sign\n;k=comment\nk=first\nk=second\nv=a=b\n[broken\nw=2\n"
      "[s]\nk=third\nempty=\n");
  EXPECT_EQ(ini.ReadString("S", "orphan", "-"), "-");
  EXPECT_EQ(ini.ReadString("S", "k"), "first");
  EXPECT_EQ(ini.ReadString("S", "v"), "a=b");
  // An unclosed section header changes nothing: w stays under [S].
  EXPECT_EQ(ini.ReadString("S", "w"), "2");
  EXPECT_EQ(ini.ReadString("S", "empty", "x"), "");
}

TEST(IniFile, NonTextBytesGiveAFileNotACrash) {
  // A byte order mark before [A], a value holding NUL and 0xFF, a section named by a NUL, and a
  // line with no key.
  const std::string bytes("\xEF\xBB\xBF[A]\nk=\0\xFF\n[\0]\n=\n", 18);
  const IniFile ini = IniFile::Parse(bytes);
  EXPECT_EQ(ini.ReadString("A", "k"), std::string("\0\xFF", 2));
  EXPECT_EQ(ini.ReadString("", "", "none"), "none");
}

TEST(IniFile, MissingFileReadsEmptyButAnOversizedOrUnreadableOneIsAnError) {
  TempFolder folder;
  EXPECT_EQ(IniFile::Load(folder.File("none.INI")).ReadString("Frame", "MaskFileName", "-"), "-");
  {
    std::ofstream big(folder.File("big.INI"), std::ios::binary);
    // The ';' run alone is kMaxBytes long, so the file exceeds the limit.
    big << "[Frame]\n" << std::string(IniFile::kMaxBytes, ';');
  }
  EXPECT_THROW(IniFile::Load(folder.File("big.INI")), Error);
  // Loading the folder itself must throw too.
  EXPECT_THROW(IniFile::Load(folder.Path()), Error);
}

}  // namespace
}  // namespace lumetta
