// The real Qd.exe's shell menu: it opens over the file list for the
// selected item, and Esc closes it with nothing changed.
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

bool IsPopupMenu(HWND w) {
  char cls[32] = {};
  GetClassNameA(w, cls, sizeof cls);
  return std::string(cls) == "#32768" && IsWindowVisible(w);
}

TEST(QdMenus, TheItemMenuOpensAndEscLeavesEverythingAsItWas) {
  Win32TempDir dir, work;
  test::WriteFileBytes(work.File("表示.txt"), "x");
  {
    ProfileSettingsFile ini(dir.File("Qd.ini"));
    ini.WriteString("Tab", "DIR0", work.path());
    ini.WriteInt("Key", std::to_string(VK_F8), CmdContextMenu);
  }
  QdProcess qd(dir.path());
  HWND main = qd.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(test::WaitFor([&] { return RowCount(main) == 2; }));
  PostChars(main, "表");
  ASSERT_TRUE(test::WaitFor([&] { return SelectedNames(main) == "表示.txt|"; }));
  qd.PostKey(VK_F8);
  HWND menu = nullptr;
  ASSERT_TRUE(test::WaitFor([&] {
    for (HWND w : ProcessWindows(qd.pid())) {
      if (IsPopupMenu(w)) menu = w;
    }
    return menu != nullptr;
  }));
  // The menu's own loop takes the key from the thread's queue.
  PostMessageA(main, WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_TRUE(test::WaitFor([&] { return !IsWindowVisible(menu); }));
  EXPECT_EQ(RowCount(main), 2);
  EXPECT_EQ(SelectedNames(main), "表示.txt|");
  EXPECT_TRUE(Exists(work.File("表示.txt")));
  EXPECT_TRUE(EndsNormally(qd));
}

}  // namespace
}  // namespace qd::e2e
