// The real Qd.exe starting a program on the selected item through a key
// bound in Qd.ini, with its parameter line made from the key's template.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/command_table.h"
#include "settings/win32/profile_settings_file_win32.h"
#include "tests/win32/e2e/driver_win32.h"
#include "tests/win32/test_support_win32.h"

namespace qd::e2e {
namespace {

using test::Win32TempDir;

// Builds the path of cmd.exe from the system folder, so the F9 template's copy command runs
// through the real command interpreter.
std::string CommandInterpreter() {
  char folder[MAX_PATH] = {};
  GetSystemDirectoryA(folder, MAX_PATH);
  return std::string(folder) + "\\cmd.exe";
}

// F9 runs the copy template on the cursor's file, and F10 names a program that does not exist,
// whose refusal must show up in the message area.
TEST(QdLaunch, TheTemplateReachesTheProgramAndARefusedStartIsNamed) {
  Win32TempDir dir, work;
  test::WriteFileBytes(work.File("a b.txt"), "blank");
  const std::string missing = work.File("none.exe");
  {
    ProfileSettingsFile ini(dir.File("Qd.ini"));
    ini.WriteString("Tab", "DIR0", work.path());
    ini.WriteInt("Key", std::to_string(VK_F9), CmdLaunchProgram);
    ini.WriteString("KeyOption", std::to_string(VK_F9) + "-0", CommandInterpreter());
    ini.WriteString("KeyOption", std::to_string(VK_F9) + "-1", "/c copy \"%p\" \"%d\\%n.bak\"");
    ini.WriteInt("Key", std::to_string(VK_F10), CmdLaunchProgram);
    ini.WriteString("KeyOption", std::to_string(VK_F10) + "-0", missing);
  }
  QdProcess qd(dir.path());
  HWND main = qd.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  // Row 0 holds "/..", so the first file is row 1.
  ASSERT_TRUE(test::WaitFor([&] { return RowName(main, 1) == "a b.txt"; }));

  // Typing the start of a name moves the cursor to the row it begins.
  PostChars(main, "a");
  ASSERT_TRUE(test::WaitFor([&] { return RowName(main, SelectedRow(main)) == "a b.txt"; }));
  qd.PostKey(VK_F9);
  // The copy only lands as "a b.bak" in the work folder if %p gives the file's full path, %d its
  // folder and %n its name without extension; the quotes in the template keep the blank in "a b"
  // together.
  EXPECT_TRUE(test::WaitFor([&] { return Exists(work.File("a b.bak")); }));

  qd.PostKey(VK_F10);
  EXPECT_TRUE(test::WaitFor([&] { return MessageText(main) == "起動エラー [" + missing + "]"; }));

  // With the default settings, Esc ends the filer.
  qd.PostKey(VK_ESCAPE);
  EXPECT_TRUE(qd.WaitForExit());
}

// A launch key with "/a %p" on two selected files starts its program twice,
// each time with one path, in the folder shown.
TEST(QdLaunch, EachSelectedItemStartsTheProgramOnceWithItsPath) {
  Win32TempDir dir, work;
  test::WriteFileBytes(work.File("一覧.txt"), "1");
  test::WriteFileBytes(work.File("b b.txt"), "2");
  const std::string recorder = dir.File("rec.exe");
  // The copy keeps its own "rec.exe.log", so earlier runs elsewhere do not count here.
  ASSERT_TRUE(CopyFileA(BuiltRecorderExe().c_str(), recorder.c_str(), FALSE));
  {
    ProfileSettingsFile ini(dir.File("Qd.ini"));
    ini.WriteString("Tab", "DIR0", work.path());
    ini.WriteInt("Key", std::to_string(VK_F2), CmdSelectAll);
    ini.WriteInt("Key", std::to_string(VK_F3), CmdLaunchProgram);
    ini.WriteString("KeyOption", std::to_string(VK_F3) + "-0", recorder);
    ini.WriteString("KeyOption", std::to_string(VK_F3) + "-1", "/a %p");
  }
  QdProcess qd(dir.path());
  HWND main = qd.WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(test::WaitFor([&] { return RowCount(main) == 3; }));
  qd.PostKey(VK_F2);
  // "/.." is selected too, yet the wait below expects exactly two runs.
  ASSERT_TRUE(test::WaitFor([&] { return SelectedNames(main) == "/..|b b.txt|一覧.txt|"; }))
      << SelectedNames(main);
  qd.PostKey(VK_F3);
  ASSERT_TRUE(test::WaitFor([&] { return ReadRecorded(recorder).size() == 2; }));

  std::vector<std::string> arguments;
  for (const Recorded& run : ReadRecorded(recorder)) {
    // Cutting from " /a " onward drops the program's own path, however it was quoted, and keeps
    // only the parameter line.
    const std::size_t at = run.command_line.find(" /a ");
    ASSERT_NE(at, std::string::npos) << run.command_line;
    arguments.push_back(run.command_line.substr(at + 1));
    EXPECT_EQ(run.folder, work.path());
  }
  std::sort(arguments.begin(), arguments.end());  // the two may finish in either order
  // %p is not quoted in the template, so the blank in "b b.txt" reaches the program as it stands.
  EXPECT_EQ(arguments, (std::vector<std::string>{"/a " + work.File("b b.txt"),
                                                 "/a " + work.File("一覧.txt")}));
  EXPECT_TRUE(EndsNormally(qd));
}

}  // namespace
}  // namespace qd::e2e
