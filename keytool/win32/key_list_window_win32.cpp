/*
 * Runs QdKey's main window and implements the view calls its KeyListEditor works through
 * (ShowRows, EditRow, Confirm, ShowError, ShiftDown): the editor decides, while the window draws
 * the rows, opens the edit dialog and asks questions. The selection lives in the list view, so
 * TakeSelection copies it into the editor before each button click and double-click. On start the
 * window takes its title, columns and place from Qd.ini, lays itself out, then loads the rows. OK
 * writes the rows and, only when that works, keeps the window's place and column widths; Cancel
 * keeps those without writing the rows.
 */
#include "keytool/win32/key_list_window_win32.h"

#include <commctrl.h>
#include <shellapi.h>

#include "common/path.h"
#include "common/win32/control_text_win32.h"
#include "common/win32/message_box_win32.h"
#include "keytool/key_list_layout.h"
#include "keytool/win32/key_edit_dialog_win32.h"
#include "resources/keytool_ids.h"

namespace qd {

namespace {

constexpr const char* kCaption = "QdKey";

// The smallest window that still shows its six buttons.
constexpr int kMinWidth = 570, kMinHeight = 160;

constexpr int kButtons[] = {IDC_KEY_CHANGE, IDC_KEY_ADD, IDC_KEY_DELETE, IDC_KEY_APPLY, IDOK,
                            IDCANCEL};
constexpr int kButtonLefts[] = {20, 105, 190, 285, 380, 465};

}  // namespace

bool KeyListWindow::OnInit() {
  HWND w = hwnd();
  SetWindowTextA(w, KeyListTitle(set_).c_str());
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_QDKEY));
  SendMessageA(w, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageA(w, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));

  HWND list = List();
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  const SettingsSection saved = settings_.ReadSection(kKeyListSection);
  const auto columns = KeyListColumns(set_, saved);
  for (int i = 0; i < kKeyListColumns; ++i) {
    const std::string header(columns[i].header);
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = LVCFMT_LEFT;
    column.cx = columns[i].width;
    column.pszText = const_cast<char*>(header.c_str());
    ListView_InsertColumn(list, i, &column);
  }
  const ScreenRect place = KeyListRect(saved);
  RECT r{place.left, place.top, place.right, place.bottom};
  // A place off every monitor would hide the window.
  if (!MonitorFromRect(&r, MONITOR_DEFAULTTONULL)) {
    r = {kDefaultKeyListRect.left, kDefaultKeyListRect.top, kDefaultKeyListRect.right,
         kDefaultKeyListRect.bottom};
  }
  MoveWindow(w, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
  Layout();
  // Load calls ShowRows, so the list must have its columns by this point.
  editor_.Load();
  return true;
}

void KeyListWindow::Layout() {
  RECT client{};
  GetClientRect(hwnd(), &client);
  const int w = client.right, h = client.bottom;
  // The list takes all but the bottom 40 pixels, where the buttons sit 30 pixels from the bottom
  // and are 22 high; for example, a client 300 high gives a list 260 high with buttons at y 270.
  MoveWindow(List(), 0, 0, w, h - 40 > 0 ? h - 40 : 0, TRUE);
  for (int i = 0; i < 6; ++i) {
    MoveWindow(GetDlgItem(hwnd(), kButtons[i]), kButtonLefts[i], h - 30, 84, 22, TRUE);
  }
}

void KeyListWindow::ShowRows(const std::vector<KeyRow>& rows, int selected) {
  HWND list = List();
  // Redraw is off while the list is refilled, so it is painted once.
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(list);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const auto cells = KeyRowCells(rows[i]);
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = i;
    item.pszText = const_cast<char*>(cells[0].c_str());
    ListView_InsertItem(list, &item);
    for (int c = 1; c < kKeyListColumns; ++c) ListView_SetItemText(list, i, c, const_cast<char*>(cells[c].c_str()));
  }
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  if (selected >= 0 && selected < static_cast<int>(rows.size())) {
    ListView_SetItemState(list, selected, LVIS_SELECTED | LVIS_FOCUSED,
                          LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list, selected, FALSE);
  }
  UpdateWindow(list);
}

void KeyListWindow::TakeSelection() {
  // This reads the first selected item, or -1 when none is selected; Select also turns any
  // out-of-range index into -1.
  editor_.Select(ListView_GetNextItem(List(), -1, LVNI_SELECTED));
}

std::optional<KeyRow> KeyListWindow::EditRow(const KeyRow& row, bool key_editable,
                                             const std::vector<KeyRow>& rows) {
  KeyEditDialog dialog(set_, row, key_editable, rows);
  if (!dialog.Show(hwnd())) return std::nullopt;
  return dialog.row();
}

bool KeyListWindow::Confirm(std::string_view question) {
  return AskOkCancelBox(hwnd(), question, kCaption);
}

void KeyListWindow::ShowError(std::string_view text) { ShowErrorBox(hwnd(), text, kCaption); }

bool KeyListWindow::ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

void KeyListWindow::SaveWindowState() {
  HWND w = hwnd();
  // A minimized or maximized window's rect is not its normal place, so nothing is saved then.
  if (IsIconic(w) || IsZoomed(w)) return;
  RECT r{};
  GetWindowRect(w, &r);
  std::array<int, kKeyListColumns> widths{};
  for (int i = 0; i < kKeyListColumns; ++i) widths[i] = ListView_GetColumnWidth(List(), i);
  settings_.WriteSection(kKeyListSection, KeyListState({r.left, r.top, r.right, r.bottom}, widths));
}

bool KeyListWindow::OnCommand(int id, int notification) {
  // Only button clicks are handled, and TakeSelection runs before every one of them.
  if (notification != BN_CLICKED) return false;
  TakeSelection();
  switch (id) {
    case IDC_KEY_CHANGE:
      editor_.Change();
      return true;
    case IDC_KEY_ADD:
      editor_.Add();
      return true;
    case IDC_KEY_DELETE:
      editor_.Delete();
      return true;
    case IDC_KEY_APPLY:
      editor_.Write();
      return true;
    default:
      return false;
  }
}

bool KeyListWindow::OnOk() {
  // The place and widths are saved only after the rows have been written.
  if (!editor_.Write()) return false;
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
      if (header->idFrom == IDC_KEY_LIST && header->code == NM_DBLCLK) {
        TakeSelection();
        editor_.Change();
      }
      return FALSE;
    }
    case WM_HELP: {
      // path::HelpFile chooses the help file, and it is handed a test of whether a path exists.
      const std::string help = path::HelpFile(program_folder_, [](const std::string& p) {
        return GetFileAttributesA(p.c_str()) != INVALID_FILE_ATTRIBUTES;
      });
      ShellExecuteA(hwnd(), "open", help.c_str(), nullptr, nullptr, SW_SHOW);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace qd
