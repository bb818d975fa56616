/*
 * Checks FilerController against the fakes of FilerFixture: Make() returns a controller wired to
 * the fixture's settings, frame, panes, prompts, history and tab strip, and each test inspects
 * what reached those fakes. The tests cover defaults and hand-edited preferences with their
 * ranges, placing a saved window rectangle on the work area, pane colours, font and columns, the
 * layout on resize, the exit question, the menu toggle, the CmdPathNotify hand-over slot and the
 * completeness of the command handler table. PointFontHeight and FontTenths are tested as free
 * functions.
 */
#include "filer/core/filer_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "settings/command_table.h"
#include "tests/fakes/filer_fixture.h"

namespace qd {
namespace {

using test::FakePane;

using FilerControllerTest = test::FilerFixture;

// Nothing is written to settings first, so every value here comes from the controller's own
// defaults.
TEST_F(FilerControllerTest, WithoutSettingsUsesTheDefaults) {
  FilerController& w = Make();
  const Preferences& p = w.preferences();
  EXPECT_FALSE(p.confirm_exit);
  EXPECT_EQ(p.folder_open, 200u);
  EXPECT_EQ(p.history, 50u);
  EXPECT_EQ(p.sort, 200u);
  EXPECT_EQ(p.tab_max, 20u);
  EXPECT_EQ(p.jump_folder, "");
  // -1 text colours draw as white on black.
  EXPECT_EQ(list.text, 0xFFFFFFu);
  EXPECT_EQ(list.back, 0u);
  EXPECT_EQ(list.text_back, 0u);
  EXPECT_EQ(message.text, 0xFFFFFFu);
  EXPECT_EQ(search.back, 0u);
  EXPECT_EQ(frame.face, "Terminal");
  EXPECT_EQ(frame.tenths, 100);
  // PaneRect holds left, top, width and height: the default right and bottom of 727 and 650 give
  // 459 by 600.
  EXPECT_EQ(frame.window, (PaneRect{268, 50, 727 - 268, 650 - 50}));
  EXPECT_TRUE(w.menu_shown());
  EXPECT_EQ(w.view_mode(), ViewMode::Normal);
  // The first message cell shows the program name and version at start.
  EXPECT_EQ(message.CellText(0, 0), "Quenda v0.53");
  EXPECT_EQ(message.CellText(0, 1), "");
}

// Values beyond what the settings program writes, as a hand edit gives them.
// Under UBSan any signed overflow on the way fails the test.
TEST_F(FilerControllerTest, HandEditedTabMaxOutsideItsRangeReadsAsTheDefault) {
  struct Case {
    const char* text;
    uint32_t tab_max;
  } cases[] = {{"-1", 20}, {"0", 20}, {"1", 1}, {"10000", 10000}, {"10001", 20},
               {"100000000", 20}, {"2147483647", 20}};
  for (const Case& c : cases) {
    settings.WriteString("Conf-Main", "TabMax", c.text);
    FilerController& w = Make();
    EXPECT_EQ(w.preferences().tab_max, c.tab_max) << c.text;
    // The limit read from settings does not cap tabs: even with tab_max 1 a second tab opens.
    w.OpenNewTab("C:\\", true);  // tabs beyond the prepared ones still open
    EXPECT_EQ(tabs.TabCount(), 2) << c.text;
  }
}

TEST_F(FilerControllerTest, HandEditedNumbersNeverOverflow) {
  settings.WriteString("Conf-Main", "History", "-2147483648");
  settings.WriteString("ColumnWidth", "Name", "2147483647");
  settings.WriteString("ColumnWidth", "Ext", "2147483647");
  settings.WriteString("ColumnWidth", "Size", "2147483647");
  settings.WriteString("ColumnWidth", "Attr", "-2");  // below zero: the default
  settings.WriteString("WindowRect", "left", "-2147483648");
  settings.WriteString("WindowRect", "top", "-2147483648");
  settings.WriteString("WindowRect", "right", "2147483647");
  settings.WriteString("WindowRect", "bottom", "2147483647");
  for (const char* f : {"C:\\a", "C:\\b"}) fs.folders[f];
  FilerController& w = Make();
  // Message column 0 is Name + Ext + Size wide (125 + 60 + 60 = 245 by default); three values of
  // 2147483647 add up to more than an int holds, and the width is held at 2147483647 instead of
  // wrapping.
  EXPECT_EQ(message.columns[0].width, 2147483647);
  // Column 4 is Attr, whose -2 falls back to its default of 50.
  EXPECT_EQ(list.columns[4].width, 50);
  // Far larger than the screen: it fills the work area.
  EXPECT_EQ(frame.window, (PaneRect{0, 0, 1280, 760}));
  w.ChangeFolder("C:\\a");
  w.ChangeFolder("C:\\b");
  w.ChangeFolder("C:\\a");  // History 2147483648: no limit, one copy each
  // History is kept newest first, and visiting C:\a again moves it to the front instead of adding
  // a second copy.
  EXPECT_EQ(history.items, (std::vector<std::string>{"C:\\a", "C:\\b", "C:\\"}));
  w.EnterListMode(ListKind::FolderHistory);
  EXPECT_EQ(list.columns[1].width, 2147483647);
  w.LeaveListMode(false);
  w.Cancel();
  // The default that replaced -2 is what the exit saves.
  EXPECT_EQ(settings.ReadInt("ColumnWidth", "Attr", 0), 50);
  EXPECT_EQ(settings.ReadString("History", "path2", ""), "C:\\");
}

TEST_F(FilerControllerTest, ASavedRectangleOffEveryScreenComesBackOnTheNearestOne) {
  struct Case {
    ScreenRect saved;
    PaneRect shown;
  } cases[] = {
      {{5000, 5000, 5400, 5300}, {880, 460, 400, 300}},   // size kept, moved in
      {{-900, 100, -500, 400}, {0, 100, 400, 300}},       // left of the screen
      {{1270, 750, 1670, 1050}, {1270, 750, 400, 300}},   // a corner still shows
      {{100, 100, 100, 400}, {100, 100, 459, 600}},       // no width: the default size
      {{600, 50, 300, 400}, {600, 50, 459, 600}},         // right of left: the same
      {{0, 0, 2000, 300}, {0, 0, 1280, 300}},             // wider than the screen
  };
  // Trace of the first case: a 400 by 300 window at 5000,5000 on a 1280 by 760 work area is moved
  // to 1280 - 400 = 880 and 760 - 300 = 460, keeping its size.
  for (const Case& c : cases) {
    settings.WriteInt("WindowRect", "left", c.saved.left);
    settings.WriteInt("WindowRect", "top", c.saved.top);
    settings.WriteInt("WindowRect", "right", c.saved.right);
    settings.WriteInt("WindowRect", "bottom", c.saved.bottom);
    Make();
    EXPECT_EQ(frame.window, c.shown) << c.saved.left << "," << c.saved.top;
  }
}

// The list's text background follows its back colour; the message area and the search line share
// the Msg colours.
TEST_F(FilerControllerTest, ColoursAndFontComeFromTheSettings) {
  settings.WriteInt("Conf-Display", "ListText", 0x00112233);
  settings.WriteInt("Conf-Display", "ListBack", 0x00445566);
  settings.WriteInt("Conf-Display", "MsgText", 0x000000FF);
  settings.WriteInt("Conf-Display", "MsgBack", 0x00FF0000);
  settings.WriteString("Conf-Display", "FontName", "ＭＳ ゴシック");
  settings.WriteInt("Conf-Display", "FontSize", 14);
  Make();
  EXPECT_EQ(list.text, 0x112233u);
  EXPECT_EQ(list.back, 0x445566u);
  EXPECT_EQ(list.text_back, 0x445566u);
  for (FakePane* pane : {&message, &search}) {
    EXPECT_EQ(pane->text, 0xFFu);
    EXPECT_EQ(pane->back, 0xFF0000u);
    EXPECT_EQ(pane->text_back, 0xFF0000u);
  }
  EXPECT_EQ(frame.face, "ＭＳ ゴシック");
  // FontSize is read in points and stored in tenths: 14 gives 140.
  EXPECT_EQ(frame.tenths, 140);
}

TEST_F(FilerControllerTest, PanesGetTheirColumnsAndOneRow) {
  Make();
  ASSERT_EQ(list.columns.size(), 5u);
  const char* headers[] = {"Name", "eXt", "Size", "Date", "Attr"};
  // The default widths sum to 430, which is what the two message columns share: 245 plus 185.
  const int widths[] = {125, 60, 60, 135, 50};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list.columns[i].header, headers[i]);
    EXPECT_EQ(list.columns[i].width, widths[i]);
    EXPECT_EQ(list.columns[i].align, i == 2 ? Align::Right : Align::Left);
  }
  EXPECT_TRUE(list.full_row);
  EXPECT_EQ(list.tips, CellTips::ForCutTexts);
  ASSERT_EQ(message.columns.size(), 2u);
  EXPECT_EQ(message.columns[0].header, "メッセージ");
  EXPECT_EQ(message.columns[0].width, 245);
  EXPECT_EQ(message.columns[1].header, "セレクト");
  EXPECT_EQ(message.columns[1].align, Align::Right);
  EXPECT_EQ(message.columns[1].width, 185);
  ASSERT_EQ(search.columns.size(), 4u);
  const char* fields[] = {"Search", "FileMessege", "Mode", "FileInf"};
  const Align aligns[] = {Align::Left, Align::Centre, Align::Centre, Align::Right};
  const int field_widths[] = {185, 60, 135, 50};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(search.columns[i].header, fields[i]);
    EXPECT_EQ(search.columns[i].align, aligns[i]);
    EXPECT_EQ(search.columns[i].width, field_widths[i]);
  }
  EXPECT_EQ(message.rows.size(), 1u);
  EXPECT_EQ(search.rows.size(), 1u);
  EXPECT_TRUE(message.full_row && search.full_row);
}

// Heights are negative: at 96 dpi, 10 points is 10 * 96 / 72 = 13.33 pixels, which becomes -13; at
// 120 dpi it is 16.67, which becomes -16, so fractions are cut, not rounded.
TEST(PointFont, HeightFollowsTheScreenResolution) {
  EXPECT_EQ(PointFontHeight(FontTenths(10), 96), -13);
  EXPECT_EQ(PointFontHeight(FontTenths(12), 96), -16);
  EXPECT_EQ(PointFontHeight(FontTenths(10), 120), -16);
  EXPECT_EQ(PointFontHeight(FontTenths(0), 96), 0);
  // A negative size gives the same height as its magnitude.
  EXPECT_EQ(PointFontHeight(FontTenths(-10), 96), -13);
  // The largest int comes back as itself, and the height computed from it stays negative, so
  // neither step wraps.
  EXPECT_EQ(FontTenths(2147483647), 2147483647);
  EXPECT_LT(PointFontHeight(FontTenths(2147483647), 96), 0);
}

TEST_F(FilerControllerTest, MessagesAndSearchLineFields) {
  FilerController& w = Make();
  const int before = message.repaints;
  // With the second argument false the text changes but the message area is not repainted; true
  // forces one repaint.
  w.ShowMessage("Please Wait", false);
  EXPECT_EQ(message.CellText(0, 0), "Please Wait");
  EXPECT_EQ(message.repaints, before);
  w.ShowMessage("ソート中", true);
  EXPECT_EQ(message.CellText(0, 0), "ソート中");
  EXPECT_EQ(message.repaints, before + 1);
  // SetSearchLineField writes only the named column of the search line's single row and leaves
  // Search empty.
  w.SetSearchLineField(SearchField::Mode, "一時移動");
  w.SetSearchLineField(SearchField::FileInf, "12");
  EXPECT_EQ(search.CellText(0, 2), "一時移動");
  EXPECT_EQ(search.CellText(0, 3), "12");
  EXPECT_EQ(search.CellText(0, 0), "");
}

// At FontSize 12 the search line and the message area are 24 high each: 600 - 24 - 24 = 552 for
// the tab strip, and the file list fills it below a 29-pixel tab row, 552 - 29 = 523 high.
TEST_F(FilerControllerTest, SizeChangesLayOutThePanesAndRepaintTheMessageArea) {
  settings.WriteInt("Conf-Display", "FontSize", 12);
  FilerController& w = Make();
  const int before = message.repaints;
  w.OnSize(800, 600);
  EXPECT_EQ(frame.panes[Pane::TabStrip], (PaneRect{0, 0, 800, 552}));
  EXPECT_EQ(frame.panes[Pane::FileList], (PaneRect{0, 29, 800, 523}));
  EXPECT_EQ(frame.panes[Pane::SearchLine], (PaneRect{0, 552, 800, 24}));
  EXPECT_EQ(frame.panes[Pane::MessageArea], (PaneRect{0, 576, 800, 24}));
  EXPECT_EQ(message.repaints, before + 1);
}

TEST_F(FilerControllerTest, SizeMessagesBeforeInitialisationDoNothing) {
  // Built directly and never initialised, unlike Make().
  FilerController w(FilerPorts{settings, frame, prompts, list, message, search, history, fs, keys, tabs, shell},
                "C:\\Qd", "");
  // A size message before Initialise lays out nothing, so frame.panes stays empty.
  w.OnSize(800, 600);
  EXPECT_TRUE(frame.panes.empty());
}

TEST_F(FilerControllerTest, ExitWithoutQuestionClosesAtOnce) {
  FilerController& w = Make();
  // Command 2 and CmdExit both close the frame, and without the Esc setting no question is asked.
  for (int id : {2, static_cast<int>(CmdExit)}) {
    frame.closes = 0;
    EXPECT_TRUE(w.OnCommand(id));
    EXPECT_EQ(frame.closes, 1);
  }
  EXPECT_TRUE(prompts.questions.empty());
}

TEST_F(FilerControllerTest, ExitAsksWhenEscIsSetAndCancelKeepsTheWindow) {
  settings.WriteInt("Conf-Main", "Esc", 1);
  FilerController& w = Make();
  prompts.answer = Answer::Cancel;
  // Cancel keeps the window, and the question is asked again on the next exit command.
  w.OnCommand(2);
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions[0], "Qd を終了します。");
  EXPECT_EQ(frame.closes, 0);
  prompts.answer = Answer::Ok;
  w.OnCommand(CmdExit);
  EXPECT_EQ(prompts.questions.size(), 2u);
  EXPECT_EQ(frame.closes, 1);
}

TEST_F(FilerControllerTest, ToggleMenuDetachesAndLoadsTheMenuBarAgain) {
  FilerController& w = Make();
  w.OnCommand(CmdToggleMenu);
  EXPECT_FALSE(w.menu_shown());
  w.OnCommand(CmdToggleMenu);
  EXPECT_TRUE(w.menu_shown());
  // menu_calls records each show or hide of the menu bar: hidden on the first toggle, shown on the
  // second.
  EXPECT_EQ(frame.menu_calls, (std::vector<bool>{false, true}));
}

TEST_F(FilerControllerTest, PathNotifyTakesTheHandedOverPathAndEmptiesTheSlot) {
  FilerController& w = Make();
  settings.WriteString("Etc", "CmdLine", "C:\\表示\\ソフト.txt");
  // The controller takes the text from the Etc/CmdLine slot and writes the slot empty, so the same
  // path is never taken twice.
  w.OnCommand(CmdPathNotify);
  EXPECT_EQ(w.pending_path(), "C:\\表示\\ソフト.txt");
  EXPECT_EQ(settings.ReadString("Etc", "CmdLine", "missing"), "");
  // An empty slot changes nothing.
  w.OnCommand(CmdPathNotify);
  EXPECT_EQ(w.pending_path(), "");
}

// Every command of the table has its row in the command table (a handler
// row deleted by mistake fails here), and so have the dialog's own OK and
// Cancel and the hand-over; an identifier outside the table is not the
// filer's.
TEST_F(FilerControllerTest, EveryCommandHasAHandlerAndOthersAreNotKnown) {
  FilerController& w = Make();
  for (const CommandRow& row : FilerCommandTable()) {
    // Group header rows name sections of the table, not commands, so they need no handler.
    if (row.value == kGroupHeader) continue;
    EXPECT_TRUE(w.HasHandler(row.value)) << row.name;
  }
  for (int id : {1, 2, static_cast<int>(CmdPathNotify)}) EXPECT_TRUE(w.HasHandler(id)) << id;
  // An identifier outside the table returns false from OnCommand, and the frame is not closed.
  EXPECT_FALSE(w.OnCommand(CmdPathNotify - 1));
  EXPECT_FALSE(w.OnCommand(12345));
  EXPECT_FALSE(w.HasHandler(12345));
  EXPECT_EQ(frame.closes, 0);
}

}  // namespace
}  // namespace qd
