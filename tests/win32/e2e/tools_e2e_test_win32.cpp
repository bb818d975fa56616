// The real Qd.exe's drive list and outside tools: Wine's drives with their
// kinds, QdKey started for either set, and the command interpreter ComSpec
// names started in the tab's folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "settings/command_table.h"
#include "settings/win32/profile_settings_file_win32.h"
#include "tests/win32/e2e/driver_win32.h"
#include "tests/win32/test_support_win32.h"

namespace qd::e2e {
namespace {

using test::Win32TempDir;

// Each test gets two temporary folders: `dir` holds Qd.ini and is the folder the process is
// started from, and `work` holds one file and is the folder the tab opens on.
class QdToolsE2e : public ::testing::Test {
 protected:
  // Qd.ini must be complete before Start, since the process reads it when it starts; the four key
  // bindings are the only way the tests reach the drive list, the interpreter and the two key
  // tools.
  void SetUp() override {
    test::WriteFileBytes(work.File("a.txt"), "a");
    ProfileSettingsFile ini(dir.File("Qd.ini"));
    ini.WriteString("Tab", "DIR0", work.path());
    ini.WriteInt("Key", std::to_string(VK_F6), CmdDriveList);
    ini.WriteInt("Key", std::to_string(VK_F7), CmdCommandPrompt);
    ini.WriteInt("Key", std::to_string(VK_F9), CmdKeySettings);
    ini.WriteInt("Key", std::to_string(VK_F10), CmdViewerKeySettings);
  }
  // Returns nullptr both when no main window appears and when the list never reaches two rows
  // ("..", then a.txt), so a test's ASSERT_NE stops it before keys are posted into a window that
  // has not finished listing.
  HWND Start() {
    qd = std::make_unique<QdProcess>(dir.path());
    HWND main = qd->WaitForMainWindow();
    if (main && !test::WaitFor([&] { return RowCount(main) == 2; })) return nullptr;
    return main;
  }

  Win32TempDir dir, work;
  std::unique_ptr<QdProcess> qd;
};

TEST_F(QdToolsE2e, TheDriveListShowsWinesDrivesWithTheirKinds) {
  HWND main = Start();
  ASSERT_NE(main, nullptr);
  qd->PostKey(VK_F6);
  ASSERT_TRUE(test::WaitFor([&] { return RemoteItemText(FileList(main), 0, 0) == "C:"; }));
  EXPECT_EQ(RemoteItemText(FileList(main), 0, 1), "FIXED");
  EXPECT_EQ(ModeText(main), "ドライブ一覧");
  // The drive of the tab's folder is the one selected.
  const std::string drive = work.path().substr(0, 2);
  EXPECT_EQ(RemoteItemText(FileList(main), SelectedRow(main), 0), drive);
  // F6 is bound to the drive list, so pressing it again leaves the list, and row 1 shows the tab's
  // file once more.
  qd->PostKey(VK_F6);
  EXPECT_TRUE(test::WaitFor([&] { return RowName(main, 1) == "a.txt"; }));
  EXPECT_TRUE(EndsNormally(*qd));
}

TEST_F(QdToolsE2e, QdKeyStartsForEitherSet) {
  // QdKey.exe is copied next to Qd.ini before Start, where the started process looks for it.
  CopyFileA(BuiltQdKeyExe().c_str(), dir.File("QdKey.exe").c_str(), FALSE);
  HWND main = Start();
  ASSERT_NE(main, nullptr);
  for (const auto& [key, title] : {std::pair<UINT, const char*>{VK_F9, " Ｑｄ：キー設定"},
                                   {VK_F10, " Ｑｄ：キー設定（ビューア）"}}) {
    qd->PostKey(key);
    HWND tool = nullptr;
    // "#32770" is the system's dialog class; the title tells the two tools apart.
    ASSERT_TRUE(test::WaitFor([&] { return (tool = FindWindowA("#32770", title)) != nullptr; }))
        << title;
    // Cancel closes the tool, and the wait below makes sure it has gone before the next key, so
    // only one tool is ever looked for at a time.
    PostMessageA(tool, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(test::WaitFor([&] { return !IsWindow(tool); })) << title;
  }
  EXPECT_TRUE(EndsNormally(*qd));
}

// No command.com: what ComSpec names, in the tab's folder.
TEST_F(QdToolsE2e, TheCommandInterpreterStartsInTheTabsFolder) {
  const std::string recorder = dir.File("interpreter.exe");
  ASSERT_TRUE(CopyFileA(BuiltRecorderExe().c_str(), recorder.c_str(), FALSE));
  char saved[MAX_PATH] = {};
  // A return of 0 means ComSpec was unset; restoring it with nullptr then deletes the variable
  // again.
  const DWORD had = GetEnvironmentVariableA("ComSpec", saved, MAX_PATH);
  SetEnvironmentVariableA("ComSpec", recorder.c_str());
  HWND main = Start();
  // The child copied this process's environment when it was created, so putting ComSpec back right
  // after Start leaves the test process as it was while Qd still sees the recorder.
  SetEnvironmentVariableA("ComSpec", had ? saved : nullptr);
  ASSERT_NE(main, nullptr);
  qd->PostKey(VK_F7);
  // The recorder leaves one record per start, so exactly one means F7 started the interpreter
  // once.
  ASSERT_TRUE(test::WaitFor([&] { return ReadRecorded(recorder).size() == 1; }));
  EXPECT_EQ(ReadRecorded(recorder)[0].folder, work.path());
  EXPECT_TRUE(EndsNormally(*qd));
}

}  // namespace
}  // namespace qd::e2e
