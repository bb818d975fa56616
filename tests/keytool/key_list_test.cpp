// QdKey's list of a key set: loading and writing it, the rules a binding
// must meet, and where rows go.
#include "keytool/key_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/command_table.h"
#include "settings/ini_settings_file.h"
#include "tests/fakes/failing_settings.h"
#include "tests/fakes/temp_dir.h"

namespace qd {
namespace {

using Strings = std::vector<std::string>;

// Each test gets its own temporary folder, and `settings` reads and writes the Qd.ini inside it,
// so no test sees another's file.
class KeyListTest : public ::testing::Test {
 protected:
  // Builds a row from the fields the edit dialog sets; `close` and `stored_code` keep the KeyRow
  // defaults, and both options default to empty.
  KeyRow Row(const std::string& key, bool shift, bool ctrl, bool alt, const std::string& command,
             const std::string& option = "", const std::string& option2 = "") {
    KeyRow row;
    row.key_name = key;
    row.shift = shift;
    row.ctrl = ctrl;
    row.alt = alt;
    row.command_name = command;
    row.option = option;
    row.option2 = option2;
    return row;
  }

  test::TempDir dir;
  IniSettingsFile settings{dir.File("Qd.ini")};
};

// 1067 is C with Shift and 2070 F with Ctrl; rows come in key-name order
// and are written back in it. A listed code twice is one row; a code that
// no key name has keeps its code; the list ends at the first 0.
TEST_F(KeyListTest, LoadsAndWritesTheSetInKeyNameOrder) {
  // KeySet2 repeats 2070 and KeySet4 is 0, so 2071 after it is never read; the doubled quotes in
  // 1067-1 read back as one pair, and the KeyOption2 entry matches no loaded row.
  test::TempDir::Write(settings.path(),
                       "[KeySet]\r\nKeySet0=2070\r\nKeySet1=1067\r\nKeySet2=2070\r\nKeySet3=1255\r\n"
                       "KeySet4=0\r\nKeySet5=2071\r\n"
                       "[Key]\r\n2070=32825\r\n1067=32802\r\n1255=32776\r\n2071=32774\r\n"
                       "[KeyOption]\r\n1067-0=C:\\bin\\ed.exe\r\n1067-1=\"\"%p\"\"\r\n"
                       "[KeyOption2]\r\nold=1\r\n");
  // Three rows, not five: the second 2070 folds into the first and the list stops before KeySet5.
  const std::vector<KeyRow> rows = LoadKeyRows(settings, KeySet::Filer);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].key_name, "");  // 255 has no name: it sorts first
  // With no key name the row keeps its code, so saving it writes 1255 back unchanged.
  EXPECT_EQ(rows[0].stored_code, 1255);
  EXPECT_EQ(rows[1].key_name, "C");
  EXPECT_TRUE(rows[1].shift && !rows[1].ctrl && !rows[1].alt);
  EXPECT_EQ(rows[1].command_name, "コマンド（起動）＜ファイル指定＞");
  EXPECT_EQ(rows[1].option, "C:\\bin\\ed.exe");
  EXPECT_EQ(rows[1].option2, "\"%p\"");
  EXPECT_EQ(rows[2].key_name, "F");
  EXPECT_TRUE(!rows[2].shift && rows[2].ctrl && !rows[2].alt);
  EXPECT_EQ(rows[2].command_name, "ファイル検索");

  // The index is renumbered from KeySet0 in row order, so the gap left by the 0 and the duplicate
  // is gone.
  ASSERT_TRUE(SaveKeyRows(settings, KeySet::Filer, rows));
  EXPECT_EQ(settings.ReadSection("KeySet"),
            (SettingsSection{{"KeySet0", "1255"}, {"KeySet1", "1067"}, {"KeySet2", "2070"}}));
  EXPECT_EQ(settings.ReadInt("Key", "1255", 0), CmdSelectAll);
  // 2071 was in [Key] but not in the loaded rows, so rewriting the section drops it and the
  // default comes back.
  EXPECT_EQ(settings.ReadString("Key", "2071", "gone"), "gone");
  EXPECT_EQ(settings.ReadString("KeyOption", "1067-1", ""), "\"%p\"");
  EXPECT_TRUE(settings.ReadSection("KeyOption2").empty());
  // Loading what was saved must give the same rows, so the save loses nothing the load reads.
  EXPECT_EQ(LoadKeyRows(settings, KeySet::Filer), rows);
}

// The viewer's set lives in sections of its own; the filer's stay as they
// were. An empty list leaves the set's sections empty.
TEST_F(KeyListTest, EachSetWritesOnlyItsOwnSections) {
  // The filer's set is put in first so the checks below can see that saving the viewer's set left
  // it alone.
  settings.WriteInt("KeySet", "KeySet0", 2070);
  settings.WriteInt("Key", "2070", CmdFindFile);
  std::vector<KeyRow> rows;
  KeyRow close = Row("A", false, false, false, "閉じる");
  // `close` is stored as a third option, under the key "65-2" with the value "1".
  close.close = true;
  InsertRow(rows, close);
  ASSERT_TRUE(SaveKeyRows(settings, KeySet::Viewer, rows));
  EXPECT_EQ(settings.ReadInt("KeySetView", "KeySet0", 0), 65);
  EXPECT_EQ(settings.ReadInt("KeyView", "65", 0), ViewCmdClose);
  EXPECT_EQ(settings.ReadString("KeyOptionView", "65-2", ""), "1");
  EXPECT_EQ(settings.ReadInt("Key", "2070", 0), CmdFindFile);
  EXPECT_EQ(settings.ReadInt("KeySet", "KeySet0", 0), 2070);
  // Saving no rows empties the viewer's sections while the filer's single row still loads.
  ASSERT_TRUE(SaveKeyRows(settings, KeySet::Viewer, {}));
  EXPECT_TRUE(LoadKeyRows(settings, KeySet::Viewer).empty());
  EXPECT_TRUE(settings.ReadSection("KeyView").empty());
  EXPECT_EQ(LoadKeyRows(settings, KeySet::Filer).size(), 1u);
}

// However far the writes got, each section is the old one or the new one
// whole, and the filer's key table is never empty.
TEST_F(KeyListTest, AWriteCutAnywhereLeavesEachSectionOldOrNew) {
  // Two keys, two index entries and one option before; the three rows below make each section
  // three entries after a full save.
  const std::string before =
      "[KeySet]\r\nKeySet0=2067\r\nKeySet1=2086\r\n[Key]\r\n2067=32774\r\n2086=32775\r\n"
      "[KeyOption]\r\n2086-0=x\r\n";
  // G with Ctrl is stored as 2071, the code its option is written under in the new section.
  std::vector<KeyRow> rows = {Row("C", false, true, false, "コピー"),
                              Row("F", false, true, false, "ファイル検索"),
                              Row("G", false, true, false, "移動＜フォルダ指定＞", "C:\\")};
  // FailAfter(n) lets n writes through and fails the next, so each pass cuts the save at a later
  // point.
  for (int writes = 0; writes <= 5; ++writes) {
    test::TempDir::Write(settings.path(), before);
    test::FailingSettings failing(settings);
    failing.FailAfter(writes);
    const bool saved = SaveKeyRows(failing, KeySet::Filer, rows);
    const SettingsSection keys = settings.ReadSection("Key");
    const SettingsSection index = settings.ReadSection("KeySet");
    const SettingsSection options = settings.ReadSection("KeyOption");
    EXPECT_FALSE(keys.empty()) << writes;
    EXPECT_TRUE(keys.size() == 2u || keys.size() == 3u) << writes;
    EXPECT_TRUE(index.size() == 2u || index.size() == 3u) << writes;
    EXPECT_TRUE(options == (SettingsSection{{"2086-0", "x"}}) ||
                options == (SettingsSection{{"2071-0", "C:\\"}}))
        << writes;
    if (saved) {
      Strings names;
      for (const KeyRow& row : LoadKeyRows(settings, KeySet::Filer)) names.push_back(row.key_name);
      EXPECT_EQ(names, (Strings{"C", "F", "G"}));
    }
    // The save reports success only when four or more writes are let through.
    EXPECT_EQ(saved, writes >= 4) << writes;
  }
}

// The edit dialog's tests in their order, and what OK keeps of the options.
TEST_F(KeyListTest, TheEditRulesRefuseInTheirOrder) {
  // One byte longer than kOptionMax allows.
  const std::string long_option(kOptionMax + 1, 'x');
  const struct {
    const char* what;
    KeySet set;
    KeyRow row;
    EditRefusal refusal;
  } cases[] = {
      {"no key", KeySet::Filer, Row("", false, true, false, "コピー"), EditRefusal::NoKey},
      {"A alone in the filer", KeySet::Filer, Row("A", false, false, false, "コピー"),
       EditRefusal::NeedsModifier},
      {"5 alone in the filer", KeySet::Filer, Row("5", false, false, false, "コピー"),
       EditRefusal::NeedsModifier},
      {"A with Shift", KeySet::Filer, Row("A", true, false, false, "コピー"), EditRefusal::None},
      {"A alone in the viewer", KeySet::Viewer, Row("A", false, false, false, "コピー"),
       EditRefusal::None},
      {"NUM5 alone", KeySet::Filer, Row("NUM5", false, false, false, "コピー"), EditRefusal::None},
      {"F2 alone", KeySet::Filer, Row("F2", false, false, false, "コピー"), EditRefusal::None},
      {"a group header", KeySet::Filer, Row("F2", false, false, false, "■■■　タブ　■■■"),
       EditRefusal::NoCommand},
      {"no command", KeySet::Filer, Row("F2", false, false, false, ""), EditRefusal::NoCommand},
      {"機能無し in the viewer", KeySet::Viewer, Row("F2", false, false, false, "機能無し"),
       EditRefusal::None},
      {"kind 1 without its option", KeySet::Filer,
       Row("F2", false, false, false, "移動＜フォルダ指定＞", "", "x"), EditRefusal::NoOption},
      {"an option past 259 bytes", KeySet::Filer,
       Row("F2", false, false, false, "移動＜フォルダ指定＞", long_option), EditRefusal::OptionTooLong},
  };
  // Taken by value because CheckRow can change the row it checks, as the option checks below show.
  for (auto c : cases) {
    EXPECT_EQ(CheckRow(c.set, c.row), c.refusal) << c.what;
  }
  // A folder command keeps its option and loses option2 once accepted.
  KeyRow kind1 = Row("F2", false, false, false, "移動＜フォルダ指定＞", "C:\\", "dropped");
  ASSERT_EQ(CheckRow(KeySet::Filer, kind1), EditRefusal::None);
  EXPECT_EQ(kind1.option2, "");
  // A file-starting command keeps both options.
  KeyRow kind2 = Row("F2", false, false, false, "コマンド（起動）＜ファイル指定＞", "ed", "%p");
  ASSERT_EQ(CheckRow(KeySet::Filer, kind2), EditRefusal::None);
  EXPECT_EQ(kind2.option2, "%p");
  // A command that takes no options has both cleared.
  KeyRow kind0 = Row("F2", false, false, false, "コピー", "x", "y");
  ASSERT_EQ(CheckRow(KeySet::Filer, kind0), EditRefusal::None);
  EXPECT_TRUE(kind0.option.empty() && kind0.option2.empty());
  EXPECT_EQ(RefusalText(EditRefusal::NeedsModifier), "Shift・Ctrl・Ａｌｔ をチェックしてください。");
}

// The same key with other modifiers is another binding; a new row goes
// after the rows of its name, and that is the row to select.
TEST_F(KeyListTest, RowsOfOneKeyNameAreDistinctByModifiers) {
  // InsertRow keeps rows in key-name order and returns where the row went.
  std::vector<KeyRow> rows;
  InsertRow(rows, Row("F", false, true, false, "ファイル検索"));
  InsertRow(rows, Row("A", false, true, false, "全て選択"));
  const KeyRow alt_f = Row("F", false, false, true, "コピー");
  EXPECT_EQ(FindSameKey(rows, alt_f), -1);
  EXPECT_EQ(BoundTo(rows, alt_f), "");
  // A is row 0 and Ctrl+F row 1, so Alt+F goes after it at 2 rather than before the F it shares a
  // name with.
  EXPECT_EQ(InsertRow(rows, alt_f), 2);
  EXPECT_EQ(rows[1].command_name, "ファイル検索");
  const KeyRow ctrl_f = Row("F", false, true, false, "コピー");
  // Same name and same modifiers is a match, whatever the command.
  EXPECT_EQ(FindSameKey(rows, ctrl_f), 1);
  EXPECT_EQ(BoundTo(rows, ctrl_f), "設定済み：ファイル検索");
  EXPECT_EQ(RowAfterDelete(2, 2), 1);  // the last row went: the new last
  // Deleting row 0 of three leaves two, and the row that moves up to 0 is selected.
  EXPECT_EQ(RowAfterDelete(0, 2), 0);
  // With no rows left nothing is selected.
  EXPECT_EQ(RowAfterDelete(0, 0), -1);
}

// The suggested bindings users copy beside the programs: every one passes
// the edit rules and no key is bound twice.
TEST(SampleKeySets, EveryBindingIsOneQdKeyWouldAccept) {
  // QD_SOURCE_DIR comes from the build, so this reads the sample file in the source tree, not a
  // copy.
  IniSettingsFile sample(std::string(QD_SOURCE_DIR) + "/samples/Qd.ini");
  for (KeySet set : {KeySet::Filer, KeySet::Viewer}) {
    const std::vector<KeyRow> rows = LoadKeyRows(sample, set);
    EXPECT_GE(rows.size(), 9u);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      KeyRow row = rows[i];
      EXPECT_EQ(CheckRow(set, row), EditRefusal::None) << row.key_name << " " << row.command_name;
      // Passing i leaves the row itself out of the search, so only a second binding of the same
      // key counts.
      EXPECT_EQ(FindSameKey(rows, row, i), -1) << row.key_name;
    }
  }
}

TEST_F(KeyListTest, MacrosAreAppendedAtTheEnd) {
  // The filer offers seven macros, and the viewer's list ends with the selected-text one.
  EXPECT_EQ(MacroEntries(KeySet::Filer).size(), 7u);
  EXPECT_EQ(MacroEntries(KeySet::Viewer).back(), "%t ：選択文字列");
  std::string option2 = "/a ";
  // Only the macro before the space is appended, straight after the text with nothing between, and
  // the same macro can go in twice.
  option2 = AppendMacro(option2, "%f ：ファイル名");
  option2 = AppendMacro(option2, "%f ：ファイル名");
  EXPECT_EQ(option2, "/a %f%f");
  // An entry with no macro in it leaves the text as it was.
  EXPECT_EQ(AppendMacro("x", "no macro"), "x");
}

TEST(BrowseKind, ProgramsForTheStartingCommandsFoldersForTheMovingOnes) {
  struct Case {
    KeySet set;
    int value;
    OptionBrowse kind;
  };
  const Case cases[] = {
      {KeySet::Filer, CmdSendWithProgram, OptionBrowse::Program},
      {KeySet::Filer, CmdLaunchProgram, OptionBrowse::Program},
      {KeySet::Filer, CmdGoTo, OptionBrowse::Folder},
      {KeySet::Filer, CmdGoToTemporary, OptionBrowse::Folder},
      {KeySet::Filer, CmdSendFromFolder, OptionBrowse::Folder},
      {KeySet::Filer, CmdLaunchFromFolder, OptionBrowse::Folder},
      {KeySet::Filer, CmdSelectAll, OptionBrowse::None},
      {KeySet::Viewer, ViewCmdLaunch, OptionBrowse::Program},
      {KeySet::Viewer, ViewCmdFind, OptionBrowse::None},
  };
  for (const Case& c : cases) {
    // BrowseKindOf works from command names, so each value is looked up in its set's table to get
    // the name.
    const CommandRow* row = CommandTableOf(c.set).Find(c.value);
    ASSERT_NE(row, nullptr) << c.value;
    EXPECT_EQ(BrowseKindOf(c.set, row->name), c.kind) << c.value;
  }
  // A name found in no table needs no browsing.
  EXPECT_EQ(BrowseKindOf(KeySet::Filer, "no such command"), OptionBrowse::None);
}

}  // namespace
}  // namespace qd
