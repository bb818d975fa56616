// QdConf's values against the portable store: the 22 keys loaded and
// written in their order, font sizes that do not drift, the number fields'
// rules, and a save cut anywhere.
#include "conftool/conf_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/ini_settings_file.h"
#include "tests/contracts/conf_default_sections.h"
#include "tests/fakes/failing_settings.h"
#include "tests/fakes/temp_dir.h"

namespace qd {
namespace {

class ConfValuesTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  IniSettingsFile settings{dir.File("Qd.ini")};
};

// OK with nothing changed on an empty file: all 22 keys, in the table's
// order, with the defaults; the text colours as -1.
TEST_F(ConfValuesTest, AnEmptyFileGetsAllTwentyTwoDefaultsInOrder) {
  ASSERT_TRUE(SaveConfValues(settings, LoadConfValues(settings)));
  for (const auto& [section, entries] : test::DefaultConfSections()) {
    EXPECT_EQ(settings.ReadSection(section), entries) << section;
  }
}

// Sizes are kept in tenths exactly as loaded or chosen: 7, 10 and 13
// points survive OK, 10.5 stores 10; hand-edited values are kept.
TEST_F(ConfValuesTest, ValuesSurviveOkAsTheyWere) {
  std::string face;
  for (int i = 0; i < 20; ++i) face += "表";
  test::TempDir::Write(settings.path(),
                       "[Conf-Main]\r\nTabMax=0\r\nHistory=4294967295\r\nMine=kept\r\n"
                       "[Conf-Display]\r\nFontSize=7\r\nFontName=a" + face + "\r\n"
                       "[Conf-FileView]\r\nFontSize=13\r\nTabCnt=99\r\n");
  ConfValues v = LoadConfValues(settings);
  EXPECT_EQ(v.display_font, (FontChoice{"a" + face.substr(0, 30), 70}));
  EXPECT_EQ(v.viewer_font.tenths, 130);
  EXPECT_EQ(v.history, 4294967295LL);
  EXPECT_EQ(v.tab_max, 0);  // shown as stored; refused only on its page
  EXPECT_EQ(v.tab_cnt, 99);
  ASSERT_TRUE(SaveConfValues(settings, v));
  EXPECT_EQ(LoadConfValues(settings), v);
  EXPECT_EQ(settings.ReadString("Conf-Main", "Mine", ""), "kept");
  v.display_font = {"ＭＳ ゴシック", 105};
  v.viewer_font.tenths = 100;
  ASSERT_TRUE(SaveConfValues(settings, v));
  EXPECT_EQ(settings.ReadInt("Conf-Display", "FontSize", 0), 10);
  EXPECT_EQ(settings.ReadString("Conf-Display", "FontName", ""), "ＭＳ ゴシック");
  EXPECT_EQ(LoadConfValues(settings).viewer_font.tenths, 100);
  // A size that would overflow the tenths is held, not wrapped.
  settings.WriteInt("Conf-Display", "FontSize", 2147483647);
  EXPECT_GT(LoadConfValues(settings).display_font.tenths, 0);
}

TEST(NumberField, TakesDigitsWithinThePreferencesRange) {
  const struct {
    const char* text;
    const Preference* p;
    bool ok;
  } cases[] = {
      {"0", &pref::kTabMax, false},      {"1", &pref::kTabMax, true},
      {"10000", &pref::kTabMax, true},   {"10001", &pref::kTabMax, false},
      {"0", &pref::kTabCnt, true},       {"20", &pref::kTabCnt, true},
      {"21", &pref::kTabCnt, false},     {"", &pref::kHistory, false},
      {"abc", &pref::kHistory, false},   {"12a", &pref::kHistory, false},
      {"-1", &pref::kHistory, false},    {"2147483647", &pref::kHistory, true},
      {"2147483648", &pref::kHistory, false}, {"123456789012", &pref::kSort, false},
  };
  for (const auto& c : cases) {
    const FieldCheck check = CheckNumberField(c.text, *c.p);
    EXPECT_EQ(check.value.has_value(), c.ok) << c.text << " " << c.p->key;
    EXPECT_EQ(check.refusal.empty(), c.ok) << c.text;
  }
  EXPECT_EQ(CheckNumberField("10001", pref::kTabMax).refusal,
            "1 から 10000 までの数値を入力してください。");
  EXPECT_EQ(FontLabel({"ＭＳ ゴシック", 105}), "ＭＳ ゴシック - サイズ[10]");
}

// However far the save got, each Conf- section is the old one or the new.
TEST_F(ConfValuesTest, ASaveCutAnywhereLeavesEachSectionOldOrNew) {
  const std::string before = "[Conf-Main]\r\nTabMax=5\r\n[Conf-FileView]\r\nTabCnt=2\r\n";
  for (int writes = 0; writes <= 4; ++writes) {
    test::TempDir::Write(settings.path(), before);
    ConfValues v = LoadConfValues(settings);
    v.tab_max = 7;
    v.tab_cnt = 8;
    test::FailingSettings failing(settings);
    failing.FailAfter(writes);
    EXPECT_EQ(SaveConfValues(failing, v), writes >= 4) << writes;
    const SettingsSection main = settings.ReadSection("Conf-Main");
    EXPECT_TRUE(main == (SettingsSection{{"TabMax", "5"}}) || main.size() == 9u) << writes;
    const SettingsSection viewer = settings.ReadSection("Conf-FileView");
    EXPECT_TRUE(viewer == (SettingsSection{{"TabCnt", "2"}}) || viewer.size() == 5u) << writes;
  }
}

// Each colour button changes exactly one colour, the one its page and the
// chosen sample stand for.
TEST(ColourButtons, ChangeTheColourOfTheirPageAndSample) {
  struct Case {
    ColourPage page;
    bool text, list_chosen;
    Colour ConfValues::*member;
  };
  const Case cases[] = {
      {ColourPage::Display, true, true, &ConfValues::list_text},
      {ColourPage::Display, false, true, &ConfValues::list_back},
      {ColourPage::Display, true, false, &ConfValues::msg_text},
      {ColourPage::Display, false, false, &ConfValues::msg_back},
      {ColourPage::Viewer, true, true, &ConfValues::view_text},
      {ColourPage::Viewer, false, false, &ConfValues::view_back},
  };
  for (const Case& c : cases) {
    ConfValues values;
    ColourTarget(values, c.page, c.text, c.list_chosen) = 0x123456;
    ConfValues expected;
    expected.*c.member = 0x123456;
    EXPECT_EQ(values, expected) << static_cast<int>(c.page) << c.text << c.list_chosen;
  }
}

}  // namespace
}  // namespace qd
