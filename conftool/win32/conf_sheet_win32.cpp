/*
 * Runs QdConf's four-page property sheet over one shared ConfValues. Each page gets a Page that
 * holds its template id and the values. PageProc stores that Page at WM_INITDIALOG and acts by
 * page id: Fill puts the values into the controls, OnButton handles the colour, font and folder
 * buttons, and Take reads the controls back when the page is left. Colour and font choices go into
 * the values at once. The other fields are read only at PSN_KILLACTIVE, where a refused number
 * keeps the sheet on its page. RunConfSheet tells whether the sheet closed with OK.
 */
#include "conftool/win32/conf_sheet_win32.h"

#include <commctrl.h>
#include <commdlg.h>
#include <prsht.h>

#include <cstring>
#include <string>

#include "common/cp932.h"
#include "common/point_font.h"
#include "common/win32/control_text_win32.h"
#include "common/win32/folder_browser_win32.h"
#include "common/win32/message_box_win32.h"
#include "resources/conftool_ids.h"

namespace qd {

namespace {

constexpr const char* kCaption = "QdConf";

// One page of the sheet and what it shows of the values.
struct Page {
  // The template id both loads the page and picks what Fill, Take and OnButton do with it.
  int id = 0;
  // Every page points at the caller's values, so they must outlive the sheet.
  ConfValues* values = nullptr;
};

void SetCheck(HWND page, int id, bool on) { CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED); }
bool Checked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }

// A number is shown as stored, even one outside the field's range; it is checked only when taken
// back.
void SetNumber(HWND page, int id, int64_t value) {
  SetDlgItemTextA(page, id, std::to_string(value).c_str());
}

// A one-row sample list in the colours it stands for.
void SetUpSample(HWND page, int id, const char* text) {
  // One 150-pixel column with one item holding the label; ColourSample gives the item its colours.
  HWND list = GetDlgItem(page, id);
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH;
  column.cx = 150;
  ListView_InsertColumn(list, 0, &column);
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.pszText = const_cast<char*>(text);
  ListView_InsertItem(list, &item);
}

void ColourSample(HWND page, int id, Colour text, Colour back) {
  HWND list = GetDlgItem(page, id);
  // The text background and the list background both take the back colour, so the whole sample
  // shows it. The sample is repainted at once.
  ListView_SetTextColor(list, ColourForDrawing(text));
  ListView_SetTextBkColor(list, ColourForDrawing(back));
  ListView_SetBkColor(list, ColourForDrawing(back));
  InvalidateRect(list, nullptr, TRUE);
}

bool ChooseColourFor(HWND owner, Colour* colour) {
  // Static, so the custom colours the user defines stay for the life of the process, across every
  // call.
  static COLORREF custom[16] = {};
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner;
  // CC_RGBINIT opens the dialog on the current colour; a cancel leaves *colour unchanged.
  cc.rgbResult = ColourForDrawing(*colour);
  cc.lpCustColors = custom;
  cc.Flags = CC_RGBINIT;
  if (!ChooseColorA(&cc)) return false;
  *colour = cc.rgbResult;
  return true;
}

// Only the face and the size in tenths are kept of the choice.
bool ChooseFontFor(HWND owner, FontChoice* font, bool vertical_fonts) {
  LOGFONTA lf{};
  HDC screen = GetDC(nullptr);
  // The stored tenths become a pixel height at the screen's DPI, so the dialog opens on the stored
  // size.
  lf.lfHeight = PointFontHeight(font->tenths, GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  lf.lfCharSet = DEFAULT_CHARSET;
  const std::string face = FitFontFace(font->face);
  std::memcpy(lf.lfFaceName, face.data(), face.size());
  CHOOSEFONTA cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = owner;
  cf.lpLogFont = &lf;
  // Vertical fonts are offered only when the caller allows them; the display page passes false.
  cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | (vertical_fonts ? 0 : CF_NOVERTFONTS);
  if (!ChooseFontA(&cf)) return false;
  // The chosen face is cut again to 31 bytes on a character boundary. iPointSize already counts
  // tenths of a point.
  font->face = FitFontFace(lf.lfFaceName);
  font->tenths = cf.iPointSize;
  return true;
}

// A number field's text into its value; a refusal says why, puts the focus
// back on the field and keeps the page.
bool TakeNumber(HWND page, int id, const Preference& p, int64_t* value) {
  // All the number rules live in CheckNumberField; this function only reports its answer on the
  // page.
  const FieldCheck check = CheckNumberField(DialogItemText(page, id), p);
  if (check.value) {
    *value = *check.value;
    return true;
  }
  ShowErrorBox(page, check.refusal, kCaption);
  HWND field = GetDlgItem(page, id);
  SetFocus(field);
  // Selecting the whole text lets the user type over the refused number.
  SendMessageA(field, EM_SETSEL, 0, -1);
  return false;
}

void Fill(HWND page, const Page& p) {
  const ConfValues& v = *p.values;
  switch (p.id) {
    case IDD_PAGE_MAIN:
      SetCheck(page, IDC_CONF_ESC, v.esc);
      SetCheck(page, IDC_CONF_NEW_PROC, v.new_proc);
      SetCheck(page, IDC_CONF_NEW_TAB, v.new_tab);
      SetCheck(page, IDC_CONF_NEW_TAB_NO_CHK, v.new_tab_no_chk);
      SetCheck(page, IDC_CONF_DROP_COPY, v.drop_copy);
      SetNumber(page, IDC_CONF_HISTORY, v.history);
      SetNumber(page, IDC_CONF_SORT, v.sort);
      SetNumber(page, IDC_CONF_FOLDER_OPEN, v.folder_open);
      SetNumber(page, IDC_CONF_TAB_MAX, v.tab_max);
      break;
    case IDD_PAGE_DISPLAY:
      // The samples are built each time the page is created; later colour changes only recolour
      // them.
      SetUpSample(page, IDC_CONF_LIST_SAMPLE, "ファイルリスト");
      SetUpSample(page, IDC_CONF_MSG_SAMPLE, "メッセージエリア");
      ColourSample(page, IDC_CONF_LIST_SAMPLE, v.list_text, v.list_back);
      ColourSample(page, IDC_CONF_MSG_SAMPLE, v.msg_text, v.msg_back);
      // The file list's sample starts as the chosen one, so the colour buttons first change the
      // list's colours.
      SetCheck(page, IDC_CONF_LIST_CHOSEN, true);
      SetDlgItemTextA(page, IDC_CONF_FONT_LABEL, FontLabel(v.display_font).c_str());
      break;
    case IDD_PAGE_FOLDER:
      SetDlgItemTextA(page, IDC_CONF_JUMP, v.jump_folder.c_str());
      SetDlgItemTextA(page, IDC_CONF_COMMAND, v.command_folder.c_str());
      break;
    case IDD_PAGE_VIEWER:
      SetUpSample(page, IDC_CONF_VIEW_SAMPLE, "ビューア");
      ColourSample(page, IDC_CONF_VIEW_SAMPLE, v.view_text, v.view_back);
      SetDlgItemTextA(page, IDC_CONF_FONT_LABEL, FontLabel(v.viewer_font).c_str());
      SetNumber(page, IDC_CONF_TAB_CNT, v.tab_cnt);
      break;
  }
}

// The page's controls into the values; false when a number is refused.
bool Take(HWND page, const Page& p) {
  ConfValues& v = *p.values;
  switch (p.id) {
    case IDD_PAGE_MAIN:
      v.esc = Checked(page, IDC_CONF_ESC);
      v.new_proc = Checked(page, IDC_CONF_NEW_PROC);
      v.new_tab = Checked(page, IDC_CONF_NEW_TAB);
      v.new_tab_no_chk = Checked(page, IDC_CONF_NEW_TAB_NO_CHK);
      v.drop_copy = Checked(page, IDC_CONF_DROP_COPY);
      // The checkboxes are stored first. The && stops at the first refused number, so later fields
      // are not taken and only one message shows.
      return TakeNumber(page, IDC_CONF_HISTORY, pref::kHistory, &v.history) &&
             TakeNumber(page, IDC_CONF_SORT, pref::kSort, &v.sort) &&
             TakeNumber(page, IDC_CONF_FOLDER_OPEN, pref::kFolderOpen, &v.folder_open) &&
             TakeNumber(page, IDC_CONF_TAB_MAX, pref::kTabMax, &v.tab_max);
    case IDD_PAGE_FOLDER:
      v.jump_folder = DialogItemText(page, IDC_CONF_JUMP);
      v.command_folder = DialogItemText(page, IDC_CONF_COMMAND);
      return true;
    case IDD_PAGE_VIEWER:
      return TakeNumber(page, IDC_CONF_TAB_CNT, pref::kTabCnt, &v.tab_cnt);
    default:
      return true;  // the display page keeps its values as they change
  }
}

void OnButton(HWND page, const Page& p, int id) {
  ConfValues& v = *p.values;
  const bool display = p.id == IDD_PAGE_DISPLAY;
  // Read on every button, also on the viewer page, where ColourTarget ignores it.
  const bool list_chosen = Checked(page, IDC_CONF_LIST_CHOSEN);
  switch (id) {
    case IDC_CONF_TEXT_COLOUR:
    case IDC_CONF_BACK_COLOUR: {
      const bool text = id == IDC_CONF_TEXT_COLOUR;
      // A reference into the values: ChooseColourFor writes the chosen colour straight there, and
      // a cancel leaves it as it was.
      Colour& colour = ColourTarget(v, display ? ColourPage::Display : ColourPage::Viewer, text,
                                    list_chosen);
      if (!ChooseColourFor(page, &colour)) return;
      // Both display samples are recoloured, because either pair may be the one that changed.
      if (display) {
        ColourSample(page, IDC_CONF_LIST_SAMPLE, v.list_text, v.list_back);
        ColourSample(page, IDC_CONF_MSG_SAMPLE, v.msg_text, v.msg_back);
      } else {
        ColourSample(page, IDC_CONF_VIEW_SAMPLE, v.view_text, v.view_back);
      }
      return;
    }
    case IDC_CONF_FONT: {
      // The font is changed in place, and the label shows whole points, so 95 tenths reads as 9.
      FontChoice* font = display ? &v.display_font : &v.viewer_font;
      if (ChooseFontFor(page, font, !display)) {
        SetDlgItemTextA(page, IDC_CONF_FONT_LABEL, FontLabel(*font).c_str());
      }
      return;
    }
    case IDC_CONF_JUMP_BROWSE:
    case IDC_CONF_COMMAND_BROWSE: {
      const bool jump = id == IDC_CONF_JUMP_BROWSE;
      const int field = jump ? IDC_CONF_JUMP : IDC_CONF_COMMAND;
      std::string typed = DialogItemText(page, field);
      // The typed text is cut to at most 259 bytes, without splitting a double-byte character,
      // before it goes to BrowseForFolder.
      typed.resize(cp932::FittingLength(typed, 259));
      std::string chosen;
      if (BrowseForFolder(page, jump ? "ジャンプフォルダ" : "コマンドフォルダ", typed, false,
                          &chosen)) {
        // The field changes only when a folder was chosen; Take reads it when the page is left.
        SetDlgItemTextA(page, field, chosen.c_str());
      }
      return;
    }
    default:
      return;
  }
}

INT_PTR CALLBACK PageProc(HWND page, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    // For a sheet page, WM_INITDIALOG's lParam is the PROPSHEETPAGE, whose own lParam points at
    // this page's Page.
    const auto* sheet_page = reinterpret_cast<const PROPSHEETPAGEA*>(lp);
    // Kept in DWLP_USER so later messages find their Page. A message that comes before
    // WM_INITDIALOG finds null and is passed on.
    SetWindowLongPtrA(page, DWLP_USER, sheet_page->lParam);
    Fill(page, *reinterpret_cast<const Page*>(sheet_page->lParam));
    return TRUE;
  }
  const auto* p = reinterpret_cast<const Page*>(GetWindowLongPtrA(page, DWLP_USER));
  if (!p) return FALSE;
  switch (msg) {
    case WM_COMMAND:
      // Only button clicks reach OnButton; other WM_COMMAND notices, such as edit changes, are
      // ignored.
      if (HIWORD(wp) == BN_CLICKED) OnButton(page, *p, LOWORD(wp));
      return TRUE;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lp);
      // The sheet also sends this to the current page when OK is pressed, before PSN_APPLY, so
      // that page's fields are taken and checked then.
      if (header->code == PSN_KILLACTIVE) {
        // A refused number keeps the sheet on this page.
        SetWindowLongPtrA(page, DWLP_MSGRESULT, Take(page, *p) ? FALSE : TRUE);
        return TRUE;
      }
      if (header->code == PSN_APPLY) {
        // Nothing is written here: the values were already taken at PSN_KILLACTIVE and stay in the
        // caller's ConfValues.
        SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_NOERROR);
        return TRUE;
      }
      // Clicking a sample moves the radio choice to it, which decides what the colour buttons
      // change.
      if (header->code == NM_CLICK && header->idFrom == IDC_CONF_LIST_SAMPLE) {
        SetCheck(page, IDC_CONF_LIST_CHOSEN, true);
        SetCheck(page, IDC_CONF_MSG_CHOSEN, false);
      } else if (header->code == NM_CLICK && header->idFrom == IDC_CONF_MSG_SAMPLE) {
        SetCheck(page, IDC_CONF_LIST_CHOSEN, false);
        SetCheck(page, IDC_CONF_MSG_CHOSEN, true);
      }
      // FALSE leaves every other notification to the default handling.
      return FALSE;
    }
    case WM_HELP:
      return TRUE;  // F1 does nothing in the sheet
    default:
      return FALSE;
  }
}

// The sheet in the middle of the screen (its owner is a window of no size
// there).
int CALLBACK SheetCallback(HWND sheet, UINT msg, LPARAM) {
  if (msg == PSCB_INITIALIZED) {
    RECT r{};
    GetWindowRect(sheet, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    // A 400 by 300 sheet on a 1920 by 1080 screen goes to (760, 390); only its place changes, not
    // its size or Z order.
    SetWindowPos(sheet, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  return 0;
}

}  // namespace

bool RunConfSheet(HWND owner, ConfValues* values) {
  // The array lives on the stack through the modal PropertySheetA call, which keeps every Page
  // valid while the sheet runs.
  Page pages[4] = {{IDD_PAGE_MAIN, values},
                   {IDD_PAGE_DISPLAY, values},
                   {IDD_PAGE_FOLDER, values},
                   {IDD_PAGE_VIEWER, values}};
  PROPSHEETPAGEA sheet_pages[4] = {};
  for (int i = 0; i < 4; ++i) {
    PROPSHEETPAGEA& sp = sheet_pages[i];
    sp.dwSize = sizeof sp;
    sp.hInstance = GetModuleHandleA(nullptr);
    sp.pszTemplate = MAKEINTRESOURCEA(pages[i].id);
    sp.pfnDlgProc = PageProc;
    sp.lParam = reinterpret_cast<LPARAM>(&pages[i]);
  }
  PROPSHEETHEADERA header{};
  header.dwSize = sizeof header;
  // No Apply button and no help button, so the values leave the sheet only through OK. The
  // callback centres the sheet, and the icon comes from IDI_QDCONF.
  header.dwFlags =
      PSH_PROPSHEETPAGE | PSH_USEHICON | PSH_NOAPPLYNOW | PSH_NOCONTEXTHELP | PSH_USECALLBACK;
  header.pfnCallback = SheetCallback;
  header.hwndParent = owner;
  header.hInstance = GetModuleHandleA(nullptr);
  header.hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_QDCONF));
  header.pszCaption = " Qd：設定";
  header.nPages = 4;
  header.ppsp = sheet_pages;
  // Cancel gives 0 and an error gives -1, so only a sheet closed with OK returns true.
  return PropertySheetA(&header) > 0;
}

}  // namespace qd
