// The filer's viewer command: which rows it shows, stepping to the next and
// previous file, and what the viewer hands back.
#include <gtest/gtest.h>

#include "settings/command_table.h"
#include "tests/fakes/filer_fixture.h"

namespace qd {
namespace {

using Strings = std::vector<std::string>;

// C:\docs: "..", the folder sub, then a.txt to h.txt (rows 2 to 9).
class ViewerCommandTest : public test::FilerFixture {
 protected:
  void SetUp() override {
    fs.current = "C:\\docs";
    MakeFolder("C:\\docs");
    MakeFolder("C:\\docs\\sub");
    AddFolder("C:\\docs", "sub");
    for (char c = 'a'; c <= 'h'; ++c) AddFile("C:\\docs", std::string(1, c) + ".txt");
  }
  static ViewerOutcome Next() { return {true, 2}; }
  static ViewerOutcome Prev() { return {true, 3}; }
};

// With rows 2, 5 and 9 selected the steps go through the selected rows
// only, and past the last one the viewer is not opened again.
TEST_F(ViewerCommandTest, StepsGoThroughTheSelectedRows) {
  FilerController& w = Make();
  list.Select({2, 5, 9});
  viewer.outcomes = {Next(), Next(), Next()};
  w.OnCommand(CmdViewer);
  EXPECT_EQ(viewer.shown, (Strings{"C:\\docs\\a.txt", "C:\\docs\\d.txt", "C:\\docs\\h.txt"}));
  EXPECT_EQ(list.Selected(), (std::vector<int>{2, 5, 9}));
  EXPECT_EQ(list.FocusedRow(), 9);
}

// With one row selected the cursor moves with the file shown; folders and
// the ".." row are passed over, and before the first file it ends.
TEST_F(ViewerCommandTest, OneSelectedRowMovesTheCursorAndSkipsFolders) {
  FilerController& w = Make();
  list.Select({2});
  viewer.outcomes = {Next(), Prev(), Prev()};
  w.OnCommand(CmdViewer);
  EXPECT_EQ(viewer.shown, (Strings{"C:\\docs\\a.txt", "C:\\docs\\b.txt", "C:\\docs\\a.txt"}));
  EXPECT_EQ(list.Selected(), (std::vector<int>{2}));
  // A folder under the cursor is no file to show.
  viewer.shown.clear();
  list.Select({1});
  w.OnCommand(CmdViewer);
  list.Select({0});
  w.OnCommand(CmdViewer);
  EXPECT_TRUE(viewer.shown.empty());
}

// In a find list a file followed only by folders has no next file.
TEST_F(ViewerCommandTest, AFileFollowedOnlyByFoldersHasNoNext) {
  MakeFolder("C:\\docs\\zz");
  AddFolder("C:\\docs", "zz");
  FilerController& w = Make();
  prompts.mask_answers = {test::MaskOk("*")};
  list.Select({});
  w.OnCommand(CmdFindFile);
  ASSERT_EQ(w.list_kind(), ListKind::FindResults);
  int last_file = -1;
  for (int r = 0; r < list.RowCount(); ++r) {
    if (w.rows().Pick(r).name_text == "h.txt") last_file = r;
  }
  ASSERT_GE(last_file, 0);
  list.Select({last_file});
  viewer.outcomes = {Next()};
  w.OnCommand(CmdViewer);
  EXPECT_EQ(viewer.shown, (Strings{"C:\\docs\\h.txt"}));
  // The tab list's rows are folders: nothing to show.
  w.OnCommand(2);
  w.OnCommand(CmdTabList);
  list.Select({0});
  w.OnCommand(CmdViewer);
  EXPECT_EQ(viewer.shown.size(), 1u);
}

// Enter in the viewer opens the selection as Enter in the list does; a
// filer key is run with its options read for it; a cancel does nothing.
TEST_F(ViewerCommandTest, WhatTheViewerHandsBackRunsInTheFiler) {
  settings.WriteInt("Key", "46", CmdSelectAll);
  FilerController& w = Make();
  list.Select({3});
  viewer.outcomes = {{true, 13}};
  w.OnCommand(CmdViewer);
  EXPECT_EQ(shell.opened, (Strings{"C:\\docs\\b.txt"}));
  viewer.outcomes = {{true, 46}};
  w.OnCommand(CmdViewer);
  EXPECT_EQ(w.last_key_code(), 46);
  EXPECT_EQ(list.Selected().size(), 10u);
  list.Select({4});
  viewer.outcomes = {{false, 0}};
  w.OnCommand(CmdViewer);
  EXPECT_EQ(list.Selected(), (std::vector<int>{4}));
  EXPECT_EQ(shell.opened.size(), 1u);
}

}  // namespace
}  // namespace qd
