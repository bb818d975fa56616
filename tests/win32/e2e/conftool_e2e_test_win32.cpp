// The real QdConf.exe as a user starts it, alone and from a running
// Qd.exe: OK writes the 22 keys in their order, Cancel nothing, a colour
// chosen in the real colour dialog is written, a refused number keeps the
// sheet on its page, and the filer draws in the new colours afterwards.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <utility>

#include "resources/conftool_ids.h"
#include "settings/command_table.h"
#include "settings/win32/profile_settings_file_win32.h"
#include "tests/contracts/conf_default_sections.h"
#include "tests/win32/e2e/driver_win32.h"
#include "tests/win32/test_support_win32.h"

namespace qd::e2e {
namespace {

using test::Win32TempDir;

constexpr const char* kSheetTitle = " Qd：設定";

// The colour dialog's red, green and blue fields.
constexpr int kColourRed = 706, kColourGreen = 707, kColourBlue = 708;

HWND Page(HWND sheet) {
  return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

// A button that opens a modal dialog is pressed without waiting for it.
void PressLater(HWND dialog, int id) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class QdConfE2e : public ::testing::Test {
 protected:
  QdProcess StartConf() { return QdProcess::Program(BuiltQdConfExe(), dir.path(), ""); }
  HWND WaitForSheet(QdProcess& conf) { return conf.WaitForTitle(kSheetTitle); }
  // Picks a colour in the real colour dialog the button opens (in the
  // process `pid`).
  static void ChooseColour(DWORD pid, HWND page, int button, int r, int g, int b) {
    PressLater(page, button);
    HWND dialog = nullptr;
    ASSERT_TRUE(test::WaitFor([&] {
      for (HWND w : ProcessWindows(pid)) {
        if (GetDlgItem(w, kColourRed)) dialog = w;
      }
      return dialog != nullptr;
    }));
    for (auto [id, value] : {std::pair{kColourRed, r}, {kColourGreen, g}, {kColourBlue, b}}) {
      SendMessageA(GetDlgItem(dialog, id), WM_SETTEXT, 0,
                   reinterpret_cast<LPARAM>(std::to_string(value).c_str()));
    }
    ClickButton(dialog, IDOK);
    // The sheet takes input again once the colour dialog's call returned.
    ASSERT_TRUE(test::WaitFor([&] { return !IsWindow(dialog) && IsWindowEnabled(GetParent(page)); }));
  }

  Win32TempDir dir;
};

TEST_F(QdConfE2e, OkOnAnEmptyFolderWritesTheDefaultsInOrder) {
  QdProcess conf = StartConf();
  HWND sheet = WaitForSheet(conf);
  ASSERT_NE(sheet, nullptr);
  PressLater(sheet, IDOK);
  ASSERT_TRUE(conf.WaitForExit());
  ProfileSettingsFile ini(dir.File("Qd.ini"));
  for (const auto& [section, entries] : test::DefaultConfSections()) {
    EXPECT_EQ(ini.ReadSection(section), entries) << section;
  }
}

// Changes then Cancel: nothing is written.
TEST_F(QdConfE2e, CancelAfterChangesWritesNothing) {
  test::WriteFileBytes(dir.File("Qd.ini"), "[Conf-Main]\r\nEsc=0\r\n");
  QdProcess conf = StartConf();
  HWND sheet = WaitForSheet(conf);
  ASSERT_NE(sheet, nullptr);
  SendMessageA(GetDlgItem(Page(sheet), IDC_CONF_ESC), BM_CLICK, 0, 0);
  SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
  ChooseColour(conf.pid(), Page(sheet), IDC_CONF_TEXT_COLOUR, 1, 2, 3);
  PressLater(sheet, IDCANCEL);
  ASSERT_TRUE(conf.WaitForExit());
  EXPECT_EQ(test::ReadFileBytes(dir.File("Qd.ini")), "[Conf-Main]\r\nEsc=0\r\n");
}

// TabMax 0 is refused when OK is pressed: the sheet stays on 全般 with
// nothing written; a right number then goes through with the colour
// chosen in the real colour dialog.
TEST_F(QdConfE2e, ARefusedNumberKeepsTheSheetAndAChosenColourIsWritten) {
  QdProcess conf = StartConf();
  HWND sheet = WaitForSheet(conf);
  ASSERT_NE(sheet, nullptr);
  HWND general = Page(sheet);
  SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
  ChooseColour(conf.pid(), Page(sheet), IDC_CONF_BACK_COLOUR, 0x12, 0x34, 0x56);
  SendMessageA(sheet, PSM_SETCURSEL, 0, 0);
  ASSERT_EQ(Page(sheet), general);
  SendMessageA(GetDlgItem(general, IDC_CONF_TAB_MAX), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>("0"));
  PressLater(sheet, IDOK);
  HWND box = conf.WaitForBoxWithText("1 から 10000 までの数値を入力してください。");
  ASSERT_NE(box, nullptr);
  ClickButton(box, IDOK);
  ASSERT_TRUE(test::WaitFor([&] { return !IsWindow(box); }));
  EXPECT_TRUE(conf.Running());
  EXPECT_EQ(Page(sheet), general);
  EXPECT_EQ(GetFileAttributesA(dir.File("Qd.ini").c_str()), INVALID_FILE_ATTRIBUTES);

  SendMessageA(GetDlgItem(general, IDC_CONF_TAB_MAX), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>("10000"));
  PressLater(sheet, IDOK);
  ASSERT_TRUE(conf.WaitForExit());
  ProfileSettingsFile ini(dir.File("Qd.ini"));
  EXPECT_EQ(ini.ReadInt("Conf-Main", "TabMax", 0), 10000);
  EXPECT_EQ(ini.ReadInt("Conf-Display", "ListBack", 0), 0x563412);
}

// The filer waits for QdConf with its message shown and its window closed
// to input, then draws its list in the colour chosen.
TEST_F(QdConfE2e, TheFilerWaitsAndThenDrawsInTheNewColours) {
  Win32TempDir work;
  test::WriteFileBytes(work.File("a.txt"), "a");
  {
    ProfileSettingsFile ini(dir.File("Qd.ini"));
    ini.WriteString("Tab", "DIR0", work.path());
    ini.WriteInt("Key", std::to_string(VK_F7), CmdSettings);
  }
  CopyFileA(BuiltQdConfExe().c_str(), dir.File("QdConf.exe").c_str(), FALSE);
  QdProcess qd(dir.path());
  HWND main = qd.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(test::WaitFor([&] { return RowCount(main) == 2; }));
  qd.PostKey(VK_F7);
  HWND sheet = nullptr;
  ASSERT_TRUE(test::WaitFor([&] { return (sheet = FindWindowA("#32770", kSheetTitle)) != nullptr; },
                            10000));
  EXPECT_EQ(MessageText(main), "設定中（描画停止中）");
  EXPECT_FALSE(IsWindowEnabled(main));
  DWORD conf_pid = 0;
  GetWindowThreadProcessId(sheet, &conf_pid);
  SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
  ChooseColour(conf_pid, Page(sheet), IDC_CONF_BACK_COLOUR, 0x20, 0x40, 0x60);
  PressLater(sheet, IDOK);
  EXPECT_TRUE(test::WaitFor([&] {
    return SendMessageA(FileList(main), LVM_GETBKCOLOR, 0, 0) == 0x604020;
  }));
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_EQ(MessageText(main), "");
  EXPECT_TRUE(EndsNormally(qd));
}

}  // namespace
}  // namespace qd::e2e
