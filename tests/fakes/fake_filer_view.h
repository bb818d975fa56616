// A filer view for the file operations' loops tested alone: what they show
// goes to `on_message`; the rest answers as an empty listing would.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "filer/ports/filer_view.h"

namespace qd::test {

// Every query answers either from the public fields below or with a fixed value, so a test sets
// `prefs`, `folder` and `mask` before the code under test reads them.
class FakeFilerView final : public FilerView {
 public:
  ViewMode view_mode() const override { return ViewMode::Normal; }
  ListKind list_kind() const override { return ListKind::None; }
  const Preferences& preferences() const override { return prefs; }
  std::string CurrentFolder() const override { return folder; }
  RowPath PathOfRow(int) const override { return {}; }
  int CursorRow() const override { return -1; }
  std::string SelectedNames() const override { return {}; }
  std::string SelectedNamesWithTotals() override { return {}; }
  std::string SelectedPaths() const override { return {}; }
  void PruneVanishedRows() override {}
  // Reports success for any name, whatever the flag.
  bool FindItem(std::string_view, bool) override { return true; }
  void MoveCursor(int, int) override {}
  void RestoreCursor(std::string_view, int) override {}
  // The flag is ignored; with `on_message` unset, the text is dropped.
  void ShowMessage(std::string_view text, bool) override {
    if (on_message) on_message(text);
  }
  void SetSearchLineField(SearchField, std::string_view) override {}
  void FillList() override {}
  void Refresh() override {}
  const DisplayMask& display_mask() const override { return mask; }
  // Stored, so a later display_mask() returns the mask just set.
  void SetDisplayMask(const DisplayMask& m) override { mask = m; }
  bool EnterListMode(ListKind) override { return false; }
  void SortList(int, SortMode) override {}
  bool RemoveFromPickList(bool) override { return false; }
  std::string KeyOption(KeyOptionSlot) override { return {}; }
  // Starting a temporary move always succeeds, as does ChangeFolderListingAll for any folder.
  bool StartTemporaryMove() override { return true; }
  void EndTemporaryMove(bool) override {}
  void SetSendFlag(bool) override {}
  bool ChangeFolderListingAll(const std::string&) override { return true; }
  void OpenSelection() override {}
  bool RunKeyCode(int) override { return false; }
  void ReloadPreferences() override {}

  // Returned by reference from preferences(), so edits a test makes later are seen by the code
  // under test.
  Preferences prefs;
  std::string folder;
  DisplayMask mask;
  // Called once for each ShowMessage with its text; may be left empty.
  std::function<void(std::string_view)> on_message;
};

}  // namespace qd::test
