/*
 * These tests cover name replacement at two levels. The first is the pure helpers: ProposeName,
 * SplitAtLastDot and CaseChangeRefusal, each checked against a table. The second is the
 * CmdReplaceNames command, run on a FilerController from the fixture. Each Run queues answers for
 * the replace dialog and for the per-item rename dialog, then reads back what the fakes recorded:
 * dialog requests, filesystem renames, stored settings, the listed names and the selection. The
 * answers are consumed in order, so each queue spells out the exact conversation a case expects.
 */
#include "filer/fileops/replace_names.h"

#include <gtest/gtest.h>

#include "settings/command_table.h"
#include "tests/fakes/filer_fixture.h"

namespace qd {
namespace {

using Strings = std::vector<std::string>;

// The other fields keep their defaults, so a case change is left as ReplaceOptions sets it.
ReplaceOptions Replace(const std::string& before, const std::string& after,
                       bool case_sensitive = false) {
  ReplaceOptions o;
  o.before = before;
  o.after = after;
  o.case_sensitive = case_sensitive;
  return o;
}
// Only the case fields are set, so before and after stay empty and a case button drives the
// result.
ReplaceOptions CaseOf(CaseChange change, bool name_part, bool ext_part) {
  ReplaceOptions o;
  o.name_part = name_part;
  o.ext_part = ext_part;
  o.case_change = change;
  return o;
}
// A confirmed dialog answer is the true flag paired with the options the user left.
ReplaceAnswer Confirmed(const ReplaceOptions& options) { return {true, options}; }


// An empty proposed means ProposeName offers no new name for the item.
struct ProposeCase {
  std::string name;
  bool row_split;  // the row walk's parts (a folder has none after its name); else at the last dot
  bool folder;
  ReplaceOptions options;
  std::optional<std::string> proposed;
};

// A row's parts as the row walk takes them from the Name and Ext texts.
ReplaceItem RowItem(const std::string& name, bool folder) {
  // A folder, a name with no dot, or a leading-dot name keeps the whole name as its name part and
  // has no extension. For example, ".profile" here gives ext "" and name ".profile", while
  // SplitAtLastDot gives name "" and ext ".profile". That is why the two walks differ on
  // ".profile" in the table below.
  if (folder || name.find('.') == std::string::npos || name[0] == '.') return {name, name, {}};
  return SplitAtLastDot(name);
}

// Replacement acts on the whole name, extension included, and changes only the first match. Case
// is ignored unless requested: "b" finds "B" in "Banana.txt" but not with case_sensitive. An empty
// before prepends. Case changes touch only the checked parts and only single-byte letters, so
// "ａｂｃ" and "ｱｲｳ" stay as they are.
TEST(ProposeName, ReplacesTheFirstOccurrenceAndChangesOnlyTheCheckedParts) {
  const auto none = std::nullopt;
  const ProposeCase cases[] = {
      {"Banana.txt", false, false, Replace("b", "x"), "xanana.txt"},
      {"Banana.txt", false, false, Replace("b", "x", true), none},
      {"Banana.txt", false, false, Replace("B", "x", true), "xanana.txt"},
      {"Banana.txt", false, false, Replace("a", "x"), "Bxnana.txt"},
      {"Banana.txt", false, false, Replace("", "new_"), "new_Banana.txt"},
      {"Banana.txt", false, false, Replace(".txt", ".bak"), "Banana.bak"},
      {"Banana.txt", false, false, Replace("ana", ""), "Bna.txt"},
      {"Banana.txt", false, false, Replace("q", "x"), none},
      // Trail bytes are no letters: ホ (83 7a) holds no "z", Ｂ溝 (82 61 8d 61) no "a".
      {"ホテル.TXT", false, false, Replace("z", "x"), none},
      {"ホテル.TXT", false, false, Replace(".txt", ".bak"), "ホテル.bak"},
      {"Ｂ溝.txt", false, false, Replace("a", "x"), none},
      {"Ｂ溝.txt", false, false, Replace("溝", "池"), "Ｂ池.txt"},
      {"ソフト.txt", false, false, Replace("\\", "x"), none},
      {"ソフト.txt", false, false, Replace("\\", "x", true), none},
      {"Ｂ溝.txt", false, false, Replace("a", "x", true), none},
      {"ホテル.TXT", false, false, Replace("z", "x", true), none},
      {"予定表.xls", false, false, Replace("表", "\\"), "予定\\.xls"},
      {"ア．ｔｘｔ", false, false, Replace("ｔ", "t"), "ア．tｘｔ"},
      // Case changes.
      {"a.txt", true, false, CaseOf(CaseChange::Upper, false, true), "a.TXT"},
      {"a.txt", false, false, CaseOf(CaseChange::Upper, false, true), "a.TXT"},
      {"my.dir", true, true, CaseOf(CaseChange::Upper, false, true), none},
      {"my.dir", false, true, CaseOf(CaseChange::Upper, false, true), "my.DIR"},
      {"sub", false, true, CaseOf(CaseChange::Upper, false, true), none},
      {"my.dir", true, true, CaseOf(CaseChange::Upper, true, false), "MY.DIR"},
      {"my.dir", false, true, CaseOf(CaseChange::Upper, true, false), "MY.dir"},
      {"README", true, false, CaseOf(CaseChange::Lower, true, true), "readme"},
      {"ホテル.TXT", true, false, CaseOf(CaseChange::Lower, true, true), "ホテル.txt"},
      {"ホテル.txt", true, false, CaseOf(CaseChange::Upper, true, true), "ホテル.TXT"},
      {"アイ.TXT", true, false, CaseOf(CaseChange::Lower, true, true), "アイ.txt"},  // 83 41 83 43
      {"Ｂ溝.txt", false, false, CaseOf(CaseChange::Upper, true, true), "Ｂ溝.TXT"},
      {"漢字abc.TXT", true, false, CaseOf(CaseChange::Lower, true, false), "漢字abc.TXT"},
      {"漢字abc.TXT", true, false, CaseOf(CaseChange::Upper, true, false), "漢字ABC.TXT"},
      {"ｱｲｳ.txt", true, false, CaseOf(CaseChange::Upper, true, true), "ｱｲｳ.TXT"},
      {"ａｂｃ.txt", true, false, CaseOf(CaseChange::Upper, true, true), "ａｂｃ.TXT"},
      {"a.b.c.txt", false, false, CaseOf(CaseChange::Upper, true, false), "A.B.C.txt"},
      {".profile", true, false, CaseOf(CaseChange::Upper, true, false), ".PROFILE"},
      {".profile", false, false, CaseOf(CaseChange::Upper, false, true), ".PROFILE"},
      {".profile", true, false, CaseOf(CaseChange::Upper, false, true), none},
  };
  for (const ProposeCase& c : cases) {
    // The row walk and the selection walk split names differently, and each case picks which one
    // it models.
    const ReplaceItem item = c.row_split ? RowItem(c.name, c.folder) : SplitAtLastDot(c.name);
    EXPECT_EQ(ProposeName(item, c.options), c.proposed)
        << c.name << (c.row_split ? " (row walk)" : " (selection walk)") << " before '"
        << c.options.before << "'";
  }
}

// The whole name is kept in item.name. A full-width "．" is no split point, and a trailing dot
// leaves "." as the extension.
TEST(SplitAtLastDot, TheExtensionIsTheLastDotAndWhatFollows) {
  const struct {
    std::string name, name_part, ext_part;
  } cases[] = {
      {"a.b.c.txt", "a.b.c", ".txt"},   {"予定表.xls", "予定表", ".xls"}, {"表示", "表示", ""},
      {"ア．ｔｘｔ", "ア．ｔｘｔ", ""}, {".profile", "", ".profile"},     {"name.", "name", "."},
  };
  for (const auto& c : cases) {
    const ReplaceItem item = SplitAtLastDot(c.name);
    EXPECT_EQ(item.name, c.name);
    EXPECT_EQ(item.name_part, c.name_part) << c.name;
    EXPECT_EQ(item.ext_part, c.ext_part) << c.name;
  }
}

TEST(CaseChangeRefusal, ACaseButtonNeedsAPart) {
  // A case button with neither part checked is refused with kNoPartChecked, and an empty result
  // means accepted.
  EXPECT_EQ(CaseChangeRefusal(CaseOf(CaseChange::Upper, false, false)), kNoPartChecked);
  EXPECT_EQ(CaseChangeRefusal(CaseOf(CaseChange::Lower, false, false)), kNoPartChecked);
  EXPECT_EQ(CaseChangeRefusal(CaseOf(CaseChange::Upper, true, false)), "");
  EXPECT_EQ(CaseChangeRefusal(CaseOf(CaseChange::Lower, false, true)), "");
  // With no case button pressed nothing is refused here, even with no part checked.
  EXPECT_EQ(CaseChangeRefusal(Replace("", "")), "");  // OK is not a case button
}

// C:\work, in row order: .., my.dir/, sub/, a.txt, Banana.txt, c.txt, Ｂ溝.txt, ホテル.TXT.
class ReplaceNamesTest : public test::FilerFixture {
 protected:
  void SetUp() override {
    fs.current = "C:\\work";
    MakeFolder("C:\\work");
    AddFolder("C:\\work", "my.dir");
    AddFolder("C:\\work", "sub");
    for (const char* n : {"a.txt", "Banana.txt", "c.txt", "Ｂ溝.txt", "ホテル.TXT"}) {
      AddFile("C:\\work", n);
    }
  }
  // Runs the command on the named rows selected, with the dialog answers given.
  FilerController& Run(const Strings& selected, std::vector<ReplaceAnswer> replace,
                       std::vector<RenameAnswer> confirm) {
    // A window already made is reused, so a second Run in one test sees the renames and selection
    // of the first.
    FilerController& w = window ? *window : Make();
    SelectNames(selected);
    prompts.replace_answers = std::move(replace);
    prompts.rename_answers = std::move(confirm);
    // The requests are cleared so that Asked and the checks see only this run's dialogs.
    prompts.replace_requests.clear();
    prompts.rename_requests.clear();
    w.OnCommand(CmdReplaceNames);
    return w;
  }
  Strings SelectedNames() const {
    Strings names;
    // Names are read in the order list.Selected() returns the rows, after any re-listing the
    // command did.
    for (int r : list.Selected()) names.push_back(window->rows().ItemName(r));
    return names;
  }
  Strings Asked(bool proposed) const {
    Strings s;
    for (const RenameRequest& r : prompts.rename_requests)
      s.push_back(proposed ? r.after : r.before);
    return s;
  }
  // The "none" default tells a key never written apart from one written as "0".
  std::string Stored(const char* key) { return settings.ReadString("Etc", key, "none"); }
};

// One selected row starts a row walk at that row and goes down, and only items with a proposal get
// a rename dialog.
TEST_F(ReplaceNamesTest, OneSelectedRowWalksItAndTheRowsBelowButNotAbove) {
  Run({"Banana.txt"}, {Confirmed(Replace("a", "x"))}, {test::RenameOk("Bxnana.txt")});
  ASSERT_EQ(prompts.replace_requests.size(), 1u);
  EXPECT_EQ(prompts.replace_requests[0].before, "Banana.txt");  // the cursor row's name
  EXPECT_EQ(prompts.replace_requests[0].after, "");
  // a.txt above holds an "a" but is not walked; c.txt and ホテル.TXT hold none.
  EXPECT_EQ(Asked(false), (Strings{"Banana.txt"}));
  EXPECT_EQ(Asked(true), (Strings{"Bxnana.txt"}));
  // The rename dialog offers All here.
  EXPECT_TRUE(prompts.rename_requests[0].allow_all);
  EXPECT_EQ(fs.renames, (Strings{"C:\\work\\Banana.txt > C:\\work\\Bxnana.txt"}));
  EXPECT_EQ(SelectedNames(), (Strings{"Bxnana.txt"}));
}

TEST_F(ReplaceNamesTest, WithoutSelectionAllPrependsToEveryNameAfterOneQuestion) {
  // The cursor is on "..", so the dialog is prefilled empty. All on the first item then renames
  // the other six without asking.
  Run({}, {Confirmed(Replace("", "new_"))}, {test::RenameAll("new_my.dir")});
  EXPECT_EQ(prompts.replace_requests[0].before, "");  // row 0 is ".."
  EXPECT_EQ(Asked(false), (Strings{"my.dir"}));
  EXPECT_EQ(fs.renames.size(), 7u);
  EXPECT_EQ(Names(), (Strings{"..", "new_my.dir", "new_sub", "new_a.txt", "new_Banana.txt",
                              "new_c.txt", "new_Ｂ溝.txt", "new_ホテル.TXT"}));
  // Every renamed row is selected again after the listing.
  EXPECT_EQ(list.Selected(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ReplaceNamesTest, TheSelectionWalkChangesTheExtensionAndNextLeavesAnItemOut) {
  // A selection walk skips "..". Next leaves c.txt unrenamed and unselected.
  Run({"..", "a.txt", "c.txt"}, {Confirmed(Replace(".txt", ".bak"))}, {test::RenameOk("a.bak"), test::RenameNext()});
  EXPECT_EQ(Asked(false), (Strings{"a.txt", "c.txt"}));
  EXPECT_EQ(Asked(true), (Strings{"a.bak", "c.bak"}));
  EXPECT_EQ(fs.renames, (Strings{"C:\\work\\a.txt > C:\\work\\a.bak"}));
  EXPECT_EQ(SelectedNames(), (Strings{"a.bak"}));  // c.txt was skipped: not reselected
}

// Which rows are walked decides how names split: the row walk takes the
// rows' own Name and Ext texts (a folder has no extension), the selection
// walk splits every name at its last dot.
TEST_F(ReplaceNamesTest, CaseChangesSplitNamesAsTheirWalkDoes) {
  // Each case runs the command on a fresh window and answers Next to every dialog, so nothing is
  // renamed and every proposal is recorded. In the row walk, folders have no extension, which
  // leaves sub and my.dir out of the extension-only case.
  const struct {
    const char* what;
    Strings selected;
    ReplaceOptions options;
    Strings asked, proposed;
  } cases[] = {
      {"extension only, row walk",
       {},
       CaseOf(CaseChange::Upper, false, true),
       {"a.txt", "Banana.txt", "c.txt", "Ｂ溝.txt", "ホテル.TXT"},
       {"a.TXT", "Banana.TXT", "c.TXT", "Ｂ溝.TXT", "ホテル.TXT"}},
      {"extension only, selection walk",
       {"my.dir", "sub", "a.txt"},
       CaseOf(CaseChange::Upper, false, true),
       {"my.dir", "a.txt"},
       {"my.DIR", "a.TXT"}},
      {"name only, row walk from one row",
       {"my.dir"},
       CaseOf(CaseChange::Upper, true, false),
       {"my.dir", "sub", "a.txt", "Banana.txt", "c.txt", "Ｂ溝.txt", "ホテル.TXT"},
       {"MY.DIR", "SUB", "A.txt", "BANANA.txt", "C.txt", "Ｂ溝.txt", "ホテル.TXT"}},
      {"name only, selection walk",
       {"my.dir", "sub"},
       CaseOf(CaseChange::Upper, true, false),
       {"my.dir", "sub"},
       {"MY.dir", "SUB"}},
      {"both parts lower case",
       {"Banana.txt", "ホテル.TXT"},
       CaseOf(CaseChange::Lower, true, true),
       {"Banana.txt", "ホテル.TXT"},
       {"banana.txt", "ホテル.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a window, Run makes a new one from the SetUp listing, so no case sees another's
    // renames.
    window.reset();
    fs.renames.clear();
    std::vector<RenameAnswer> nexts(c.asked.size(), test::RenameNext());
    Run(c.selected, {Confirmed(c.options)}, nexts);
    EXPECT_EQ(Asked(false), c.asked);
    EXPECT_EQ(Asked(true), c.proposed);
    EXPECT_TRUE(fs.renames.empty());
  }
}

TEST_F(ReplaceNamesTest, CaseOnlyChangesGoAheadAndKeepTrailBytes) {
  // ホテル.TXT is still passed to the walk; its proposal equals its name.
  Run({"Ｂ溝.txt", "ホテル.TXT"}, {Confirmed(CaseOf(CaseChange::Upper, true, true))},
      {test::RenameAll("Ｂ溝.TXT")});
  EXPECT_EQ(fs.renames, (Strings{"C:\\work\\Ｂ溝.txt > C:\\work\\Ｂ溝.TXT"}));
  EXPECT_TRUE(prompts.errors.empty());
  // ホテル.TXT was already upper case: not renamed, but selected again.
  EXPECT_EQ(SelectedNames(), (Strings{"Ｂ溝.TXT", "ホテル.TXT"}));
}

// Names with "|" and "\\" as trail bytes pass the name list and the split
// whole; a folder whose name ends in such a byte has no dot to split at.
TEST_F(ReplaceNamesTest, HardNamesPassTheSelectionWalkWhole) {
  AddFolder("C:\\work", "十申");
  AddFile("C:\\work", "ポスト.txt");
  AddFile("C:\\work", "予定表.xls");
  // 十申 has no dot, so an extension-only change proposes nothing for it. ポスト.txt is asked and
  // answered All, and 予定表.xls then goes through without a dialog.
  Run({"十申", "ポスト.txt", "予定表.xls"}, {Confirmed(CaseOf(CaseChange::Upper, false, true))},
      {test::RenameAll("ポスト.TXT")});
  EXPECT_EQ(Asked(false), (Strings{"ポスト.txt"}));
  EXPECT_EQ(fs.renames, (Strings{"C:\\work\\ポスト.txt > C:\\work\\ポスト.TXT",
                                 "C:\\work\\予定表.xls > C:\\work\\予定表.XLS"}));
  EXPECT_EQ(SelectedNames(), (Strings{"ポスト.TXT", "予定表.XLS"}));
}

// After All, items pass without the dialog, but a taken name or a refused
// rename still brings it back for that item.
TEST_F(ReplaceNamesTest, AllStillStopsAtATakenNameAndARefusedRename) {
  // Banana.bak already exists, so the proposal for Banana.txt is taken. The fake refuses any
  // rename of c.txt.
  AddFile("C:\\work", "Banana.bak");
  fs.refused = {"C:\\work\\c.txt"};
  Run({"a.txt", "Banana.txt", "c.txt"}, {Confirmed(Replace(".TXT", ".bak"))},
      {test::RenameAll("a.bak"), test::RenameOk(""), test::RenameOk("Banana2.bak"), test::RenameNext()});
  EXPECT_EQ(Asked(false), (Strings{"a.txt", "Banana.txt", "Banana.txt", "c.txt"}));
  EXPECT_EQ(Asked(true), (Strings{"a.bak", "Banana.bak", "Banana.bak", "c.bak"}));
  EXPECT_EQ(prompts.errors, (Strings{"Banana.bak は既に存在しています。"}));
  EXPECT_EQ(prompts.beeps, 1);
  // fs.renames records the refused attempt on c.txt too, and the listing below shows it had no
  // effect.
  EXPECT_EQ(fs.renames, (Strings{"C:\\work\\a.txt > C:\\work\\a.bak",
                                 "C:\\work\\Banana.txt > C:\\work\\Banana2.bak",
                                 "C:\\work\\c.txt > C:\\work\\c.bak"}));
  // The list is true to the disk: c.txt kept its name.
  EXPECT_EQ(Names(), (Strings{"..", "my.dir", "sub", "a.bak", "Banana.bak", "Banana2.bak", "c.txt",
                              "Ｂ溝.txt", "ホテル.TXT"}));
  EXPECT_EQ(SelectedNames(), (Strings{"a.bak", "Banana2.bak"}));
}

TEST_F(ReplaceNamesTest, ARefusedRenameSaysSoInTheMessageArea) {
  fs.refused = {"C:\\work\\c.txt"};
  // Only c.txt holds a "c". Its rename is refused, and the empty queue then answers its second
  // dialog with Cancel.
  Run({"c.txt", "Ｂ溝.txt"}, {Confirmed(Replace("c", "d"))}, {test::RenameOk("d.txt")});
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_EQ(message.CellText(0, 0), "リネームエラー（再実行）");
  EXPECT_EQ(Asked(false), (Strings{"c.txt", "c.txt"}));  // the dialog again, then Cancel
  // Nothing was listed again: nothing changed.
  EXPECT_EQ(SelectedNames(), (Strings{"c.txt", "Ｂ溝.txt"}));
}

TEST_F(ReplaceNamesTest, CancelEndsTheWalkAndKeepsWhatWasRenamed) {
  // For sub, "sub" is typed over the proposed "xsub", so its name is unchanged and no rename
  // happens. Cancel comes at a.txt.
  Run({}, {Confirmed(Replace("", "x"))}, {test::RenameOk("xmy.dir"), test::RenameOk("sub"), test::RenameCancel()});
  EXPECT_EQ(Asked(false), (Strings{"my.dir", "sub", "a.txt"}));
  EXPECT_EQ(fs.renames, (Strings{"C:\\work\\my.dir > C:\\work\\xmy.dir"}));
  // sub, left as it was, is reselected; a.txt, where the walk was cancelled, is not.
  EXPECT_EQ(SelectedNames(), (Strings{"sub", "xmy.dir"}));
}

TEST_F(ReplaceNamesTest, CancelOnTheFirstItemLeavesTheCursorOnItAndListsNothing) {
  // Make comes first so the search count before the command can be taken.
  Make();
  const std::size_t searches = fs.searches.size();
  // The row walk from ".." reaches c.txt first, since my.dir, sub, a.txt and Banana.txt hold no
  // "c".
  Run({}, {Confirmed(Replace("c", "d"))}, {test::RenameCancel()});
  EXPECT_EQ(Asked(false), (Strings{"c.txt"}));
  // No search was made, so the folder was not listed again.
  EXPECT_EQ(fs.searches.size(), searches);
  EXPECT_EQ(SelectedNames(), (Strings{"c.txt"}));  // the cursor was moved to the item asked for
}

TEST_F(ReplaceNamesTest, OptionsAreReadAndWrittenOnlyAfterAConfirmedDialog) {
  // Stored options prefill the first dialog.
  settings.WriteInt("Etc", "Replace-Casesensitive", 1);
  settings.WriteInt("Etc", "Replace-Ext", 1);
  ReplaceOptions neither = CaseOf(CaseChange::Upper, false, false);
  neither.before = "typed";
  ReplaceOptions empty = Replace("", "", true);
  empty.name_part = true;
  // The first answer is refused for having no part checked and the second for empty before and
  // after. The third opening finds the queue empty and is cancelled.
  Run({"a.txt"}, {Confirmed(neither), Confirmed(empty)}, {});
  EXPECT_EQ(prompts.errors,
            (Strings{"名前・拡張子共にチェックがありません。", "置換前・後、共に未入力です。"}));
  ASSERT_EQ(prompts.replace_requests.size(), 3u);
  const ReplaceOptions& first = prompts.replace_requests[0];
  EXPECT_EQ(first.before, "a.txt");
  EXPECT_TRUE(first.case_sensitive);
  EXPECT_FALSE(first.name_part);
  EXPECT_TRUE(first.ext_part);
  // Each refusal opens the dialog again as the user left it.
  EXPECT_EQ(prompts.replace_requests[1].before, "typed");
  EXPECT_FALSE(prompts.replace_requests[1].case_sensitive);
  // The reopened dialog carries what the user left, but the case button is cleared.
  EXPECT_EQ(prompts.replace_requests[1].case_change, CaseChange::None);
  EXPECT_TRUE(prompts.replace_requests[2].name_part);
  // The third opening was cancelled: nothing is stored, nothing asked.
  EXPECT_EQ(Stored("Replace-Casesensitive"), "1");
  // Replace-Name was never written, so it reads as the "none" default.
  EXPECT_EQ(Stored("Replace-Name"), "none");
  EXPECT_EQ(Stored("Replace-Ext"), "1");
  EXPECT_TRUE(prompts.rename_requests.empty());

  ReplaceOptions upper = CaseOf(CaseChange::Upper, true, false);
  // A confirmed upper-case change writes all three options as 0 or 1 before the walk.
  Run({"a.txt"}, {Confirmed(upper)}, {});
  EXPECT_EQ(Stored("Replace-Casesensitive"), "0");
  EXPECT_EQ(Stored("Replace-Name"), "1");
  EXPECT_EQ(Stored("Replace-Ext"), "0");
  EXPECT_EQ(Asked(true), (Strings{"A.txt"}));  // the walk began
}

TEST_F(ReplaceNamesTest, NothingHappensInAPickList) {
  FilerController& w = Make();
  // The folder history command makes the list a pick list, and there the replace command shows no
  // dialog and stores nothing.
  w.OnCommand(CmdFolderHistory);
  list.Select({0});
  prompts.replace_answers = {Confirmed(Replace("a", "b"))};
  w.OnCommand(CmdReplaceNames);
  EXPECT_TRUE(prompts.replace_requests.empty());
  EXPECT_EQ(Stored("Replace-Name"), "none");
}

}  // namespace
}  // namespace qd
