#include "keytool/win32/key_list_window_win32.h"

#include <commctrl.h>
#include <shellapi.h>

#include "common/win32/control_text_win32.h"
#include "common/win32/message_box_win32.h"
#include "keytool/win32/key_edit_dialog_win32.h"
#include "resources/keytool_ids.h"

namespace qd {

namespace {

constexpr std::string_view kSection = "QdKey";
constexpr const char* kCaption = "QdKey";

struct ColumnSpec {
  const char* header;
  const char* key;  // its width's name in section QdKey
  int width;
};
constexpr ColumnSpec kColumns[] = {{"キー", "Key", 70},          {"S", "Shift", 20},
                                   {"C", "Ctrl", 20},           {"A", "Alt", 20},
                                   {"機能", "Func", 200},        {"オプション", "Option", 300},
                                   {"オプション２", "Option2", 200}, {"－", "Close", 24}};
constexpr RECT kDefaultRect{226, 253, 798, 516};
// The smallest window that still shows its six buttons.
constexpr int kMinWidth = 570, kMinHeight = 160;

constexpr int kButtons[] = {IDC_KEY_CHANGE, IDC_KEY_ADD, IDC_KEY_DELETE, IDC_KEY_APPLY, IDOK,
                            IDCANCEL};
constexpr int kButtonLefts[] = {20, 105, 190, 285, 380, 465};

}  // namespace

std::string KeyListWindow::TitleOf(KeySet set) {
  return set == KeySet::Viewer ? " Ｑｄ：キー設定（ビューア）" : " Ｑｄ：キー設定";
}

bool KeyListWindow::OnInit() {
  HWND w = hwnd();
  SetWindowTextA(w, TitleOf(set_).c_str());
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_QDKEY));
  SendMessageA(w, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageA(w, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));

  HWND list = List();
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  const SettingsSection saved = settings_.ReadSection(kSection);
  for (int i = 0; i < 8; ++i) {
    const ColumnSpec& c = kColumns[i];
    const char* header = i == 7 && set_ == KeySet::Viewer ? "閉" : c.header;
    int width = SectionInt(saved, c.key, c.width);
    if (width <= 0) width = c.width;  // a column of no width could not be found again
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = const_cast<char*>(header);
    ListView_InsertColumn(list, i, &column);
  }
  RECT r{SectionInt(saved, "left", kDefaultRect.left), SectionInt(saved, "top", kDefaultRect.top),
         SectionInt(saved, "right", kDefaultRect.right),
         SectionInt(saved, "bottom", kDefaultRect.bottom)};
  // A rectangle turned inside out, or off every monitor, would hide the window.
  if (r.right <= r.left || r.bottom <= r.top || !MonitorFromRect(&r, MONITOR_DEFAULTTONULL)) {
    r = kDefaultRect;
  }
  MoveWindow(w, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
  Layout();
  rows_ = LoadKeyRows(settings_, set_);
  ShowRows(rows_.empty() ? -1 : 0);
  return true;
}

void KeyListWindow::Layout() {
  RECT client{};
  GetClientRect(hwnd(), &client);
  const int w = client.right, h = client.bottom;
  MoveWindow(List(), 0, 0, w, h - 40 > 0 ? h - 40 : 0, TRUE);
  for (int i = 0; i < 6; ++i) {
    MoveWindow(GetDlgItem(hwnd(), kButtons[i]), kButtonLefts[i], h - 30, 84, 22, TRUE);
  }
}

void KeyListWindow::ShowRows(int selected) {
  HWND list = List();
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(list);
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    const KeyRow& row = rows_[i];
    const std::string cells[] = {row.key_name,     row.shift ? "S" : "", row.ctrl ? "C" : "",
                                 row.alt ? "A" : "", row.command_name,   row.option,
                                 row.option2,      row.close ? "1" : ""};
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = i;
    item.pszText = const_cast<char*>(cells[0].c_str());
    ListView_InsertItem(list, &item);
    for (int c = 1; c < 8; ++c) ListView_SetItemText(list, i, c, const_cast<char*>(cells[c].c_str()));
  }
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  if (selected >= 0 && selected < static_cast<int>(rows_.size())) {
    ListView_SetItemState(list, selected, LVIS_SELECTED | LVIS_FOCUSED,
                          LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list, selected, FALSE);
  }
}

int KeyListWindow::SelectedRow() const {
  return ListView_GetNextItem(List(), -1, LVNI_SELECTED);
}

void KeyListWindow::Add() {
  const int selected = SelectedRow();
  KeyRow row = selected >= 0 ? rows_[selected] : KeyRow{};
  for (;;) {
    KeyEditDialog dialog(set_, row, true, rows_);
    if (!dialog.Show(hwnd())) return;
    row = dialog.row();
    const int same = FindSameKey(rows_, row);
    if (same >= 0) {
      ShowRows(same);
      if (!AskOkCancelBox(hwnd(), "そのキーは既に設定されています。変更しますか？", kCaption)) {
        continue;  // the dialog again, with what was entered
      }
      rows_.erase(rows_.begin() + same);
    }
    row.stored_code = 0;
    ShowRows(InsertRow(rows_, row));
    return;
  }
}

void KeyListWindow::Change() {
  const int selected = SelectedRow();
  if (selected < 0) return;
  KeyEditDialog dialog(set_, rows_[selected], false, rows_);
  if (!dialog.Show(hwnd())) return;
  rows_.erase(rows_.begin() + selected);
  ShowRows(InsertRow(rows_, dialog.row()));
}

void KeyListWindow::Delete() {
  const int selected = SelectedRow();
  if (selected < 0) return;
  if (GetKeyState(VK_SHIFT) >= 0 && !AskOkCancelBox(hwnd(), "削除します。", kCaption)) return;
  rows_.erase(rows_.begin() + selected);
  ShowRows(RowAfterDelete(selected, static_cast<int>(rows_.size())));
}

// The rows are the only copy of the set: a write that fails says so and
// the window stays with them.
bool KeyListWindow::Write() {
  if (SaveKeyRows(settings_, set_, rows_)) return true;
  ShowErrorBox(hwnd(), "キー設定を Qd.ini に書き込めませんでした。", kCaption);
  return false;
}

void KeyListWindow::SaveWindowState() {
  HWND w = hwnd();
  if (IsIconic(w) || IsZoomed(w)) return;
  RECT r{};
  GetWindowRect(w, &r);
  SettingsSection state = {{"left", std::to_string(r.left)},
                           {"top", std::to_string(r.top)},
                           {"right", std::to_string(r.right)},
                           {"bottom", std::to_string(r.bottom)}};
  for (int i = 0; i < 8; ++i) {
    state.push_back({kColumns[i].key, std::to_string(ListView_GetColumnWidth(List(), i))});
  }
  settings_.WriteSection(kSection, state);
}

bool KeyListWindow::OnCommand(int id, int notification) {
  if (notification != BN_CLICKED) return false;
  switch (id) {
    case IDC_KEY_CHANGE:
      Change();
      return true;
    case IDC_KEY_ADD:
      Add();
      return true;
    case IDC_KEY_DELETE:
      Delete();
      return true;
    case IDC_KEY_APPLY:
      Write();
      return true;
    default:
      return false;
  }
}

bool KeyListWindow::OnOk() {
  if (!Write()) return false;
  SaveWindowState();
  return true;
}

bool KeyListWindow::OnCancel() {
  SaveWindowState();
  return true;
}

INT_PTR KeyListWindow::OnMessage(UINT msg, WPARAM, LPARAM lp) {
  switch (msg) {
    case WM_SIZE:
      Layout();
      return TRUE;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lp);
      info->ptMinTrackSize = {kMinWidth, kMinHeight};
      return TRUE;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lp);
      if (header->idFrom == IDC_LIST && header->code == NM_DBLCLK) Change();
      return FALSE;
    }
    case WM_HELP: {
      const std::string chm = program_folder_ + "\\Qd.chm";
      const std::string html = program_folder_ + "\\help\\index.html";
      const bool has_chm = GetFileAttributesA(chm.c_str()) != INVALID_FILE_ATTRIBUTES;
      ShellExecuteA(hwnd(), "open", (has_chm ? chm : html).c_str(), nullptr, nullptr, SW_SHOW);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace qd
