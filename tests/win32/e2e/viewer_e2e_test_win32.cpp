// The real Qd.exe's viewer: a text file read, the next file and back, and a
// filer key pressed in the viewer closing it and running in the filer.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "resources/command_ids.h"
#include "settings/command_table.h"
#include "settings/win32/profile_settings_file_win32.h"
#include "tests/win32/e2e/driver_win32.h"
#include "tests/win32/test_support_win32.h"

namespace qd::e2e {
namespace {

using test::Win32TempDir;

// The viewer of the process showing `path`, once it is there.
HWND WaitForViewer(QdProcess& qd, const std::string& path) {
  HWND found = nullptr;
  test::WaitFor(
      [&] {
        for (HWND w : ProcessWindows(qd.pid())) {
          if (WindowTitle(w).rfind(" " + path + "　[", 0) == 0) found = w;
        }
        return found != nullptr;
      },
      10000);
  return found;
}

void PressIn(HWND viewer, UINT vk) {
  HWND text = GetDlgItem(viewer, IDC_VIEWER_TEXT);
  PostMessageA(text, WM_KEYDOWN, vk, 1);
  PostMessageA(text, WM_KEYUP, vk, 0xC0000001);
}

TEST(QdViewer, ReadsAFileStepsToTheNextAndBackAndHandsAFilerKeyBack) {
  Win32TempDir dir, work;
  test::WriteFileBytes(work.File("一.txt"), "最初の行\r\n二行目\r\n三行目");
  test::WriteFileBytes(work.File("二.txt"), "second");
  ASSERT_TRUE(test::CreateFolder(work.File("sub")));
  {
    ProfileSettingsFile ini(dir.File("Qd.ini"));
    ini.WriteString("Tab", "DIR0", work.path());
    ini.WriteInt("Key", std::to_string(VK_F3), CmdViewer);
    ini.WriteInt("Key", std::to_string(VK_F6), CmdSelectAll);
    ini.WriteInt("KeyView", "78", 2);  // N: the next file
    ini.WriteInt("KeyView", "80", 3);  // P: the previous file
  }
  QdProcess qd(dir.path());
  HWND main = qd.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(test::WaitFor([&] { return RowCount(main) == 4; }));
  PostChars(main, "一");
  ASSERT_TRUE(test::WaitFor([&] { return SelectedNames(main) == "一.txt|"; }));

  qd.PostKey(VK_F3);
  HWND first = WaitForViewer(qd, work.File("一.txt"));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(test::WaitFor([&] {
    return WindowTitle(first) == " " + work.File("一.txt") + "　[   1/   3]";
  })) << WindowTitle(first);
  EXPECT_FALSE(IsWindowEnabled(main));  // modal over the filer

  PressIn(first, 'N');
  HWND second = WaitForViewer(qd, work.File("二.txt"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(SelectedNames(main), "二.txt|");  // the cursor follows the file shown
  PressIn(second, 'P');
  HWND again = WaitForViewer(qd, work.File("一.txt"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(SelectedNames(main), "一.txt|");

  PressIn(again, VK_F6);
  EXPECT_TRUE(test::WaitFor([&] { return SelectedNames(main) == "/..|/sub|一.txt|二.txt|"; }))
      << SelectedNames(main);
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_TRUE(EndsNormally(qd));
}

}  // namespace
}  // namespace qd::e2e
