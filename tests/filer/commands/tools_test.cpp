// The drive list and the outside tools: which drives with which kinds, and
// what each tool hands to the shell for the current tab's folder.
#include <gtest/gtest.h>

#include "settings/command_table.h"
#include "tests/fakes/filer_fixture.h"

namespace qd {
namespace {

using Strings = std::vector<std::string>;

// The tab shows C:\work\a,b: a comma, which a bare "/e," would split.
class ToolsTest : public test::FilerFixture {
 protected:
  void SetUp() override {
    fs.current = "C:\\work\\a,b";
    MakeFolder("C:\\work\\a,b");
    fs.folders["D:\\"];
    fs.folders["Z:\\"];
  }
};

TEST_F(ToolsTest, TheDriveListShowsEachDriveWithItsKindAndTheCurrentOneSelected) {
  fs.drives = (1u << 2) | (1u << 3) | (1u << 25) | (1u << 30);  // C, D, Z and a bit beyond Z
  fs.drive_types = {{'D', 5}, {'Z', 4}};
  FilerController& w = Make();
  w.OnCommand(CmdDriveList);
  ASSERT_EQ(w.list_kind(), ListKind::DriveList);
  EXPECT_EQ(Column(0), (Strings{"C:", "D:", "Z:"}));
  EXPECT_EQ(Column(1), (Strings{"FIXED", "CD-ROM", "REMOTE"}));
  EXPECT_EQ(list.columns.at(1).header, "tyPe");
  EXPECT_EQ(search.CellText(0, 2), "ドライブ一覧");
  EXPECT_EQ(list.Selected(), (std::vector<int>{0}));
  // Pressed again, the list closes and the folder comes back.
  w.OnCommand(CmdDriveList);
  EXPECT_EQ(w.view_mode(), ViewMode::Normal);
  EXPECT_EQ(fs.current, "C:\\work\\a,b");
}

TEST_F(ToolsTest, EachToolGetsTheTabsFolderWhole) {
  FilerController& w = Make();
  for (int id : {CmdShellFind, CmdExplorer, CmdCommandPrompt, CmdHelp, CmdKeySettings,
                 CmdViewerKeySettings}) {
    w.OnCommand(id);
  }
  AddFile("C:\\Qd", "Qd.chm");
  w.OnCommand(CmdHelp);
  EXPECT_EQ(shell.executed, (Strings{"find|C:\\work\\a,b||",
                                     "open|EXPLORER.EXE|/e,\"C:\\work\\a,b\"|",
                                     "open|C:\\windows\\system32\\cmd.exe||C:\\work\\a,b",
                                     "open|C:\\Qd\\help\\index.html||",
                                     "open|C:\\Qd\\QdKey.exe||",
                                     "open|C:\\Qd\\QdKey.exe|V|",
                                     "open|C:\\Qd\\Qd.chm||"}));
  w.OnCommand(CmdMapNetworkDrive);
  w.OnCommand(CmdDisconnectNetworkDrive);
  EXPECT_EQ(shell.network_dialogs, (std::vector<bool>{true, false}));
  // A program the shell cannot start is named.
  shell.unstartable = {"C:\\Qd\\QdKey.exe"};
  w.OnCommand(CmdKeySettings);
  EXPECT_EQ(message.CellText(0, 0), "起動エラー [C:\\Qd\\QdKey.exe]");
}

}  // namespace
}  // namespace qd
