// The real Qd.exe's shell menu: it opens over the file list for the
// selected item, and Esc closes it with nothing changed.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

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

// A filer on a folder of `files` with the item menu on F8, the row of
// `typed` under the cursor.
class QdMenus : public ::testing::Test {
 protected:
  HWND Start(const std::vector<std::string>& files, const std::string& typed,
             const std::string& cursor) {
    for (const std::string& f : files) test::WriteFileBytes(work.File(f), "x");
    {
      ProfileSettingsFile ini(dir.File("Qd.ini"));
      ini.WriteString("Tab", "DIR0", work.path());
      ini.WriteInt("Key", std::to_string(VK_F8), CmdContextMenu);
    }
    qd = std::make_unique<QdProcess>(dir.path());
    HWND main = qd->WaitForMainWindow();
    if (!main || !test::WaitFor([&] { return RowCount(main) == static_cast<int>(files.size()) + 1; })) {
      return nullptr;
    }
    PostChars(main, typed);
    return test::WaitFor([&] { return SelectedNames(main) == cursor + "|"; }) ? main : nullptr;
  }
  // The menu the key opens, once it is shown.
  HWND OpenMenu() {
    qd->PostKey(VK_F8);
    HWND menu = nullptr;
    test::WaitFor([&] {
      for (HWND w : ProcessWindows(qd->pid())) {
        if (IsPopupMenu(w)) menu = w;
      }
      return menu != nullptr;
    });
    return menu;
  }

  Win32TempDir dir, work;
  std::unique_ptr<QdProcess> qd;
};

TEST_F(QdMenus, TheItemMenuOpensAndEscLeavesEverythingAsItWas) {
  HWND main = Start({"表示.txt"}, "表", "表示.txt");
  ASSERT_NE(main, nullptr);
  HWND menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  // Opened from a key, it stands on the file list's top-left corner.
  RECT menu_rect{}, list_rect{};
  GetWindowRect(menu, &menu_rect);
  GetWindowRect(FileList(main), &list_rect);
  EXPECT_NEAR(menu_rect.left, list_rect.left, 2);
  EXPECT_NEAR(menu_rect.bottom, list_rect.top, 2);
  // The menu's own loop takes the key from the thread's queue.
  PostMessageA(main, WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_TRUE(test::WaitFor([&] { return !IsWindowVisible(menu); }));
  EXPECT_EQ(RowCount(main), 2);
  EXPECT_EQ(SelectedNames(main), "表示.txt|");
  EXPECT_TRUE(Exists(work.File("表示.txt")));
  EXPECT_TRUE(EndsNormally(*qd));
}

// 削除 chosen in the shell's menu (its mnemonic D) and confirmed: the list
// shows the folder without the file at once.
TEST_F(QdMenus, AMenuCommandThatDeletesTheFileListsTheFolderAgain) {
  HWND main = Start({"a.txt", "b.txt"}, "b", "b.txt");
  ASSERT_NE(main, nullptr);
  ASSERT_NE(OpenMenu(), nullptr);
  PostMessageA(main, WM_KEYDOWN, 'D', 1);
  HWND question = qd->WaitForPopup(5000);
  ASSERT_NE(question, nullptr) << "no question after 削除";
  ClickButton(question, IDYES);
  EXPECT_TRUE(test::WaitFor([&] { return !Exists(work.File("b.txt")); }));
  EXPECT_TRUE(test::WaitFor([&] { return RowCount(main) == 2; }));
  EXPECT_EQ(RowName(main, 1), "a.txt");
  EXPECT_TRUE(EndsNormally(*qd));
}

}  // namespace
}  // namespace qd::e2e
