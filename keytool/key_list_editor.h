// QdKey's window as behaviour: the rows of the set being edited, the row
// selected, and what 追加, 変更, 削除 and 更新 do with them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "keytool/key_list.h"
#include "settings/settings_file.h"

namespace qd {

// The window as the list sees it: the rows shown with one selected (and
// scrolled into view), the edit dialog, a question, an error, and whether
// Shift is held.
class KeyListView {
 public:
  virtual ~KeyListView() = default;
  virtual void ShowRows(const std::vector<KeyRow>& rows, int selected) = 0;
  // The edit dialog opened on `row`; the binding on OK, nothing on Cancel.
  // `rows` lets it say when the key chosen is bound already.
  virtual std::optional<KeyRow> EditRow(const KeyRow& row, bool key_editable,
                                        const std::vector<KeyRow>& rows) = 0;
  virtual bool Confirm(std::string_view question) = 0;
  virtual void ShowError(std::string_view text) = 0;
  virtual bool ShiftDown() = 0;
};

inline constexpr std::string_view kAlreadyBound = "そのキーは既に設定されています。変更しますか？";
inline constexpr std::string_view kDeleteQuestion = "削除します。";
inline constexpr std::string_view kWriteFailed = "キー設定を Qd.ini に書き込めませんでした。";

class KeyListEditor {
 public:
  KeyListEditor(SettingsFile& settings, KeySet set, KeyListView& view)
      : settings_(settings), set_(set), view_(view) {}

  // The set as stored, the first row selected.
  void Load();
  const std::vector<KeyRow>& rows() const { return rows_; }
  int selected() const { return selected_; }
  // The row the user selected in the window.
  void Select(int row) { selected_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1; }

  // A new binding from the selected row's values; a key bound already is
  // replaced only when the user says so, else the dialog comes again with
  // what was entered. The row put in is the one selected.
  void Add();
  // The selected binding edited, its key and modifiers fixed.
  void Change();
  // The selected row, after a question unless Shift is held; the row then
  // at its index, or the last, is selected.
  void Delete();
  // The set written; false, said to the user, when it could not be: the
  // rows stay the only copy.
  bool Write();

 private:
  void Put(KeyRow row);
  void Show() { view_.ShowRows(rows_, selected_); }

  SettingsFile& settings_;
  KeySet set_;
  KeyListView& view_;
  std::vector<KeyRow> rows_;
  int selected_ = -1;
};

}  // namespace qd
