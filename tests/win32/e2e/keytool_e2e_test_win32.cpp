// The real QdKey.exe started as the filer starts it: the viewer's set
// written alone, a binding added through the real dialogs reaching a
// running Qd.exe, 更新 then Cancel, a maximised window's place kept, and
// one window a set.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "resources/keytool_ids.h"
#include "settings/command_table.h"
#include "settings/win32/profile_settings_file_win32.h"
#include "tests/win32/e2e/driver_win32.h"
#include "tests/win32/test_support_win32.h"

namespace qd::e2e {
namespace {

using test::Win32TempDir;

constexpr const char* kFilerTitle = " Ｑｄ：キー設定";
constexpr const char* kViewerTitle = " Ｑｄ：キー設定（ビューア）";

int Rows(HWND window) {
  return static_cast<int>(
      SendMessageA(GetDlgItem(window, IDC_KEY_LIST), LVM_GETITEMCOUNT, 0, 0));
}

class QdKeyE2e : public ::testing::Test {
 protected:
  QdProcess StartKeyTool(const std::string& args = "") {
    return QdProcess::Program(BuiltQdKeyExe(), dir.path(), args);
  }
  std::string Ini() { return test::ReadFileBytes(dir.File("Qd.ini")); }

  Win32TempDir dir;
};

// Started with "V" it edits the viewer's set: OK writes the viewer's
// sections, takes away the old KeyOption2View, and leaves the filer's be.
TEST_F(QdKeyE2e, TheViewersSetIsWrittenAlone) {
  test::WriteFileBytes(dir.File("Qd.ini"),
                       "[KeySet]\r\nKeySet0=2067\r\n[Key]\r\n2067=32774\r\n[KeyOption]\r\n"
                       "2067-0= kept as typed \r\n[KeySetView]\r\nKeySet0=78\r\n[KeyView]\r\n"
                       "78=2\r\n[KeyOption2View]\r\nold=1\r\n");
  QdProcess tool = StartKeyTool("V");
  HWND window = tool.WaitForTitle(kViewerTitle);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(test::WaitFor([&] { return Rows(window) == 1; }));
  EXPECT_EQ(RemoteItemText(GetDlgItem(window, IDC_KEY_LIST), 0, 0), "N");
  EXPECT_EQ(RemoteItemText(GetDlgItem(window, IDC_KEY_LIST), 0, 4), "次のファイルへ");
  ClickButton(window, IDOK);
  ASSERT_TRUE(tool.WaitForExit());
  EXPECT_EQ(Ini().find("KeyOption2View"), std::string::npos);
  ProfileSettingsFile settings(dir.File("Qd.ini"));
  EXPECT_EQ(settings.ReadSection("KeySet"), (SettingsSection{{"KeySet0", "2067"}}));
  EXPECT_EQ(settings.ReadSection("Key"), (SettingsSection{{"2067", "32774"}}));
  EXPECT_EQ(settings.ReadSection("KeyOption"), (SettingsSection{{"2067-0", "kept as typed"}}));
  EXPECT_EQ(settings.ReadInt("KeySetView", "KeySet0", 0), 78);
  EXPECT_EQ(settings.ReadInt("KeyView", "78", 0), ViewCmdNextFile);
}

// A binding made through 追加 and the edit dialog, written by OK, runs in a
// filer that was running all along, at its next key press.
TEST_F(QdKeyE2e, ABindingAddedThroughTheDialogsRunsInARunningFiler) {
  Win32TempDir work;
  test::WriteFileBytes(work.File("a.txt"), "a");
  test::WriteFileBytes(work.File("b.txt"), "b");
  {
    ProfileSettingsFile ini(dir.File("Qd.ini"));
    ini.WriteString("Tab", "DIR0", work.path());
  }
  QdProcess qd(dir.path());
  HWND main = qd.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(test::WaitFor([&] { return RowCount(main) == 3; }));

  QdProcess tool = StartKeyTool();
  HWND window = tool.WaitForTitle(kFilerTitle);
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_KEY_ADD, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, IDC_KEY_ADD)));
  HWND edit = tool.WaitForTitle("キー設定");
  ASSERT_NE(edit, nullptr);
  // Strings of these messages are carried across to the other process.
  SendMessageA(GetDlgItem(edit, IDC_EDIT_KEY), CB_SELECTSTRING, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>("F5"));
  SendMessageA(GetDlgItem(edit, IDC_EDIT_COMMANDS), LB_SELECTSTRING, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>("全て選択"));
  ClickButton(edit, IDOK);
  ASSERT_TRUE(test::WaitFor([&] { return Rows(window) == 1; }));
  EXPECT_EQ(RemoteItemText(GetDlgItem(window, IDC_KEY_LIST), 0, 0), "F5");
  ClickButton(window, IDOK);
  ASSERT_TRUE(tool.WaitForExit());

  qd.PostKey(VK_F5);
  EXPECT_TRUE(test::WaitFor([&] { return SelectedNames(main) == "/..|a.txt|b.txt|"; }))
      << SelectedNames(main);
  EXPECT_TRUE(EndsNormally(qd));
}

// 更新 writes at once; Cancel afterwards keeps it and saves the window's
// place.
TEST_F(QdKeyE2e, ApplyThenCancelKeepsWhatApplyWrote) {
  test::WriteFileBytes(dir.File("Qd.ini"),
                       "[KeySet]\r\nKeySet0=2067\r\nKeySet1=2086\r\n[Key]\r\n2067=32774\r\n"
                       "2086=32775\r\n");
  QdProcess tool = StartKeyTool();
  HWND window = tool.WaitForTitle(kFilerTitle);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(test::WaitFor([&] { return Rows(window) == 2; }));
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_KEY_DELETE, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, IDC_KEY_DELETE)));
  HWND box = tool.WaitForBoxWithText("削除します。");
  ASSERT_NE(box, nullptr);
  ClickButton(box, IDOK);
  ASSERT_TRUE(test::WaitFor([&] { return Rows(window) == 1; }));
  ClickButton(window, IDC_KEY_APPLY);
  ProfileSettingsFile settings(dir.File("Qd.ini"));
  EXPECT_TRUE(test::WaitFor([&] { return settings.ReadInt("KeySet", "KeySet1", 0) == 0; }));
  ClickButton(window, IDCANCEL);
  ASSERT_TRUE(tool.WaitForExit());
  EXPECT_EQ(settings.ReadInt("KeySet", "KeySet0", 0), 2086);
  EXPECT_EQ(settings.ReadInt("KeySet", "KeySet1", 0), 0);
  EXPECT_EQ(settings.ReadString("Key", "2067", "gone"), "gone");
  EXPECT_NE(settings.ReadInt("QdKey", "right", 0), 0);
}

// Closed while maximised, the window keeps the place saved before.
TEST_F(QdKeyE2e, AMaximisedWindowKeepsThePlaceSavedBefore) {
  test::WriteFileBytes(dir.File("Qd.ini"),
                       "[QdKey]\r\nleft=100\r\ntop=110\r\nright=700\r\nbottom=420\r\nKey=80\r\n");
  QdProcess tool = StartKeyTool();
  HWND window = tool.WaitForTitle(kFilerTitle);
  ASSERT_NE(window, nullptr);
  RECT r{};
  GetWindowRect(window, &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.bottom, 420);
  ShowWindow(window, SW_MAXIMIZE);
  ASSERT_TRUE(test::WaitFor([&] { return IsZoomed(window) != FALSE; }));
  ClickButton(window, IDCANCEL);
  ASSERT_TRUE(tool.WaitForExit());
  EXPECT_EQ(Ini(), "[QdKey]\r\nleft=100\r\ntop=110\r\nright=700\r\nbottom=420\r\nKey=80\r\n");
}

// A place on no monitor and a column of no width, typed by hand, give way
// to the defaults.
TEST_F(QdKeyE2e, APlaceOffEveryMonitorAndAColumnOfNoWidthFallBack) {
  test::WriteFileBytes(dir.File("Qd.ini"),
                       "[QdKey]\r\nleft=-9000\r\ntop=-9000\r\nright=-8000\r\nbottom=-8500\r\n"
                       "Key=0\r\nFunc=150\r\n");
  QdProcess tool = StartKeyTool();
  HWND window = tool.WaitForTitle(kFilerTitle);
  ASSERT_NE(window, nullptr);
  RECT r{};
  GetWindowRect(window, &r);
  EXPECT_EQ(r.left, 226);
  EXPECT_EQ(r.top, 253);
  HWND list = GetDlgItem(window, IDC_KEY_LIST);
  EXPECT_EQ(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0), 70);
  EXPECT_EQ(SendMessageA(list, LVM_GETCOLUMNWIDTH, 4, 0), 150);
  ClickButton(window, IDCANCEL);
  EXPECT_TRUE(tool.WaitForExit());
}

// A second start for a set brings the first forward and ends; the other
// set has its own window.
TEST_F(QdKeyE2e, OneWindowASet) {
  QdProcess first = StartKeyTool();
  HWND window = first.WaitForTitle(kFilerTitle);
  ASSERT_NE(window, nullptr);
  QdProcess second = StartKeyTool();
  ASSERT_TRUE(second.WaitForExit());
  EXPECT_TRUE(first.Running());
  QdProcess viewer = StartKeyTool("V");
  EXPECT_NE(viewer.WaitForTitle(kViewerTitle), nullptr);
  ClickButton(window, IDCANCEL);
  EXPECT_TRUE(first.WaitForExit());
  ClickButton(viewer.WaitForTitle(kViewerTitle), IDCANCEL);
  EXPECT_TRUE(viewer.WaitForExit());
}

}  // namespace
}  // namespace qd::e2e
