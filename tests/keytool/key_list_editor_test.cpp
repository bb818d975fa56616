// What QdKey's buttons do with the rows, on a fake window: the question
// before a key is bound twice, the dialog again after No, the row put in
// selected, deleting with and without Shift, and a write that fails.
#include "keytool/key_list_editor.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "settings/ini_settings_file.h"
#include "tests/fakes/failing_settings.h"
#include "tests/fakes/temp_dir.h"

namespace qd {
namespace {

using Strings = std::vector<std::string>;

// The window: each dialog answers from `edits` in turn (then Cancel), each
// question from `answers` (then OK).
class FakeKeyListView : public KeyListView {
 public:
  void ShowRows(const std::vector<KeyRow>& r, int s) override {
    rows = r;
    selected = s;
  }
  std::optional<KeyRow> EditRow(const KeyRow& row, bool key_editable,
                                const std::vector<KeyRow>&) override {
    opened.push_back(row);
    editable.push_back(key_editable);
    if (edits.empty()) return std::nullopt;
    KeyRow next = edits.front();
    edits.pop_front();
    return next;
  }
  bool Confirm(std::string_view question) override {
    questions.emplace_back(question);
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowError(std::string_view text) override { errors.emplace_back(text); }
  bool ShiftDown() override { return shift; }

  std::vector<KeyRow> rows;
  int selected = -2;
  std::deque<KeyRow> edits;
  std::deque<bool> answers;
  std::vector<KeyRow> opened;
  std::vector<bool> editable;
  Strings questions, errors;
  bool shift = false;
};

KeyRow Key(const std::string& name, bool ctrl, bool alt, const std::string& command) {
  KeyRow row;
  row.key_name = name;
  row.ctrl = ctrl;
  row.alt = alt;
  row.command_name = command;
  return row;
}

class KeyListEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TempDir::Write(settings.path(),
                         "[KeySet]\r\nKeySet0=2070\r\nKeySet1=2065\r\nKeySet2=2090\r\n"
                         "[Key]\r\n2070=32825\r\n2065=32776\r\n2090=32774\r\n");
    editor.Load();
  }
  Strings Names() const {
    Strings names;
    for (const KeyRow& row : view.rows) names.push_back(row.key_name + ":" + row.command_name);
    return names;
  }

  test::TempDir dir;
  IniSettingsFile settings{dir.File("Qd.ini")};
  FakeKeyListView view;
  KeyListEditor editor{settings, KeySet::Filer, view};
};

// Ctrl+F again: the row is selected and the user asked; No opens the
// dialog again with what was entered, OK replaces the row.
TEST_F(KeyListEditorTest, AddingABoundKeyAsksAndNoReopensTheDialog) {
  EXPECT_EQ(Names(), (Strings{"A:全て選択", "F:ファイル検索", "Z:コピー"}));
  EXPECT_EQ(view.selected, 0);
  editor.Select(2);
  const KeyRow ctrl_f = Key("F", true, false, "貼り付け");
  view.edits = {ctrl_f, ctrl_f};
  view.answers = {false, true};
  editor.Add();
  EXPECT_EQ(view.questions, (Strings{std::string(kAlreadyBound), std::string(kAlreadyBound)}));
  ASSERT_EQ(view.opened.size(), 2u);
  EXPECT_EQ(view.opened[0].key_name, "Z");  // the selected row's values first
  EXPECT_EQ(view.opened[1].command_name, "貼り付け");  // then what was entered
  EXPECT_EQ(view.editable, (std::vector<bool>{true, true}));
  EXPECT_EQ(Names(), (Strings{"A:全て選択", "F:貼り付け", "Z:コピー"}));
  EXPECT_EQ(view.selected, 1);
}

// Alt+F beside Ctrl+F is another key: it goes in without a question, and
// it is the row selected, not the Ctrl+F before it.
TEST_F(KeyListEditorTest, AnotherModifierAddsWithoutAskingAndSelectsTheNewRow) {
  view.edits = {Key("F", false, true, "コピー")};
  editor.Add();
  EXPECT_TRUE(view.questions.empty());
  EXPECT_EQ(Names(), (Strings{"A:全て選択", "F:ファイル検索", "F:コピー", "Z:コピー"}));
  EXPECT_EQ(view.selected, 2);
  EXPECT_TRUE(view.rows[2].alt);
  // A change keeps the key: the dialog opens with it fixed.
  view.edits = {Key("F", false, true, "切り取り")};
  editor.Change();
  EXPECT_EQ(view.editable.back(), false);
  EXPECT_EQ(Names(), (Strings{"A:全て選択", "F:ファイル検索", "F:切り取り", "Z:コピー"}));
  EXPECT_EQ(view.selected, 2);
  // Cancel changes nothing.
  editor.Change();
  EXPECT_EQ(view.rows.size(), 4u);
}

TEST_F(KeyListEditorTest, DeleteAsksUnlessShiftIsHeldAndSelectsTheNextRow) {
  editor.Select(0);
  view.answers = {false};
  editor.Delete();
  EXPECT_EQ(view.rows.size(), 3u);
  view.shift = true;
  editor.Delete();
  EXPECT_EQ(view.questions, (Strings{std::string(kDeleteQuestion)}));
  EXPECT_EQ(Names(), (Strings{"F:ファイル検索", "Z:コピー"}));
  EXPECT_EQ(view.selected, 0);
  editor.Select(1);
  editor.Delete();  // the last row: the new last is selected
  EXPECT_EQ(view.selected, 0);
  editor.Delete();
  EXPECT_EQ(view.selected, -1);
  editor.Delete();  // none selected: nothing
  editor.Change();
  EXPECT_TRUE(view.opened.empty());
}

// A write that fails is said; the rows stay.
TEST_F(KeyListEditorTest, AWriteThatFailsIsSaidAndTheRowsStay) {
  test::FailingSettings failing(settings);
  KeyListEditor on_failing(failing, KeySet::Filer, view);
  on_failing.Load();
  failing.FailAfter(1);
  EXPECT_FALSE(on_failing.Write());
  EXPECT_EQ(view.errors, (Strings{std::string(kWriteFailed)}));
  EXPECT_EQ(on_failing.rows().size(), 3u);
  EXPECT_TRUE(editor.Write());
}

}  // namespace
}  // namespace qd
