/*
 * Tests the Win32 profile-backed settings file against Qd.ini in a fresh temporary folder for each
 * test. It checks that values round trip, that section and key names match in any case, and that
 * deleting a key or a section removes only that. It also checks that a 5000-byte value comes back
 * whole and that a value written by a second process is seen at the next read. The shared contract
 * cases get callbacks to write and read the raw file bytes.
 */
#include "settings/win32/profile_settings_file_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "common/win32/handles_win32.h"
#include "tests/contracts/settings_file_cases.h"
#include "tests/win32/test_support_win32.h"

namespace qd {
namespace {

using test::Win32TempDir;

TEST(WineEnvironment, RunsWithTheJapaneseCodePage) {
  // The Japanese text in these tests is stored as code page 932 bytes, so both the ANSI and the
  // OEM code page must be 932.
  EXPECT_EQ(GetACP(), 932u);
  EXPECT_EQ(GetOEMCP(), 932u);
}

class ProfileTest : public ::testing::Test {
 protected:
  // The members are built in declaration order: path uses dir, and profile uses path. Reordering
  // them would use a member before it is built.
  Win32TempDir dir;
  std::string path = dir.File("Qd.ini");
  ProfileSettingsFile profile{path};
};

TEST_F(ProfileTest, ValuesRoundTripAndSignedIntegersAreDecimal) {
  // The default comes back while the file does not exist yet.
  EXPECT_EQ(profile.ReadInt("Conf-Main", "TabMax", 20), 20);
  profile.WriteInt("Conf-Display", "ListText", -1);
  profile.WriteInt("Conf-Display", "ListBack", 0);
  profile.WriteString("Etc", "CmdLine", "C:\\表示\\ソフト.txt");
  // Section and key names match whatever their case. The value -1 is stored as the decimal text
  // "-1", not as an unsigned number.
  EXPECT_EQ(profile.ReadInt("conf-display", "LISTTEXT", 5), -1);
  EXPECT_EQ(profile.ReadString("Conf-Display", "ListText", ""), "-1");
  EXPECT_EQ(profile.ReadString("Etc", "CmdLine", ""), "C:\\表示\\ソフト.txt");
  const std::string bytes = test::ReadFileBytes(path);
  EXPECT_NE(bytes.find("ListText=-1"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("CmdLine=C:\\表示\\ソフト.txt"), std::string::npos) << bytes;
  profile.DeleteKey("Etc", "Missing");
  profile.DeleteKey("conf-display", "listback");
  EXPECT_EQ(profile.ReadInt("Conf-Display", "ListBack", 5), 5);
  EXPECT_EQ(profile.ReadInt("Conf-Display", "ListText", 5), -1);
  // Deletes only the named section; the Etc section still reads as before.
  profile.DeleteSection("conf-display");
  EXPECT_EQ(profile.ReadInt("Conf-Display", "ListText", 5), 5);
  EXPECT_EQ(profile.ReadString("Etc", "CmdLine", ""), "C:\\表示\\ソフト.txt");
}

TEST_F(ProfileTest, LongValuesAreReadWhole) {
  const std::string long_value(5000, 'x');
  profile.WriteString("S", "K", long_value);
  EXPECT_EQ(profile.ReadString("S", "K", ""), long_value);
}

TEST_F(ProfileTest, AValueWrittenByAnotherProcessIsReadAtTheNextRead) {
  profile.WriteString("Etc", "CmdLine", "first");
  EXPECT_EQ(profile.ReadString("Etc", "CmdLine", ""), "first");  // now cached, if at all
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  // The child process is this same test program, given --write-setting so that it writes the new
  // value into the same file.
  std::string cmd = std::string("\"") + self + "\" --write-setting \"" + path +
                    "\" Etc CmdLine \"C:\\十申\\能力.doc\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(
      CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  // The handles are closed when the test leaves, even when an assertion returns early.
  UniqueHandle process(pi.hProcess), thread(pi.hThread);
  // Waits at most 30 seconds. A timeout fails the test instead of reading before the child has
  // written.
  ASSERT_EQ(WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0);
  EXPECT_EQ(profile.ReadString("Etc", "CmdLine", ""), "C:\\十申\\能力.doc");
}

// What the filer really reads from hand-edited files: the same as the
// portable store gives.
TEST_F(ProfileTest, HandEditedFilesReadAsDefiniteValues) {
  // The callback replaces the whole file with the given bytes, standing in for a hand edit.
  test::ExpectHandEditedFilesRead(
      profile, [&](const std::string& bytes) { test::WriteFileBytes(path, bytes); });
}

TEST_F(ProfileTest, SectionsAreWrittenWholeAndLineBreaksRefused) {
  test::ExpectSectionsWrittenWhole(
      profile, [&](const std::string& bytes) { test::WriteFileBytes(path, bytes); },
      [&] { return test::ReadFileBytes(path); });
}

TEST_F(ProfileTest, ValuesReadBackAsWritten) {
  test::ExpectValuesReadBackAsWritten(
      profile, [&](const std::string& bytes) { test::WriteFileBytes(path, bytes); });
}

}  // namespace
}  // namespace qd
