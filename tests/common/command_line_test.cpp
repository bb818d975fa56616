// The arguments a program takes from its command line, and paths as the
// names of kernel objects.
#include "common/command_line.h"

#include <gtest/gtest.h>

namespace qd {
namespace {

TEST(CommandLineTail, IsTheTextAfterTheProgramNameUnchanged) {
  struct Case {
    const char* command_line;
    const char* tail;
  } cases[] = {
      {"Qd.exe", ""},
      {"\"C:\\Program Files\\Qd\\Qd.exe\"", ""},
      {"\"C:\\Program Files\\Qd\\Qd.exe\" C:\\表示", "C:\\表示"},
      {"Qd.exe C:\\x", "C:\\x"},
      {"Qd.exe   \"C:\\a b\\c.txt\"  ", "\"C:\\a b\\c.txt\"  "},
      {"Qd.exe\tC:\\十申\\", "C:\\十申\\"},
      {"\"C:\\Qd\\Qd.exe\"C:\\x", "C:\\x"},
      {"\"unterminated", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandLineTail(c.command_line), c.tail) << c.command_line;
}

// QdKey's mutex and the filer's take the path by characters.
TEST(ObjectNamePath, TurnsBackslashesButNotTrailBytes) {
  EXPECT_EQ(ObjectNamePath("C:\\表\\十申\\Qd.ini"), "C:/表/十申/Qd.ini");
  EXPECT_EQ(ObjectNamePath("\\\\server\\ソフト"), "//server/ソフト");
  EXPECT_EQ(ObjectNamePath(""), "");
}

}  // namespace
}  // namespace qd
