// The jump and command folders as pick lists: shown whole in a temporary
// move with their label, opened entries handed the remembered items (send)
// or nothing (launch, jump), and the way back.
#include <gtest/gtest.h>

#include <functional>

#include "settings/command_table.h"
#include "tests/fakes/filer_fixture.h"

namespace qd {
namespace {

using Strings = std::vector<std::string>;

// C:\work holds a.txt, b.doc, ソフト.txt and 十申 (trail bytes 5C); the command folder
// C:\ツール\十申 (a Japanese folder ending in a trail byte 5C) holds two
// programs and a subfolder; the jump folder C:\jump holds shortcuts to a
// folder and to a file. F5 with Ctrl (2116) is bound to the command under
// test.
class PickFoldersTest : public test::FilerFixture {
 protected:
  static constexpr const char* kCommands = "C:\\ツール\\十申";
  void SetUp() override {
    fs.current = "C:\\work";
    for (const char* f : {"C:\\work", "C:\\work\\十申", "C:\\ツール\\十申",
                          "C:\\ツール\\十申\\more", "C:\\jump", "C:\\other"}) {
      MakeFolder(f);
    }
    AddFile("C:\\work", "a.txt");
    AddFile("C:\\work", "b.doc");
    AddFile("C:\\work", "ソフト.txt");
    AddFolder("C:\\work", "十申");
    AddFile(kCommands, "tool.exe");
    AddFile(kCommands, "編集.exe");
    AddFolder(kCommands, "more");
    AddFile("C:\\jump", "other.lnk");
    AddFile("C:\\jump", "x.lnk");
    AddFile("C:\\other", "x.txt");
    shell.shortcuts["C:\\jump\\other.lnk"] = {true, "C:\\other", true};
    shell.shortcuts["C:\\jump\\x.lnk"] = {true, "C:\\other\\x.txt", false};
    settings.WriteString("Conf-Folder", "JumpFolder", "C:\\jump");
    settings.WriteString("Conf-Folder", "CommandFolder", kCommands);
  }
  void Bind(int command, const std::string& option = "") {
    settings.WriteInt("Key", "2116", command);
    settings.WriteString("KeyOption", "2116-0", option);
  }
  void Press() {
    keys.ctrl = true;
    window->OnKey(KeyMessage::KeyDown, 116);
    keys.ctrl = false;
  }
  // Enter on one entry of the list shown.
  void Open(const std::string& name) {
    SelectNames({});
    list.selected.at(RowOf(name)) = true;
    window->OnCommand(1);
  }
  std::string Mode() { return search.CellText(0, 2); }
};

// Send: the command folder shown whole whatever the mask, labelled; the
// program opened there gets a blank and a short path per remembered item;
// then the filer is back with the items selected again and the mask kept.
TEST_F(PickFoldersTest, SendHandsTheRememberedItemsToTheProgramOpenedAndComesBack) {
  FilerController& w = Make();
  test::ViewOf(w).SetDisplayMask({"*.txt", false});
  SelectNames({"a.txt"});
  w.OnCommand(CmdSend);
  EXPECT_EQ(w.view_mode(), ViewMode::TemporaryMove);
  EXPECT_EQ(fs.current, kCommands);
  EXPECT_EQ(Mode(), "送る");
  EXPECT_EQ(Names(), (Strings{"..", "more", "tool.exe", "編集.exe"}));
  fs.without_short_form = {"C:\\work\\a.txt"};
  Open("編集.exe");
  EXPECT_EQ(shell.opened, (Strings{std::string(kCommands) + "\\編集.exe | C:\\work\\a.txt"}));
  EXPECT_EQ(w.view_mode(), ViewMode::Normal);
  EXPECT_EQ(fs.current, "C:\\work");
  EXPECT_EQ(Mode(), "");
  EXPECT_EQ(SelectedItems(), (Strings{"a.txt"}));
  EXPECT_EQ(w.display_mask().text, "*.txt");
  EXPECT_EQ(frame.title, " Qd - [C:\\work\\*.txt]");
}

// With Shift held the list stays, so that several programs can be started;
// a second press of the command takes the user back.
TEST_F(PickFoldersTest, ShiftKeepsTheCommandFolderAndASecondPressReturns) {
  FilerController& w = Make();
  SelectNames({"a.txt", "ソフト.txt"});  // ソ ends in the byte 5C: a name, not a path
  w.OnCommand(CmdSend);
  // A subfolder is entered and left; the move goes on.
  Open("more");
  EXPECT_EQ(fs.current, std::string(kCommands) + "\\more");
  Open("..");
  EXPECT_EQ(fs.current, kCommands);
  EXPECT_EQ(w.view_mode(), ViewMode::TemporaryMove);
  keys.shift = true;
  Open("tool.exe");
  Open("編集.exe");
  keys.shift = false;
  const std::string sent = " | ~C:\\work\\a.txt ~C:\\work\\ソフト.txt";
  EXPECT_EQ(shell.opened, (Strings{std::string(kCommands) + "\\tool.exe" + sent,
                                   std::string(kCommands) + "\\編集.exe" + sent}));
  EXPECT_EQ(fs.current, kCommands);
  EXPECT_EQ(w.view_mode(), ViewMode::TemporaryMove);
  w.OnCommand(CmdSend);
  EXPECT_EQ(fs.current, "C:\\work");
  EXPECT_EQ(w.view_mode(), ViewMode::Normal);
  EXPECT_EQ(SelectedItems(), (Strings{"a.txt", "ソフト.txt"}));
}

// Launch starts plainly; the jump folder's documents get nothing before any
// send, and what the last send or launch chose afterwards.
TEST_F(PickFoldersTest, LaunchAndJumpOpenWithTheSendFlagOfTheLastFolderCommand) {
  FilerController& w = Make();
  SelectNames({"a.txt"});
  w.OnCommand(CmdJump);
  EXPECT_EQ(Mode(), "ジャンプ");
  Open("x.lnk");
  w.OnCommand(CmdLaunch);
  EXPECT_EQ(Mode(), "起動");
  Open("tool.exe");
  w.OnCommand(CmdSend);
  w.OnCommand(CmdSend);  // back: only the flag stays
  w.OnCommand(CmdJump);
  Open("x.lnk");
  EXPECT_EQ(shell.opened, (Strings{"C:\\jump\\x.lnk", std::string(kCommands) + "\\tool.exe",
                                   "C:\\jump\\x.lnk | ~C:\\work\\a.txt"}));
  EXPECT_EQ(fs.current, "C:\\work");
}

// A folder shortcut lands where it leads and ends the move there.
TEST_F(PickFoldersTest, AFolderShortcutLandsWithoutReturning) {
  FilerController& w = Make();
  w.OnCommand(CmdJump);
  EXPECT_EQ(fs.current, "C:\\jump");
  Open("other.lnk");
  EXPECT_EQ(fs.current, "C:\\other");
  EXPECT_EQ(w.tab_set().at(0).path, "C:\\other");
  EXPECT_EQ(w.view_mode(), ViewMode::Normal);
  EXPECT_EQ(Mode(), "");
  // Pressed twice, jump comes back to where it began.
  w.OnCommand(CmdJump);
  w.OnCommand(CmdJump);
  EXPECT_EQ(fs.current, "C:\\other");
  EXPECT_EQ(w.view_mode(), ViewMode::Normal);
}

// Without the shell's link object a shortcut is opened by the shell as a
// document, and the move returns as after any document.
TEST_F(PickFoldersTest, WithoutTheLinkObjectTheShellOpensShortcuts) {
  shell.link_object = false;
  FilerController& w = Make();
  w.OnCommand(CmdJump);
  Open("other.lnk");
  EXPECT_EQ(shell.opened, (Strings{"C:\\jump\\other.lnk"}));
  EXPECT_EQ(fs.current, "C:\\work");
  EXPECT_EQ(w.view_mode(), ViewMode::Normal);
}

// The folders named in the key options, also from the menu; an empty
// option leaves the move begun where it was; a folder that cannot be
// entered (named in an option or in the preferences) ends it after the
// error, back as before.
TEST_F(PickFoldersTest, FromFolderCommandsTakeTheLastKeysOptionAndFailSafely) {
  Bind(CmdLaunchFromFolder, "C:\\ツール\\十申\\more");
  FilerController& w = Make();
  Press();
  EXPECT_EQ(fs.current, "C:\\ツール\\十申\\more");
  EXPECT_EQ(Mode(), "起動");
  Press();
  EXPECT_EQ(fs.current, "C:\\work");
  w.OnCommand(CmdSendFromFolder);  // from the menu: the last key's option
  EXPECT_EQ(fs.current, "C:\\ツール\\十申\\more");
  EXPECT_EQ(Mode(), "送る");
  w.OnCommand(CmdSendFromFolder);

  Bind(CmdSendFromFolder, "");
  Press();
  EXPECT_EQ(prompts.errors, (Strings{"オプション未設定"}));
  EXPECT_EQ(w.view_mode(), ViewMode::TemporaryMove);
  EXPECT_EQ(fs.current, "C:\\work");
  EXPECT_EQ(Mode(), "送る");
  w.Cancel();
  EXPECT_EQ(w.view_mode(), ViewMode::Normal);

  prompts.errors.clear();
  Bind(CmdSendFromFolder, "C:\\missing");
  SelectNames({"b.doc"});
  Press();
  EXPECT_EQ(w.view_mode(), ViewMode::Normal);
  EXPECT_EQ(fs.current, "C:\\work");
  EXPECT_EQ(SelectedItems(), (Strings{"b.doc"}));
  settings.WriteString("Conf-Folder", "JumpFolder", "C:\\gone");
  Make();
  SelectNames({"b.doc"});
  window->OnCommand(CmdJump);
  EXPECT_EQ(prompts.errors, (Strings{"フォルダ移動エラー", "フォルダ移動エラー"}));
  EXPECT_EQ(window->view_mode(), ViewMode::Normal);
  EXPECT_EQ(fs.current, "C:\\work");
  EXPECT_EQ(Mode(), "");
  EXPECT_EQ(SelectedItems(), (Strings{"b.doc"}));
}

TEST_F(PickFoldersTest, AnUnsetFolderIsSaidAndNothingMoves) {
  settings.WriteString("Conf-Folder", "JumpFolder", "");
  settings.WriteString("Conf-Folder", "CommandFolder", "");
  const struct {
    int command;
    const char* error;
  } cases[] = {
      {CmdJump, "ジャンプフォルダが設定されていません。"},
      {CmdSend, "コマンドフォルダが設定されていません。"},
      {CmdLaunch, "コマンドフォルダが設定されていません。"},
      {CmdShortcutToJump, "ジャンプフォルダが設定されていません。"},
      {CmdShortcutToCommand, "コマンドフォルダが設定されていません。"},
  };
  FilerController& w = Make();
  SelectNames({"a.txt"});
  for (const auto& c : cases) {
    prompts.errors.clear();
    w.OnCommand(c.command);
    EXPECT_EQ(prompts.errors, (Strings{c.error})) << c.command;
    EXPECT_EQ(w.view_mode(), ViewMode::Normal) << c.command;
    EXPECT_EQ(fs.current, "C:\\work") << c.command;
  }
  EXPECT_TRUE(shell.shortcuts.size() == 2u);  // only the fixture's
}

// Started from a pick list, the move remembers the rows' full paths and
// sends them unchanged; it returns to the folder the list was opened on.
TEST_F(PickFoldersTest, FromAPickListTheRowsFullPathsAreSent) {
  FilerController& w = Make();
  w.OpenNewTab("C:\\other", false);
  struct Case {
    const char* name;
    std::function<void()> show;
    std::vector<int> rows;
    std::string sent;
  } cases[] = {
      {"tab list", [&] { w.OnCommand(CmdTabList); }, {0, 1}, " ~C:\\work ~C:\\other"},
      {"folder expansion",
       [&] {
         SelectNames({"十申"});
         w.OnCommand(CmdExpandFolder);
       },
       {0},
       " ~C:\\work\\十申"},
      {"find results",
       [&] {
         SelectNames({});  // the folder shown is searched
         prompts.mask_answers = {test::MaskOk("*.doc")};
         w.OnCommand(CmdFindFile);
       },
       {0},
       " ~C:\\work\\b.doc"},
  };
  for (Case& c : cases) {
    shell.opened.clear();
    c.show();
    ASSERT_EQ(w.view_mode(), ViewMode::List) << c.name;
    ASSERT_GT(list.RowCount(), 0) << c.name;
    list.Select({});
    for (int r : c.rows) list.selected.at(r) = true;
    w.OnCommand(CmdSend);
    EXPECT_EQ(fs.current, kCommands) << c.name;
    Open("tool.exe");
    EXPECT_EQ(shell.opened, (Strings{std::string(kCommands) + "\\tool.exe |" + c.sent})) << c.name;
    EXPECT_EQ(fs.current, "C:\\work") << c.name;
    EXPECT_EQ(w.view_mode(), ViewMode::Normal) << c.name;
  }
}

}  // namespace
}  // namespace qd
