// The shell's menus and dragging out: what the menus are shown for, the
// drop block's bytes, and the folder listed again only when it changed.
#include "filer/commands/shell_menu.h"

#include <gtest/gtest.h>

#include "settings/command_table.h"
#include "tests/fakes/filer_fixture.h"

namespace qd {
namespace {

using Strings = std::vector<std::string>;
using namespace std::string_literals;

// A folder's menu comes from its parent; a drive is an item of the
// shell's root. 十申 and 表 end in the byte 5C.
TEST(FolderMenuTarget, TheParentHoldsTheFolderAsAnItem) {
  const struct {
    const char* folder;
    MenuTarget target;
  } cases[] = {
      {"C:\\work\\十申", {"C:\\work\\", "十申|"}},
      {"C:\\work", {"C:\\", "work|"}},
      {"C:\\表", {"C:\\", "表|"}},
      {"C:\\", {"", "C:\\|"}},
      {"D:", {"", "D:\\|"}},
      {"\\\\srv\\share\\dir", {"\\\\srv\\share\\", "dir|"}},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderMenuTarget(c.folder), c.target) << c.folder;
}

// 20 header bytes (the list at 20), the paths with their NULs, one more.
TEST(DropFilesBlock, HoldsEachPathAndEndsInTwoNuls) {
  const std::string block = DropFilesBlock({"C:\\表\\ソ.txt", "C:\\b"});
  EXPECT_EQ(block.size(), 20u + (12 + 1) + (4 + 1) + 1);
  EXPECT_EQ(block.substr(0, 20), "\x14"s + std::string(19, '\0'));
  EXPECT_EQ(block.substr(20), "C:\\表\\ソ.txt\0C:\\b\0\0"s);
}

class MenusTest : public test::FilerFixture {
 protected:
  void SetUp() override {
    fs.current = "C:\\work";
    MakeFolder("C:\\work");
    AddFolder("C:\\", "work");
    AddFile("C:\\work", "a.txt");
    AddFile("C:\\work", "b.txt");
    AddFile("C:\\work", "ポスト.txt");
    shell.changes = false;  // watches fire only for a real change
  }
};

TEST_F(MenusTest, TheItemMenuIsTheSelectionsOrTheFoldersAndPickListsHaveNone) {
  FilerController& w = Make();
  shell_menu.pick = false;
  SelectNames({"a.txt", "ポスト.txt"});  // ポ ends in the byte 7C, which is no "|"
  w.commands().ShowItemMenu(true);
  SelectNames({});
  w.OnCommand(CmdContextMenu);
  w.OnCommand(CmdFolderContextMenu);
  w.OnCommand(CmdTabList);
  w.OnCommand(CmdContextMenu);
  w.OnCommand(CmdFolderContextMenu);
  w.OnCommand(2);
  fs.drives = (1u << 2) | (1u << 3);
  w.OnCommand(CmdDriveList);
  list.Select({1});
  w.commands().ShowFolderMenu(true);
  EXPECT_EQ(shell_menu.menus, (Strings{"C:\\work\\|a.txt|ポスト.txt| mouse", "C:\\|work| keys",
                                       "C:\\|work| keys", "|D:\\| mouse"}));
}

// The folder is listed again, its selection kept, only when the command
// changed it; a menu dismissed runs nothing.
TEST_F(MenusTest, ACommandThatChangesTheFolderListsItAgain) {
  FilerController& w = Make();
  SelectNames({"b.txt"});
  const std::size_t searches = fs.searches.size();
  w.OnCommand(CmdContextMenu);  // opens a program: nothing changes
  EXPECT_EQ(fs.searches.size(), searches);
  shell_menu.command = [&] {
    AddFile("C:\\work", "c.txt");
    shell.Changed("C:\\work");
  };
  w.OnCommand(CmdContextMenu);
  EXPECT_GT(fs.searches.size(), searches);
  EXPECT_EQ(Names(), (Strings{"..", "a.txt", "b.txt", "c.txt", "ポスト.txt"}));
  EXPECT_EQ(SelectedItems(), (Strings{"b.txt"}));
  // The folder's own menu watches the folder shown, not its parent.
  shell_menu.command = [&] {
    AddFile("C:\\work", "d.txt");
    shell.Changed("C:\\work");
  };
  w.OnCommand(CmdFolderContextMenu);
  EXPECT_EQ(Names().size(), 6u);
  shell_menu.pick = false;
  shell_menu.command = [&] { ADD_FAILURE() << "a dismissed menu ran a command"; };
  w.OnCommand(CmdContextMenu);
}

TEST_F(MenusTest, ADragCarriesTheSelectedFilesByFullPath) {
  FilerController& w = Make();
  SelectNames({"a.txt", "b.txt"});
  shell_menu.drop = [&] {
    AddFile("C:\\work", "moved-in.txt");
    shell.Changed("C:\\work");
  };
  w.commands().DragOut();
  ASSERT_EQ(shell_menu.drags.size(), 1u);
  EXPECT_EQ(shell_menu.drags[0], (Strings{"C:\\work\\a.txt", "C:\\work\\b.txt"}));
  EXPECT_EQ(Names().size(), 5u);  // listed again
  // Of the pick lists only find results drag, by their full paths.
  shell_menu.drop = nullptr;
  w.OnCommand(CmdTabList);
  w.commands().DragOut();
  w.OnCommand(2);
  prompts.mask_answers = {test::MaskOk("b.txt")};
  SelectNames({});
  w.OnCommand(CmdFindFile);
  list.Select({0});
  w.commands().DragOut();
  ASSERT_EQ(shell_menu.drags.size(), 2u);
  EXPECT_EQ(shell_menu.drags[1], (Strings{"C:\\work\\b.txt"}));
  // Nothing selected: no drag.
  w.OnCommand(2);
  SelectNames({});
  w.commands().DragOut();
  EXPECT_EQ(shell_menu.drags.size(), 2u);
}

}  // namespace
}  // namespace qd
