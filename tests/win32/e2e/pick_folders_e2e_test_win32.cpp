// The real Qd.exe with real jump and command folders: a program in a
// Japanese command folder sent the remembered selection, a jump through a
// real shortcut, and shortcuts made into both folders.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "common/win32/com_win32.h"
#include "filer/win32/shell_win32.h"
#include "settings/command_table.h"
#include "settings/win32/profile_settings_file_win32.h"
#include "tests/win32/e2e/driver_win32.h"
#include "tests/win32/test_support_win32.h"

namespace qd::e2e {
namespace {

using test::Win32TempDir;

// A temporary folder with a work folder of two long-named files, a command
// folder コマンド holding the recorder as 記録.exe, and a jump folder ジャンプ;
// the folder commands bound to plain function keys.
class PickFoldersE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    work = dir.File("作業 フォルダ");
    commands = dir.File("コマンド");
    jump = dir.File("ジャンプ");
    for (const std::string& f : {work, commands, jump}) ASSERT_TRUE(test::CreateFolder(f));
    test::WriteFileBytes(work + "\\長い名前のファイル.txt", "1");
    test::WriteFileBytes(work + "\\second file.txt", "2");
    recorder = commands + "\\記録.exe";
    ASSERT_TRUE(CopyFileA(BuiltRecorderExe().c_str(), recorder.c_str(), FALSE));
    ProfileSettingsFile ini(dir.File("Qd.ini"));
    ini.WriteString("Tab", "DIR0", work);
    ini.WriteString("Conf-Folder", "JumpFolder", jump);
    ini.WriteString("Conf-Folder", "CommandFolder", commands);
    const struct {
      UINT vk;
      CommandId command;
    } keys[] = {{VK_F2, CmdSelectAll},
                {VK_F4, CmdSend},
                {VK_F5, CmdJump},
                {VK_F6, CmdShortcutToJump},
                {VK_F7, CmdShortcutToCommand}};
    for (const auto& k : keys) ini.WriteInt("Key", std::to_string(k.vk), k.command);
  }
  HWND Start() {
    qd = std::make_unique<QdProcess>(dir.path());
    HWND main = qd->WaitForMainWindow();
    if (main && !test::WaitFor([&] { return RowCount(main) == 3; })) return nullptr;
    return main;
  }
  // Types the start of a name and waits for the row to be the cursor's.
  static bool PutCursorOn(HWND main, const std::string& typed, const std::string& row) {
    PostChars(main, typed);
    return test::WaitFor([&] { return SelectedNames(main) == row + "|"; });
  }

  Win32TempDir dir;
  std::string work, commands, jump, recorder;
  std::unique_ptr<QdProcess> qd;
};

TEST_F(PickFoldersE2e, SendHandsTheSelectionsShortPathsToAProgramAndComesBack) {
  HWND main = Start();
  ASSERT_NE(main, nullptr);
  qd->PostKey(VK_F2);
  const std::string both = "second file.txt|長い名前のファイル.txt|";
  ASSERT_TRUE(test::WaitFor([&] { return SelectedNames(main) == "/..|" + both; }))
      << SelectedNames(main);
  qd->PostKey(VK_F4);
  ASSERT_TRUE(test::WaitFor([&] { return RowName(main, 1) == "記録.exe"; }));
  EXPECT_EQ(ModeText(main), "送る");
  ASSERT_TRUE(PutCursorOn(main, "記", "記録.exe"));
  qd->PostKey(VK_RETURN);
  ASSERT_TRUE(test::WaitFor([&] { return ReadRecorded(recorder).size() == 1; }));

  const Recorded run = ReadRecorded(recorder).at(0);
  const std::string first = ShortPath(work + "\\second file.txt");
  const std::string second = ShortPath(work + "\\長い名前のファイル.txt");
  ASSERT_FALSE(first.empty());
  ASSERT_NE(first, work + "\\second file.txt");  // the short form has no blank
  const std::string sent = " " + first + " " + second;
  ASSERT_GE(run.command_line.size(), sent.size());
  EXPECT_EQ(run.command_line.substr(run.command_line.size() - sent.size()), sent)
      << run.command_line;
  EXPECT_EQ(run.folder, commands);  // the filer's folder when it opened the program

  // Back in the work folder with the same two items selected.
  EXPECT_TRUE(test::WaitFor([&] { return SelectedNames(main) == both; }));
  EXPECT_EQ(RowName(main, 1), "second file.txt");
  EXPECT_EQ(ModeText(main), "");

  // A shortcut to the program is handed the same line.
  {
    ComInitialisation com;
    ASSERT_TRUE(test::WriteShortcut(recorder, commands + "\\近道.lnk"));
  }
  qd->PostKey(VK_F4);
  ASSERT_TRUE(test::WaitFor([&] { return ModeText(main) == "送る"; }));
  ASSERT_TRUE(PutCursorOn(main, "近", "近道.lnk"));
  qd->PostKey(VK_RETURN);
  ASSERT_TRUE(test::WaitFor([&] { return ReadRecorded(recorder).size() == 2; }));
  const std::string through_link = ReadRecorded(recorder).at(1).command_line;
  ASSERT_GE(through_link.size(), sent.size());
  EXPECT_EQ(through_link.substr(through_link.size() - sent.size()), sent) << through_link;
  EXPECT_TRUE(test::WaitFor([&] { return SelectedNames(main) == both; }));
  EXPECT_TRUE(EndsNormally(*qd));
}

// Enter on a shortcut to a folder lands there and ends the move: Esc then
// ends the filer instead of going back.
TEST_F(PickFoldersE2e, AJumpThroughARealShortcutLandsAndEndsTheMove) {
  const std::string target = dir.File("目的地");
  ASSERT_TRUE(test::CreateFolder(target));
  test::WriteFileBytes(target + "\\here.txt", "");
  {
    ComInitialisation com;
    ASSERT_TRUE(test::WriteShortcut(target, jump + "\\行き先.lnk"));
  }
  HWND main = Start();
  ASSERT_NE(main, nullptr);
  qd->PostKey(VK_F5);
  ASSERT_TRUE(test::WaitFor([&] { return RowName(main, 1) == "行き先.lnk"; }));
  EXPECT_EQ(ModeText(main), "ジャンプ");
  ASSERT_TRUE(PutCursorOn(main, "行", "行き先.lnk"));
  qd->PostKey(VK_RETURN);
  EXPECT_TRUE(test::WaitFor([&] { return RowName(main, 1) == "here.txt"; }));
  EXPECT_EQ(ModeText(main), "");
  EXPECT_TRUE(EndsNormally(*qd));
}

// The jump shortcut names the folder shown, the command one the item under
// the cursor; both read back through the shell link object.
TEST_F(PickFoldersE2e, ShortcutsMadeIntoBothFoldersPointAtTheirTargets) {
  HWND main = Start();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(PutCursorOn(main, "長", "長い名前のファイル.txt"));
  qd->PostKey(VK_F6);
  const std::string to_folder = jump + "\\作業 フォルダ.lnk";
  ASSERT_TRUE(test::WaitFor([&] { return Exists(to_folder); }));
  EXPECT_TRUE(test::WaitFor([&] { return MessageText(main) == "ショートカットを作成しました"; }));
  qd->PostKey(VK_F7);
  const std::string to_file = commands + "\\長い名前のファイル.lnk";
  ASSERT_TRUE(test::WaitFor([&] { return Exists(to_file); }));
  EXPECT_TRUE(EndsNormally(*qd));

  ComInitialisation com;
  Win32Shell shell;
  const ShellPort::Shortcut folder = shell.ResolveShortcut(to_folder);
  EXPECT_TRUE(folder.ok && folder.folder);
  EXPECT_EQ(folder.target, work);
  const ShellPort::Shortcut file = shell.ResolveShortcut(to_file);
  EXPECT_TRUE(file.ok && !file.folder);
  EXPECT_EQ(file.target, work + "\\長い名前のファイル.txt");
  EXPECT_EQ(file.arguments, "");
}

}  // namespace
}  // namespace qd::e2e
