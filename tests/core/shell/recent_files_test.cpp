/*
 * Tests the recent-files list. Load reads saved lines into at most five entries, and keeps a
 * placeholder entry when the lines are empty or start with Clear; the four links take their
 * captions from the file names of the loaded entries. AddRecentFile puts a path first and marks
 * it. OpenRecentFile calls the ask callback before the open callback. Links open their entry
 * unless they show a placeholder, and Register makes the submenu and the links reachable from a
 * form by name and by menu path.
 */
#include "core/shell/recent_files.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/forms/scripted_services.h"

namespace lumetta {
namespace {

using Lines = std::vector<std::string>;

// The first callback stands for the question before opening: it logs and returns proceed. The
// second logs and collects each opened path, so log records the order of the calls.
struct RecentFilesTest : ::testing::Test {
  bool proceed = true;
  Lines opened;
  std::string log;
  RecentFiles recent{{[this] {
                        log += "ask;";
                        return proceed;
                      },
                      [this](const std::string& path) {
                        log += "open;";
                        opened.push_back(path);
                      }}};

  Lines Captions() const { return recent.Lines(); }
  Lines LinkCaptions() const {
    Lines captions;
    for (const Label& l : recent.links) captions.push_back(l.caption);
    return captions;
  }
  // One flag per entry, showing which entry carries the mark.
  std::vector<bool> Marks() const {
    std::vector<bool> marks;
    for (int i = 0; i < recent.Count(); ++i) marks.push_back(recent.Marked(i));
    return marks;
  }
};

TEST_F(RecentFilesTest, ClearOrEmptyFilesKeepOnlyThePlaceholder) {
  // An empty file and a file whose first line is Clear load the same; the path after Clear is
  // dropped.
  for (const Lines& lines : {Lines{}, Lines{"Clear", "/a.jpg"}}) {
    RecentFiles fresh({});
    fresh.Load(lines);
    ASSERT_EQ(fresh.Count(), 1);
    EXPECT_EQ(fresh.Caption(0), "Empty");
    // Entry 0 always exists, so the first link shows the menu's placeholder.
    EXPECT_EQ(fresh.links[0].caption, "Empty");
    // Link 1 has no entry behind it and keeps the other placeholder caption.
    EXPECT_EQ(fresh.links[1].caption, "Пусто");
    EXPECT_EQ(fresh.Lines(), Lines{"Empty"});
  }
}

TEST_F(RecentFilesTest, LoadsAtMostFiveEntriesAndSetsTheLinksFromTheFirstFour) {
  // Seven lines load as five, dropping the last two; a link uses the text after the last slash, so
  // "4.gif", which has no slash, stays whole.
  recent.Load({"/p/1.jpg", "/p/2.png", "/p/q/3.bmp", "4.gif", "/p/5.kvr", "/p/6.jpg", "/p/7.jpg"});
  EXPECT_EQ(Captions(), (Lines{"/p/1.jpg", "/p/2.png", "/p/q/3.bmp", "4.gif", "/p/5.kvr"}));
  EXPECT_EQ(recent.N14.Items().size(), 5u);
  EXPECT_EQ(LinkCaptions(), (Lines{"1.jpg", "2.png", "3.bmp", "4.gif"}));
  EXPECT_EQ(Marks(), std::vector<bool>(5, false));
}

TEST_F(RecentFilesTest, LinksWithoutAnEntryKeepThePlaceholder) {
  recent.Load({"/p/one.jpg", "/p/two.jpg"});
  EXPECT_EQ(LinkCaptions(), (Lines{"one.jpg", "two.jpg", "Пусто", "Пусто"}));
}

TEST_F(RecentFilesTest, TheFirstFileReplacesThePlaceholderAndIsMarked) {
  recent.Load({"Clear"});
  recent.AddRecentFile("/home/u/a b.jpg");
  EXPECT_EQ(Captions(), Lines{"/home/u/a b.jpg"});
  EXPECT_EQ(Marks(), std::vector<bool>{true});
}

// With five entries already, /6 goes first and /5 falls off; the mark moves to /6.
TEST_F(RecentFilesTest, ASixthFileGoesFirstAndDropsTheOldest) {
  recent.Load({"/1", "/2", "/3", "/4", "/5"});
  recent.AddRecentFile("/6");
  EXPECT_EQ(Captions(), (Lines{"/6", "/1", "/2", "/3", "/4"}));
  EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false, false}));
  // The links keep what start-up showed.
  EXPECT_EQ(LinkCaptions(), (Lines{"1", "2", "3", "4"}));
}

TEST_F(RecentFilesTest, AddingGrowsTheSubmenuOneEntryAtATime) {
  recent.Load({"/1"});
  recent.AddRecentFile("/2");
  recent.AddRecentFile("/3");
  EXPECT_EQ(Captions(), (Lines{"/3", "/2", "/1"}));
  // Items added later hang under the same submenu N14 as the loaded ones.
  EXPECT_EQ(recent.N14.Items()[2]->Parent(), &recent.N14);
}

TEST_F(RecentFilesTest, IsNewComparesWholeNamesExactly) {
  recent.Load({"/p/A.jpg"});
  EXPECT_FALSE(recent.IsNewRecentFile("/p/A.jpg"));
  // Comparison is case-sensitive and covers the whole name, so a change of case or a shorter
  // prefix counts as new.
  EXPECT_TRUE(recent.IsNewRecentFile("/p/a.jpg"));
  EXPECT_TRUE(recent.IsNewRecentFile("/p/A.jp"));
}

TEST_F(RecentFilesTest, OpeningAListedFileMarksItWithoutReordering) {
  recent.Load({"/1", "/2", "/3"});
  // Opening entry 2 asks, then opens /3, and moves the mark there without moving /3 to the front.
  recent.OpenRecentFile(2);
  EXPECT_EQ(log, "ask;open;");
  EXPECT_EQ(opened, Lines{"/3"});
  EXPECT_EQ(Captions(), (Lines{"/1", "/2", "/3"}));
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
}

TEST_F(RecentFilesTest, StoppingAtTheQuestionOpensAndMarksNothing) {
  recent.Load({"/1", "/2"});
  recent.AddRecentFile("/0");
  // The ask returns false, so nothing opens and the mark stays on /0 from the add.
  proceed = false;
  recent.OpenRecentFile(1);
  EXPECT_EQ(log, "ask;");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
}

TEST_F(RecentFilesTest, ThePlaceholderEntryIsOpenedLikeAnyOther) {
  // The loader then reports that no file "Empty" exists.
  recent.OpenRecentFile(0);
  // With no Load the list holds only its placeholder, and index 0 passes "Empty" to the open
  // callback as if it were a path.
  EXPECT_EQ(opened, Lines{"Empty"});
}

TEST_F(RecentFilesTest, LinksOpenTheirEntryUnlessTheyShowAPlaceholder) {
  recent.Load({"/p/one.jpg", "/p/two.jpg"});
  // Link 2 shows a placeholder and opens nothing; link 1 opens the second entry.
  recent.LinkClick(2);  // "Пусто"
  recent.LinkClick(1);
  EXPECT_EQ(opened, Lines{"/p/two.jpg"});

  // This list gets no ask callback, and both of its clicks land on placeholder links, so opened
  // stays unchanged.
  RecentFiles empty({{}, [this](const std::string& p) { opened.push_back(p); }});
  empty.Load({"Clear"});
  empty.LinkClick(0);  // "Empty"
  empty.LinkClick(3);  // "Пусто"
  EXPECT_EQ(opened, Lines{"/p/two.jpg"});
}

TEST_F(RecentFilesTest, ExitWritesOneLineAfterOneOpenFromAClearList) {
  recent.Load({"Clear"});
  // Starting from Clear, the check and add done after an open leave a list that writes just one
  // line.
  if (recent.IsNewRecentFile("/pics/cat.jpg")) recent.AddRecentFile("/pics/cat.jpg");
  EXPECT_EQ(recent.Lines(), Lines{"/pics/cat.jpg"});
}

TEST_F(RecentFilesTest, TheMainFormReachesEveryControlByNameAndPath) {
  std::ostringstream out;
  ScriptedServices services(out);
  Form form("TMainForm", services);
  MenuItem file("File");
  file.Add(recent.N14);
  recent.Register(form);
  recent.Load({"/p/1.jpg", "/p/2.jpg"});
  for (const char* name : {"N14", "N15", "RecentFile2", "RecentFile3", "RecentFile4", "RecentFile5",
                           "Lab1", "Lab2", "Lab3", "Lab4"})
    EXPECT_NE(form.Find(name), nullptr) << name;
  // The path goes through the File item that holds N14; Lab1 is the first link, so it opens
  // /p/1.jpg after the submenu opened /p/2.jpg.
  form.UserClick(*form.Find("File>Recent Files>/p/2.jpg"));
  form.UserClick(*form.Find("Lab1"));
  EXPECT_EQ(opened, (Lines{"/p/2.jpg", "/p/1.jpg"}));
}

}  // namespace
}  // namespace lumetta
