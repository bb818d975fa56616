/*
 * Fills the key edit dialog from a row, keeps its option controls and its "bound already" note in
 * step with the user's choices, and reads the controls back into a row. Edited is the one path
 * from the controls to a row: ShowBound, Browse and OnOk all start from it. OnOk runs CheckRow on
 * that row and keeps it in row_ only when it passes, showing the refusal text otherwise. The
 * caller reads row() after Show returns true.
 */
#include "keytool/win32/key_edit_dialog_win32.h"

#include <commdlg.h>

#include <cstring>
#include <string>

#include "common/win32/control_text_win32.h"
#include "common/win32/folder_browser_win32.h"
#include "common/win32/message_box_win32.h"
#include "resources/keytool_ids.h"
#include "settings/command_table.h"

namespace qd {

namespace {

std::string ListText(HWND list, int index, bool combo) {
  // A negative length, the list's error value, gives an empty text; otherwise the buffer has room
  // for the terminator the control writes, which resize then drops.
  const LRESULT n = SendMessageA(list, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0);
  if (n < 0) return {};
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  SendMessageA(list, combo ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(n));
  return text;
}

}  // namespace

bool KeyEditDialog::Show(HWND owner) { return Run(owner, IDD_KEY_EDIT) == IDOK; }

bool KeyEditDialog::OnInit() {
  HWND w = hwnd();
  HWND keys = GetDlgItem(w, IDC_EDIT_KEY);
  HWND commands = GetDlgItem(w, IDC_EDIT_COMMANDS);
  HWND macros = GetDlgItem(w, IDC_EDIT_MACROS);
  // The down-arrow key opens the lists as the mouse does.
  SendMessageA(keys, CB_SETEXTENDEDUI, TRUE, 0);
  SendMessageA(macros, CB_SETEXTENDEDUI, TRUE, 0);
  // Every name in the key table is listed, so that CB_SELECTSTRING below can find the row's key
  // name.
  for (const KeyName* k = KeyNameTableBegin(); k != KeyNameTableEnd(); ++k) {
    SendMessageA(keys, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::string(k->name).c_str()));
  }
  int selected = -1;
  int index = 0;
  for (const CommandRow& row : CommandTableOf(set_)) {
    SendMessageA(commands, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::string(row.name).c_str()));
    // Every table row goes in, group headers included; the first row whose name matches the row's
    // command is selected, and -1 when none matches leaves the list with no selection.
    if (selected < 0 && row.name == row_.command_name) selected = index;
    ++index;
  }
  SendMessageA(commands, LB_SETCURSEL, selected, 0);
  for (std::string_view entry : MacroEntries(set_)) {
    SendMessageA(macros, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::string(entry).c_str()));
  }
  SendMessageA(macros, CB_SETCURSEL, 0, 0);
  if (set_ == KeySet::Viewer) {
    SetDlgItemTextA(w, IDC_EDIT_NOTE, "ビューアでは、英数字キーのみの指定も可です。");
  } else {
    SetDlgItemTextA(w, IDC_EDIT_NOTE,
                    "英数字キーの場合は、   Shift・Ctrl・Altが全て未選択だとエラーになります。");
    // Only the viewer set has the close option, so the check box is disabled for any other set.
    EnableWindow(GetDlgItem(w, IDC_EDIT_CLOSE), FALSE);
  }
  if (!row_.key_name.empty()) {
    SendMessageA(keys, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(row_.key_name.c_str()));
  }
  // For Change, the key and modifiers are fixed, so their controls are disabled.
  if (!key_editable_) {
    for (int id : {IDC_EDIT_KEY, IDC_EDIT_SHIFT, IDC_EDIT_CTRL, IDC_EDIT_ALT}) {
      EnableWindow(GetDlgItem(w, id), FALSE);
    }
  }
  SetDlgItemTextA(w, IDC_EDIT_OPTION, row_.option.c_str());
  SetDlgItemTextA(w, IDC_EDIT_OPTION2, row_.option2.c_str());
  CheckDlgButton(w, IDC_EDIT_SHIFT, row_.shift ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(w, IDC_EDIT_CTRL, row_.ctrl ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(w, IDC_EDIT_ALT, row_.alt ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(w, IDC_EDIT_CLOSE, row_.close ? BST_CHECKED : BST_UNCHECKED);
  // Both of these read the controls just filled, so they come last.
  SetOptionControls();
  ShowBound();
  return true;
}

KeyRow KeyEditDialog::Edited() const {
  HWND w = hwnd();
  KeyRow row = row_;
  HWND keys = GetDlgItem(w, IDC_EDIT_KEY);
  const int key = static_cast<int>(SendMessageA(keys, CB_GETCURSEL, 0, 0));
  // With no key chosen, the name the dialog opened with is kept.
  row.key_name = key >= 0 ? ListText(keys, key, true) : row_.key_name;
  row.shift = IsDlgButtonChecked(w, IDC_EDIT_SHIFT) == BST_CHECKED;
  row.ctrl = IsDlgButtonChecked(w, IDC_EDIT_CTRL) == BST_CHECKED;
  row.alt = IsDlgButtonChecked(w, IDC_EDIT_ALT) == BST_CHECKED;
  row.close = IsDlgButtonChecked(w, IDC_EDIT_CLOSE) == BST_CHECKED;
  HWND commands = GetDlgItem(w, IDC_EDIT_COMMANDS);
  const int command = static_cast<int>(SendMessageA(commands, LB_GETCURSEL, 0, 0));
  row.command_name = command >= 0 ? ListText(commands, command, false) : "";
  row.option = DialogItemText(w, IDC_EDIT_OPTION);
  row.option2 = DialogItemText(w, IDC_EDIT_OPTION2);
  return row;
}

void KeyEditDialog::SetOptionControls() {
  HWND w = hwnd();
  HWND commands = GetDlgItem(w, IDC_EDIT_COMMANDS);
  const int selected = static_cast<int>(SendMessageA(commands, LB_GETCURSEL, 0, 0));
  // No selection, or a selected group header, gives kind 0, since OptionKindOf finds no command
  // for it; kind 1, for example, enables the option and the browse button but not option 2 or the
  // macro list.
  const int kind =
      selected >= 0 ? OptionKindOf(set_, ListText(commands, selected, false)) : 0;
  const bool any = selected >= 0;
  EnableWindow(GetDlgItem(w, IDC_EDIT_OPTION), any && kind != 0);
  EnableWindow(GetDlgItem(w, IDC_EDIT_BROWSE), any && kind != 0);
  EnableWindow(GetDlgItem(w, IDC_EDIT_OPTION2), any && kind == 2);
  EnableWindow(GetDlgItem(w, IDC_EDIT_MACROS), any && kind == 2);
}

// Said before OK: what the key chosen is bound to already.
void KeyEditDialog::ShowBound() {
  // The note is shown only when the key can be edited; in Add the dialog opens on the selected
  // row's values, so it starts by naming that row's own binding.
  const std::string bound = key_editable_ ? BoundTo(others_, Edited()) : std::string();
  SetDlgItemTextA(hwnd(), IDC_EDIT_BOUND, bound.c_str());
}

bool KeyEditDialog::OnCommand(int id, int notification) {
  HWND w = hwnd();
  switch (id) {
    case IDC_EDIT_KEY:
      if (notification == CBN_SELCHANGE) ShowBound();
      return true;
    case IDC_EDIT_SHIFT:
    case IDC_EDIT_CTRL:
    case IDC_EDIT_ALT:
      if (notification == BN_CLICKED) ShowBound();
      return true;
    case IDC_EDIT_COMMANDS:
      if (notification == LBN_SELCHANGE) SetOptionControls();
      return true;
    case IDC_EDIT_MACROS:
      // The macro is appended at the end of option 2's text, not at the caret.
      if (notification == CBN_SELENDOK) {
        HWND macros = GetDlgItem(w, IDC_EDIT_MACROS);
        const int at = static_cast<int>(SendMessageA(macros, CB_GETCURSEL, 0, 0));
        if (at >= 0) {
          const std::string option2 =
              AppendMacro(DialogItemText(w, IDC_EDIT_OPTION2), ListText(macros, at, true));
          SetDlgItemTextA(w, IDC_EDIT_OPTION2, option2.c_str());
        }
      }
      return true;
    case IDC_EDIT_BROWSE:
      if (notification == BN_CLICKED) Browse();
      return true;
    default:
      return false;
  }
}

// A program for the launch commands, a folder for the folder commands.
void KeyEditDialog::Browse() {
  HWND w = hwnd();
  const KeyRow row = Edited();
  const OptionBrowse kind = BrowseKindOf(set_, row.command_name);
  if (kind == OptionBrowse::Program) {
    std::string file(32768, '\0');
    // The buffer is zero-filled and at most size-1 bytes are copied, so the old option always
    // gives a terminated starting name, even when it is longer.
    std::memcpy(file.data(), row.option.data(), std::min(row.option.size(), file.size() - 1));
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = w;
    ofn.lpstrFilter =
        "実行ファイル (*.exe)\0*.exe\0ショートカットファイル (*.lnk)\0*.lnk\0すべてのファイル (*.*)\0*.*\0";
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    // OFN_NOCHANGEDIR leaves the process's current directory as it was.
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (GetOpenFileNameA(&ofn)) SetDlgItemTextA(w, IDC_EDIT_OPTION, file.c_str());
    return;
  }
  if (kind == OptionBrowse::Folder) {
    std::string chosen;
    if (BrowseForFolder(w, "移動フォルダ", row.option, false, &chosen)) {
      SetDlgItemTextA(w, IDC_EDIT_OPTION, chosen.c_str());
    }
  }
}

bool KeyEditDialog::OnOk() {
  KeyRow row = Edited();
  // CheckRow may clear options the command does not take, so row_ gets the trimmed row.
  const EditRefusal refusal = CheckRow(set_, row);
  if (refusal != EditRefusal::None) {
    ShowErrorBox(hwnd(), RefusalText(refusal), "QdKey");
    return false;
  }
  row_ = std::move(row);
  return true;
}

}  // namespace qd
