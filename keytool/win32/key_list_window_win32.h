// QdKey's window: the bindings of one key set in a list, with 変更, 追加,
// 削除 and 更新; OK writes the set, both OK and Cancel keep the window's
// place and columns.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/win32/modal_dialog_win32.h"
#include "keytool/key_list.h"
#include "keytool/key_list_editor.h"
#include "resources/keytool_ids.h"
#include "settings/settings_file.h"

namespace qd {

class KeyListWindow : public ModalDialog, private KeyListView {
 public:
  KeyListWindow(SettingsFile& settings, KeySet set, std::string program_folder)
      : settings_(settings),
        set_(set),
        program_folder_(std::move(program_folder)),
        editor_(settings, set, *this) {}

 protected:
  bool OnInit() override;
  bool OnCommand(int id, int notification) override;
  bool OnOk() override;
  bool OnCancel() override;
  INT_PTR OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  HWND List() const { return GetDlgItem(hwnd(), IDC_KEY_LIST); }
  // The user's selection handed to the list before a button acts on it.
  void TakeSelection();
  void SaveWindowState();
  void Layout();

  // The list's view of the window.
  void ShowRows(const std::vector<KeyRow>& rows, int selected) override;
  std::optional<KeyRow> EditRow(const KeyRow& row, bool key_editable,
                                const std::vector<KeyRow>& rows) override;
  bool Confirm(std::string_view question) override;
  void ShowError(std::string_view text) override;
  bool ShiftDown() override;

  SettingsFile& settings_;
  KeySet set_;
  std::string program_folder_;
  KeyListEditor editor_;
};

}  // namespace qd
