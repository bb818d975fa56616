/*
 * Carries out the QdKey list's commands on an in-memory copy of the rows, each ending in Show so
 * the view redraws with the current selection. Rows go back into the list only through Put, which
 * inserts them in name order and selects the new row. Nothing reaches Qd.ini until Write.
 */
#include "keytool/key_list_editor.h"

namespace qd {

void KeyListEditor::Load() {
  rows_ = LoadKeyRows(settings_, set_);
  selected_ = rows_.empty() ? -1 : 0;
  Show();
}

void KeyListEditor::Put(KeyRow row) {
  row.stored_code = 0;  // its key has a name: the code follows from it
  selected_ = InsertRow(rows_, std::move(row));
  Show();
}

void KeyListEditor::Add() {
  KeyRow row = selected_ >= 0 ? rows_[selected_] : KeyRow{};
  for (;;) {
    std::optional<KeyRow> edited = view_.EditRow(row, true, rows_);
    if (!edited) return;
    row = std::move(*edited);
    const int same = FindSameKey(rows_, row);
    if (same >= 0) {
      selected_ = same;
      Show();
      // Declining loops back to the dialog with what was entered, and the clashing row is left
      // shown as selected.
      if (!view_.Confirm(kAlreadyBound)) continue;
      rows_.erase(rows_.begin() + same);
    }
    Put(std::move(row));
    return;
  }
}

void KeyListEditor::Change() {
  if (selected_ < 0) return;
  std::optional<KeyRow> edited = view_.EditRow(rows_[selected_], false, rows_);
  if (!edited) return;
  // Taking the row out and putting it back keeps the list in name order and selects the row again.
  rows_.erase(rows_.begin() + selected_);
  Put(std::move(*edited));
}

void KeyListEditor::Delete() {
  if (selected_ < 0) return;
  if (!view_.ShiftDown() && !view_.Confirm(kDeleteQuestion)) return;
  rows_.erase(rows_.begin() + selected_);
  selected_ = RowAfterDelete(selected_, static_cast<int>(rows_.size()));
  Show();
}

bool KeyListEditor::Write() {
  if (SaveKeyRows(settings_, set_, rows_)) return true;
  view_.ShowError(kWriteFailed);
  return false;
}

}  // namespace qd
