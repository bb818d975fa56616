// The filer's side of QdConf: the message painted before the wait, the
// preferences read again afterwards but for the tab limit, and a QdConf
// that cannot be started said instead of a silent reload.
#include <gtest/gtest.h>

#include "settings/command_table.h"
#include "tests/fakes/filer_fixture.h"

namespace qd {
namespace {

using Strings = std::vector<std::string>;

class SettingsCycleTest : public test::FilerFixture {
 protected:
  void SetUp() override {
    fs.current = "C:\\work";
    MakeFolder("C:\\work");
  }
};

TEST_F(SettingsCycleTest, PreferencesAreReadAgainButTheTabLimitWaits) {
  FilerController& w = Make();
  std::string shown_while_waiting;
  shell.while_waiting = [&] {
    shown_while_waiting = message.CellText(0, 0);
    settings.WriteInt("Conf-Display", "ListBack", 0x123456);
    settings.WriteInt("Conf-Display", "ListText", 0x00FF00);
    settings.WriteInt("Conf-Main", "TabMax", 99);
    settings.WriteInt("Conf-Main", "Sort", 7);
  };
  const int repaints = message.repaints;
  w.OnCommand(CmdSettings);
  EXPECT_EQ(shell.waited, (Strings{"C:\\Qd\\QdConf.exe"}));
  EXPECT_EQ(shown_while_waiting, "設定中（描画停止中）");
  EXPECT_GT(message.repaints, repaints);  // painted before the wait
  EXPECT_EQ(list.back, 0x123456u);
  EXPECT_EQ(list.text, 0x00FF00u);
  EXPECT_EQ(w.preferences().sort, 7u);
  EXPECT_EQ(w.preferences().tab_max, 20u);  // from the next start
  EXPECT_EQ(message.CellText(0, 0), "");
}

TEST_F(SettingsCycleTest, AQdConfThatCannotStartIsSaidAndNothingIsReadAgain) {
  FilerController& w = Make();
  shell.unstartable = {"C:\\Qd\\QdConf.exe"};
  settings.WriteInt("Conf-Main", "Sort", 7);
  w.OnCommand(CmdSettings);
  EXPECT_EQ(message.CellText(0, 0), "QdConf.exe を起動できませんでした。");
  EXPECT_EQ(w.preferences().sort, 200u);
}

}  // namespace
}  // namespace qd
