// One opening of the viewer on fakes: its key filter, search, launching and
// title.
#include "viewer/viewer_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/command_table.h"
#include "settings/ini_settings_file.h"
#include "tests/fakes/fake_file_system.h"
#include "tests/fakes/fake_prompts.h"
#include "tests/fakes/fake_shell.h"
#include "tests/fakes/fake_text_pane.h"
#include "tests/fakes/temp_dir.h"

namespace qd {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kPath = "C:\\文書\\a.txt";

class ViewerSessionTest : public ::testing::Test {
 protected:
  ViewerSession& Open(const std::string& text) {
    pane = test::FakeTextPane{};
    frame = test::FakeViewerFrame{};
    pane.Load(text);
    session = std::make_unique<ViewerSession>(
        ViewerSessionPorts{settings, prompts, shell, fs, pane, frame}, kPath,
        ReadViewerSettings(settings));
    return *session;
  }
  void BindView(int code, int function, bool close = false) {
    settings.WriteInt("KeyView", std::to_string(code), function);
    if (close) settings.WriteString("KeyOptionView", std::to_string(code) + "-2", "1");
  }

  test::TempDir dir;
  IniSettingsFile settings{dir.File("Qd.ini")};
  test::FakePrompts prompts;
  test::FakeShell shell;
  test::FakeFileSystem fs;
  test::FakeTextPane pane;
  test::FakeViewerFrame frame;
  std::unique_ptr<ViewerSession> session;
};

// Each key in the order the filter asks: moving keys go to the pane
// untouched, then the viewer's bindings (with their close option), Esc,
// the filer's bindings, Enter; anything else goes to the pane.
TEST_F(ViewerSessionTest, TheKeyFilterDecidesInItsOrder) {
  BindView(78, ViewCmdNextFile);                          // N
  BindView(1078, ViewCmdNextFile, true);                  // Shift+N, closing
  BindView(65, ViewCmdSelectAll);                         // A
  BindView(88, ViewCmdNone, true);                        // X: 機能無し, closing
  BindView(33, ViewCmdSelectAll);                         // Page Up: never asked
  BindView(2036, ViewCmdSelectAll);                       // Ctrl+Home: never asked
  BindView(4036, ViewCmdNextFile);                        // Alt+Home: asked
  settings.WriteInt("Key", "46", CmdDeleteToRecycleBin);  // Delete
  settings.WriteInt("Key", "13", CmdRefresh);
  settings.WriteInt("Key", "27", CmdRefresh);
  settings.WriteInt("Key", "65", CmdRefresh);  // the viewer's binding wins
  const struct {
    const char* what;
    int vk;
    bool shift, ctrl, alt;
    ViewerKeyRoute route;
    ViewerEnd end;
    int result;
  } cases[] = {
      {"Page Up", 33, false, false, false, ViewerKeyRoute::ToControl, ViewerEnd::Open, 0},
      {"Shift+Down", 40, true, false, false, ViewerKeyRoute::ToControl, ViewerEnd::Open, 0},
      {"Apps", 93, false, false, false, ViewerKeyRoute::ToControl, ViewerEnd::Open, 0},
      {"Ctrl+Home", 36, false, true, false, ViewerKeyRoute::ToControl, ViewerEnd::Open, 0},
      {"Alt+Home", 36, false, false, true, ViewerKeyRoute::Consumed, ViewerEnd::Ok, 2},
      {"N: next file", 78, false, false, false, ViewerKeyRoute::Consumed, ViewerEnd::Ok, 2},
      {"Shift+N: closing", 78, true, false, false, ViewerKeyRoute::Consumed, ViewerEnd::Cancel, 2},
      {"X: nothing, closing", 88, false, false, false, ViewerKeyRoute::Consumed, ViewerEnd::Cancel,
       0},
      {"A: the viewer's", 65, false, false, false, ViewerKeyRoute::Consumed, ViewerEnd::Open, 0},
      {"Delete: the filer's", 46, false, false, false, ViewerKeyRoute::Consumed, ViewerEnd::Ok, 46},
      {"Enter", 13, false, false, false, ViewerKeyRoute::Consumed, ViewerEnd::Ok, 13},
      {"Shift+Enter", 13, true, false, false, ViewerKeyRoute::Consumed, ViewerEnd::Ok, 13},
      {"Esc, bound in the filer", 27, false, false, false, ViewerKeyRoute::Consumed,
       ViewerEnd::Cancel, 0},
      {"Q: unbound", 81, false, false, false, ViewerKeyRoute::ToControl, ViewerEnd::Open, 0},
  };
  for (const auto& c : cases) {
    ViewerSession& s = Open("text");
    EXPECT_EQ(s.OnKey(c.vk, c.shift, c.ctrl, c.alt), c.route) << c.what;
    EXPECT_EQ(s.end(), c.end) << c.what;
    if (c.end == ViewerEnd::Ok) {
      EXPECT_EQ(s.result(), c.result) << c.what;
    }
  }
  // Select all ran for A only; Page Up and Ctrl+Home never reached it.
  ViewerSession& s = Open("text");
  s.OnKey(33, false, false, false);
  s.OnKey(36, false, true, false);
  EXPECT_EQ(pane.Selection(), (TextRange{0, 0}));
  s.OnKey(65, false, false, false);
  EXPECT_EQ(pane.Selection(), (TextRange{0, 4}));
}

// Forward from the selection's end, backward to the last match before it
// (the first occurrence stays where it is); a found match is centred.
TEST_F(ViewerSessionTest, SearchesMoveTheSelectionAndCentreIt) {
  settings.WriteString("ViewFind", "No0", "alpha");
  ViewerSession& s = Open("alpha beta alpha gamma Alpha");
  s.Run(ViewCmdFindNext);
  EXPECT_EQ(pane.Selection(), (TextRange{0, 5}));
  s.Run(ViewCmdFindNext);
  EXPECT_EQ(pane.Selection(), (TextRange{11, 16}));
  s.Run(ViewCmdFindNext);
  EXPECT_EQ(pane.Selection(), (TextRange{23, 28}));  // no case asked for
  s.Run(ViewCmdFindPrev);
  EXPECT_EQ(pane.Selection(), (TextRange{11, 16}));
  s.Run(ViewCmdFindPrev);
  EXPECT_EQ(pane.Selection(), (TextRange{0, 5}));
  s.Run(ViewCmdFindPrev);
  EXPECT_EQ(pane.Selection(), (TextRange{0, 5}));
  EXPECT_TRUE(prompts.mask_requests.empty());

  // Forty lines with the match on line 30: ten lines show (130 pixels, a
  // 10-point line taken as 13), so it scrolls to put line 30 fifth.
  std::string lines;
  for (int i = 0; i < 40; ++i) lines += (i == 30 ? "target\r\n" : "line\r\n");
  settings.WriteString("ViewFind", "No0", "target");
  ViewerSession& again = Open(lines);
  again.Run(ViewCmdFindNext);
  EXPECT_EQ(pane.scrolled, (std::vector<int>{25}));
  EXPECT_EQ(pane.LineOf(pane.Selection().start), 30);
}

// The dialog starts from the first line of the selection; its text (cut
// to 127 bytes) and case flag are searched for at once.
TEST_F(ViewerSessionTest, TheSearchDialogTakesTheSelectionAndSearches) {
  ViewerSession& s = Open("Beta\r\nbeta BETA beta");
  pane.Select({0, 8});  // "Beta", the line break and "be"
  prompts.mask_answers = {test::MaskOk("beta", true)};
  s.Run(ViewCmdFind);
  ASSERT_EQ(prompts.mask_requests.size(), 1u);
  EXPECT_EQ(prompts.mask_requests[0].text, "Beta");
  EXPECT_EQ(pane.Selection(), (TextRange{15, 19}));  // from the selection's end, case kept
  // An empty search text asks first; a cancelled dialog changes nothing.
  settings.WriteString("ViewFind", "No0", "");
  ViewerSession& fresh = Open("x");
  prompts.mask_answers = {};
  fresh.Run(ViewCmdFindPrev);
  EXPECT_EQ(prompts.mask_requests.size(), 2u);
  EXPECT_EQ(pane.Selection(), (TextRange{0, 0}));
}

TEST_F(ViewerSessionTest, LaunchingPassesTheLineAndTheSelectionThenTheFilersMacros) {
  BindView(76, ViewCmdLaunch);  // L
  settings.WriteString("KeyOptionView", "76-0", "C:\\bin\\edit.exe");
  settings.WriteString("KeyOptionView", "76-1", "/line:%l %t %f");
  ViewerSession& s = Open("xy z \r\nsecond");
  pane.Select({0, 5});
  s.OnKey(76, false, false, false);
  EXPECT_EQ(shell.opened, (Strings{"C:\\bin\\edit.exe |/line:0 xy z a.txt"}));
  settings.WriteString("KeyOptionView", "76-0", "");
  s.OnKey(76, false, false, false);
  EXPECT_EQ(prompts.errors, (Strings{"オプション未設定"}));
  EXPECT_EQ(shell.opened.size(), 1u);
}

// The title is written at the first tick and then only when the line, the
// line count or the load note changes.
TEST_F(ViewerSessionTest, TheTitleIsWrittenOnlyWhenItChanges) {
  ViewerSession& s = Open("a\r\nb\r\nc");
  s.OnTick();
  s.OnTick();
  pane.Select({2, 2});
  s.OnTick();
  s.SetLoadNote("読み込み中 50%");
  s.OnTick();
  s.OnTick();
  EXPECT_EQ(frame.titles, (Strings{" C:\\文書\\a.txt　[   1/   3]", " C:\\文書\\a.txt　[   2/   3]",
                                   " C:\\文書\\a.txt　[   2/   3]　（読み込み中 50%）"}));
}

TEST_F(ViewerSessionTest, TheOtherFunctionsActOnThePaneAndTheWindow) {
  ViewerSession& s = Open("abc");
  s.Run(ViewCmdToggleVertical);
  EXPECT_TRUE(pane.vertical);
  EXPECT_TRUE(s.vertical());
  s.Run(ViewCmdToggleVertical);
  EXPECT_FALSE(s.vertical());
  s.Run(ViewCmdToggleMaximize);
  EXPECT_TRUE(frame.maximised);
  s.Run(ViewCmdSelectAll);
  EXPECT_EQ(pane.Selection(), (TextRange{0, 3}));
  s.Run(ViewCmdCopy);
  EXPECT_EQ(pane.copies, 1);
  s.Run(99);  // no function
  EXPECT_EQ(s.end(), ViewerEnd::Open);
  s.Run(ViewCmdClose);
  EXPECT_EQ(s.end(), ViewerEnd::Cancel);
}

// Values typed into Qd.ini by hand are held to what the viewer can use.
TEST(ViewerSettings, HandEditedValuesAreHeldToUsableOnes) {
  test::TempDir dir;
  IniSettingsFile settings(dir.File("Qd.ini"));
  std::string face;
  for (int i = 0; i < 20; ++i) face += "表";  // 40 bytes
  settings.WriteInt("Conf-FileView", "FontSize", -3);
  settings.WriteInt("Conf-FileView", "TabCnt", 99);
  settings.WriteString("Conf-FileView", "FontName", "a" + face);
  settings.WriteInt("FileView", "EcoVertical", 7);
  settings.WriteInt("FileView", "left", 500);
  settings.WriteInt("FileView", "right", 100);
  const ViewerSettings v = ReadViewerSettings(settings);
  EXPECT_EQ(v.font_size, 10);
  EXPECT_EQ(v.tab_count, 20);
  EXPECT_EQ(v.font_name, "a" + face.substr(0, 30));  // 31 bytes would split a character
  EXPECT_TRUE(v.vertical);
  EXPECT_EQ(v.rect, kDefaultViewerRect);
  settings.WriteInt("Conf-FileView", "FontSize", 100000);
  settings.WriteInt("Conf-FileView", "TabCnt", -1);
  EXPECT_EQ(ReadViewerSettings(settings).font_size, 10);
  EXPECT_EQ(ReadViewerSettings(settings).tab_count, 0);

  // Closing: maximised writes only the flag, minimised nothing but the
  // direction, a normal window its rectangle.
  WriteViewerState(settings, true, WindowShow::Maximised, {1, 2, 3, 4});
  EXPECT_EQ(settings.ReadInt("FileView", "Zoomed", 0), 1);
  EXPECT_EQ(settings.ReadInt("FileView", "left", 0), 500);
  WriteViewerState(settings, false, WindowShow::Minimised, {1, 2, 3, 4});
  EXPECT_EQ(settings.ReadInt("FileView", "EcoVertical", 1), 0);
  EXPECT_EQ(settings.ReadInt("FileView", "Zoomed", 0), 1);
  WriteViewerState(settings, false, WindowShow::Normal, {10, 20, 310, 220});
  EXPECT_EQ(ReadViewerSettings(settings).rect, (ScreenRect{10, 20, 310, 220}));
  EXPECT_FALSE(ReadViewerSettings(settings).zoomed);
}

}  // namespace
}  // namespace qd
