// Shortcuts made into the jump folder (to the folder shown) and into the
// command folder (to the item under the cursor): their names, targets and
// refusals.
#include <gtest/gtest.h>

#include "settings/command_table.h"
#include "tests/fakes/filer_fixture.h"

namespace qd {
namespace {

using Strings = std::vector<std::string>;

class ShortcutsTest : public test::FilerFixture {
 protected:
  void SetUp() override {
    fs.current = "C:\\work";
    for (const char* f : {"C:\\work", "C:\\work\\十申", "C:\\jump", "C:\\コマンド"}) MakeFolder(f);
    AddFolder("C:\\", "work");
    AddFile("C:\\", "root.txt");
    AddFolder("C:\\work", "十申");
    AddFile("C:\\work", "tool.exe");
    AddFile("C:\\work", "表示.bat");
    AddFile("C:\\work", "README");
    AddFile("C:\\work\\十申", "ソフト.txt");
    settings.WriteString("Conf-Folder", "JumpFolder", "C:\\jump");
    settings.WriteString("Conf-Folder", "CommandFolder", "C:\\コマンド\\");
  }
  // The target of the shortcut at `lnk`, or "(none)".
  std::string Target(const std::string& lnk) const {
    auto it = shell.shortcuts.find(lnk);
    return it == shell.shortcuts.end() ? "(none)" : it->second.target;
  }
};

// The jump shortcut points at the folder shown and is named after its last
// component, or after the drive letter at a root; the command shortcut
// points at the cursor's item, named without its extension.
TEST_F(ShortcutsTest, NamesAndTargetsFollowTheFolderOrTheItem) {
  const struct {
    int command;
    const char* folder;
    const char* row;
    const char* lnk;
    const char* target;
  } cases[] = {
      {CmdShortcutToJump, "C:\\work", "tool.exe", "C:\\jump\\work.lnk", "C:\\work"},
      {CmdShortcutToJump, "C:\\work", "..", "C:\\jump\\work.lnk", "C:\\work"},
      {CmdShortcutToJump, "C:\\", "root.txt", "C:\\jump\\C.lnk", "C:\\"},
      {CmdShortcutToJump, "C:\\work\\十申", "ソフト.txt", "C:\\jump\\十申.lnk", "C:\\work\\十申"},
      {CmdShortcutToCommand, "C:\\work", "tool.exe", "C:\\コマンド\\tool.lnk",
       "C:\\work\\tool.exe"},
      {CmdShortcutToCommand, "C:\\work", "表示.bat", "C:\\コマンド\\表示.lnk",
       "C:\\work\\表示.bat"},
      {CmdShortcutToCommand, "C:\\work", "README", "C:\\コマンド\\README.lnk", "C:\\work\\README"},
      {CmdShortcutToCommand, "C:\\work", "十申", "C:\\コマンド\\十申.lnk", "C:\\work\\十申"},
      {CmdShortcutToCommand, "C:\\work\\十申", "ソフト.txt", "C:\\コマンド\\ソフト.lnk",
       "C:\\work\\十申\\ソフト.txt"},
      {CmdShortcutToCommand, "C:\\", "root.txt", "C:\\コマンド\\root.lnk", "C:\\root.txt"},
  };
  FilerController& w = Make();
  for (const auto& c : cases) {
    shell.shortcuts.clear();
    message.SetCellText(0, 0, "");
    w.ChangeFolder(c.folder);
    list.Select({RowOf(c.row)});
    w.OnCommand(c.command);
    EXPECT_EQ(Target(c.lnk), c.target) << c.lnk;
    EXPECT_EQ(shell.shortcuts.size(), 1u) << c.lnk;
    EXPECT_EQ(message.CellText(0, 0), "ショートカットを作成しました") << c.lnk;
  }
}

// No selected row: nothing. The ".." row has no command shortcut. A save
// that fails is said.
TEST_F(ShortcutsTest, NothingSelectedTheParentRowAndAFailedSave) {
  FilerController& w = Make();
  list.Select({});
  w.OnCommand(CmdShortcutToJump);
  w.OnCommand(CmdShortcutToCommand);
  EXPECT_TRUE(shell.shortcuts.empty());
  EXPECT_TRUE(prompts.errors.empty());

  list.Select({RowOf("..")});
  w.OnCommand(CmdShortcutToCommand);
  EXPECT_TRUE(shell.shortcuts.empty());
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_EQ(message.CellText(0, 0), "[/..] のショートカットは作成できません。");

  // The command folder is gone: the shell cannot write into it.
  shell.disk = &fs;
  fs.vanished = {"C:\\コマンド"};
  list.Select({RowOf("tool.exe")});
  w.OnCommand(CmdShortcutToCommand);
  EXPECT_TRUE(shell.shortcuts.empty());
  EXPECT_EQ(message.CellText(0, 0), "ショートカット作成失敗");

  // No link object: no shortcut can be made.
  shell.disk = nullptr;
  shell.link_object = false;
  message.SetCellText(0, 0, "");
  w.OnCommand(CmdShortcutToJump);
  EXPECT_EQ(message.CellText(0, 0), "ショートカット作成失敗");
}

// In a pick list the row's own path is the target: a found file for the
// command folder, its folder for the jump folder.
TEST_F(ShortcutsTest, InAFindListTheRowsPathIsTheTarget) {
  FilerController& w = Make();
  prompts.mask_answers = {test::MaskOk("ソフト.txt")};
  w.OnCommand(CmdFindFile);
  ASSERT_EQ(w.list_kind(), ListKind::FindResults);
  list.Select({0});
  w.OnCommand(CmdShortcutToCommand);
  w.OnCommand(CmdShortcutToJump);
  EXPECT_EQ(Target("C:\\コマンド\\ソフト.lnk"), "C:\\work\\十申\\ソフト.txt");
  EXPECT_EQ(Target("C:\\jump\\十申.lnk"), "C:\\work\\十申");
  EXPECT_EQ(w.view_mode(), ViewMode::List);
}

}  // namespace
}  // namespace qd
