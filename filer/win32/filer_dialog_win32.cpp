/*
 * Runs the filer's main window as a modeless dialog with a message loop of its own. Create builds
 * it from a resource template, and WM_INITDIALOG attaches each pane's adapter to its control and
 * constructs the FilerController on them. Run then pumps messages until Close sets the closed
 * flag. Each message for the window or a child passes PreTranslate, which offers keys to the filer
 * first; the rest go through IsDialogMessage and DialogProc, which finds the object through
 * DWLP_USER. The FramePort methods let the controller move panes and set the title, fonts, menu
 * bar and window placement.
 */
#include "filer/win32/filer_dialog_win32.h"

#include <commctrl.h>
#include <shellapi.h>

#include "common/win32/font_win32.h"
#include "common/win32/modal_dialog_win32.h"
#include "resources/command_ids.h"
#include "filer/win32/menu_bar_win32.h"
#include "settings/command_table.h"

namespace qd {

// Both strings are only kept to be handed to the controller when the dialog initialises.
FilerDialog::FilerDialog(SettingsFile& settings, std::string program_folder,
                         std::string pending_path)
    : settings_(settings),
      program_folder_(std::move(program_folder)),
      pending_path_(std::move(pending_path)) {
  // One icon handle serves as the big and the small window icon and is the one drawn while
  // minimised.
  icon_ = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_QD));
}

// The window goes first: its panes' adapters and the filer may still be
// called while it is destroyed.
FilerDialog::~FilerDialog() { hwnd_.reset(); }

bool FilerDialog::Create() {
  // The common controls must be registered before the template's list views and tab control are
  // created.
  INITCOMMONCONTROLSEX icc{};
  icc.dwSize = sizeof icc;
  icc.dwICC = ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES;
  InitCommonControlsEx(&icc);
  // The object's pointer travels as the init parameter; WM_INITDIALOG stores it and sets hwnd_
  // before CreateDialogParamA returns, so a true result means hwnd() is usable.
  HWND hwnd = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_FILER), nullptr,
                                 DialogProc, reinterpret_cast<LPARAM>(this));
  return hwnd != nullptr;
}

void FilerDialog::Run() {
  // A window made earlier by Create is reused; otherwise Run makes it here.
  if (!hwnd_ && !Create()) return;
  ShowWindow(hwnd(), SW_SHOW);
  UpdateWindow(hwnd());
  MSG msg;
  while (!closed_ && GetMessageA(&msg, nullptr, 0, 0) > 0) Dispatch(msg);
  hwnd_.reset();
}

void FilerDialog::Dispatch(MSG& msg) {
  // Keys the filer consumes never reach IsDialogMessage, so dialog navigation acts only on keys
  // the filer declines.
  if (PreTranslate(msg)) return;
  if (hwnd() && IsDialogMessageA(hwnd(), &msg)) return;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

// Every key of the window and its panes reaches the filer before the pane.
bool FilerDialog::PreTranslate(const MSG& msg) {
  // Messages for other top-level windows, such as a message box or the viewer, pass untouched, and
  // nothing is intercepted before the controller exists.
  if (!filer_ || !hwnd() || (msg.hwnd != hwnd() && !IsChild(hwnd(), msg.hwnd))) return false;
  switch (msg.message) {
    case WM_KEYDOWN:
      return filer_->OnKey(KeyMessage::KeyDown, static_cast<int>(msg.wParam));
    case WM_SYSKEYDOWN:
      return filer_->OnKey(KeyMessage::SysKeyDown, static_cast<int>(msg.wParam));
    case WM_CHAR:
      // Only the low byte is passed, matching the single-byte characters the filer takes.
      return filer_->OnKey(KeyMessage::Char, static_cast<int>(msg.wParam & 0xFF));
    case WM_IME_CHAR:
      // A whole double-byte character, lead byte above: the filer takes it
      // as the two character messages it would otherwise become.
      if (msg.wParam > 0xFF) {
        // The lead byte's result is ignored; the trail byte's decides whether the message is
        // consumed. For 0x82A0 the filer gets 0x82, then 0xA0.
        filer_->OnKey(KeyMessage::Char, static_cast<int>((msg.wParam >> 8) & 0xFF));
      }
      return filer_->OnKey(KeyMessage::Char, static_cast<int>(msg.wParam & 0xFF));
    default:
      return false;
  }
}

INT_PTR CALLBACK FilerDialog::DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    auto* self = reinterpret_cast<FilerDialog*>(lp);
    SetWindowLongPtrA(hwnd, DWLP_USER, lp);
    // The handle is stored before OnInitDialog so that hwnd() is valid throughout it.
    self->hwnd_.reset(hwnd);
    self->OnInitDialog();
    return TRUE;
  }
  auto* self = reinterpret_cast<FilerDialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
  if (!self) return FALSE;
  // Messages before WM_INITDIALOG find no pointer and return FALSE. At WM_NCDESTROY the window is
  // already gone: release keeps hwnd_ from destroying it again, and clearing DWLP_USER stops later
  // messages reaching the object.
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, DWLP_USER, 0);
    self->hwnd_.release();
    return FALSE;
  }
  return self->OnMessage(msg, wp, lp);
}

void FilerDialog::OnInitDialog() {
  HWND w = hwnd();
  char about[256];
  // The menu toggle and the about entry are both added only when the about text loads.
  if (LoadStringA(GetModuleHandleA(nullptr), IDS_ABOUTBOX, about, sizeof about) > 0) {
    HMENU sys = GetSystemMenu(w, FALSE);
    AppendMenuA(sys, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(sys, MF_STRING, CmdToggleMenu, "メニュー表示切替(&O)");
    AppendMenuA(sys, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(sys, MF_STRING, IDM_ABOUTBOX, about);
  }
  // The same command table builds the bar again when ShowMenuBar shows it.
  SetMenu(w, BuildMenuBar(FilerCommandTable()));
  SendMessageA(w, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageA(w, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));

  // Every adapter is attached before the controller is built, since FilerPorts refers to them and
  // Initialise may use them at once.
  tab_strip_.Attach(GetDlgItem(w, IDC_TAB_STRIP));
  prompts_.SetOwner(w);
  shell_.SetOwner(w);
  viewer_.SetOwner(w);
  file_list_.Attach(GetDlgItem(w, IDC_FILE_LIST));
  shell_menu_.SetWindows(w, file_list_.hwnd());  // the keyboard's menu opens at the list
  history_.Attach(GetDlgItem(w, IDC_HISTORY_STORE));
  message_area_.Attach(GetDlgItem(w, IDC_MESSAGE_AREA));
  search_line_.Attach(GetDlgItem(w, IDC_SEARCH_LINE));
  // Files dropped on these panes arrive at the window itself.
  DragAcceptFiles(message_area_.hwnd(), FALSE);
  DragAcceptFiles(search_line_.hwnd(), FALSE);
  DragAcceptFiles(tab_strip_.hwnd(), FALSE);

  // filer_ is declared after all the members it is given, so it is destroyed before any of them.
  filer_ = std::make_unique<FilerController>(
      FilerPorts{settings_, *this, prompts_, file_list_, message_area_, search_line_, history_, fs_,
                 keys_, tab_strip_, shell_, &walk_progress_, &viewer_, &shell_menu_},
      program_folder_, pending_path_);
  // The list view reads its rows straight from the controller's storage, so the pointer holds as
  // long as filer_ does.
  file_list_.SetRows(&filer_->rows());
  filer_->Initialise();
  RECT client;
  GetClientRect(w, &client);
  // The first layout takes the present client size, since a WM_SIZE arriving before filer_ existed
  // was skipped.
  filer_->OnSize(client.right, client.bottom);
}

INT_PTR FilerDialog::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // A shell menu being shown fills and draws its submenus itself.
  if (shell_menu_.HandleMenuMessage(msg, wp, lp)) {
    // A dialog procedure's real result goes in DWLP_MSGRESULT; TRUE only says the message was
    // handled.
    SetWindowLongPtrA(hwnd(), DWLP_MSGRESULT, 1);
    return TRUE;
  }
  switch (msg) {
    case WM_SIZE:
      // Minimising leaves the layout as it was; restoring sends another WM_SIZE that lays the
      // panes out again.
      if (wp != SIZE_MINIMIZED && filer_) filer_->OnSize(LOWORD(lp), HIWORD(lp));
      return FALSE;
    case WM_HELP:
      return TRUE;  // help comes only through the help command
    case WM_COMMAND:
      // Menu items, accelerators, posted commands, and OK/Cancel; other
      // control notifications are not commands.
      if (filer_ && (lp == 0 || LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
        // Enter and Escape reach here as IDOK and IDCANCEL through IsDialogMessage and go to the
        // filer like any other command.
        return filer_->OnCommand(LOWORD(wp)) ? TRUE : FALSE;
      }
      return FALSE;
    case WM_CLOSE:
      // TRUE stops the dialog manager's own handling, so the window ends only when the controller
      // calls Close.
      if (filer_) filer_->Cancel();
      return TRUE;
    case WM_SYSCOMMAND:
      // FALSE for the rest lets the default procedure move, size or close the window.
      return OnSysCommand(wp) ? TRUE : FALSE;
    case WM_PAINT:
      if (IsIconic(hwnd())) {
        PaintMinimised();
        return TRUE;
      }
      return FALSE;
    case WM_QUERYDRAGICON:
      return reinterpret_cast<INT_PTR>(icon_);
    case WM_CTLCOLORDLG:
      // With a null brush the dialog paints no background behind its panes.
      return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(wp));
      return TRUE;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lp);
      if (!filer_) return FALSE;
      // Tab notifications still return FALSE, so the tab control's default handling goes on.
      if (header->idFrom == IDC_TAB_STRIP) {
        if (header->code == TCN_SELCHANGE) filer_->OnTabSelectionChange();
        if (header->code == NM_CLICK) filer_->OnTabClick();
        return FALSE;
      }
      if ((header->idFrom == IDC_MESSAGE_AREA || header->idFrom == IDC_SEARCH_LINE) &&
          header->code == NM_RCLICK) {
        filer_->commands().ShowFolderMenu(true);
        SetWindowLongPtrA(hwnd(), DWLP_MSGRESULT, 0);
        return TRUE;
      }
      // Only the file list is left; its handler's value becomes the notification's result.
      if (header->idFrom != IDC_FILE_LIST) return FALSE;
      SetWindowLongPtrA(hwnd(), DWLP_MSGRESULT, OnFileListNotify(header));
      return TRUE;
    }
    default:
      return FALSE;
  }
}

bool FilerDialog::OnSysCommand(WPARAM id) {
  // The low four bits of a system command id are the system's, hence the mask before comparing.
  if ((id & 0xFFF0) == IDM_ABOUTBOX) {
    ModalDialog().Run(hwnd(), IDD_ABOUTBOX);  // OK and Cancel close it
    return true;
  }
  // Compared whole: masked with 0xFFF0 it would read as another command.
  if (id == CmdToggleMenu) {
    filer_->OnCommand(CmdToggleMenu);
    return true;
  }
  return false;
}

LRESULT FilerDialog::OnFileListNotify(NMHDR* header) {
  switch (header->code) {
    case LVN_GETDISPINFOA:
      // The list is virtual: each cell's text is asked for as it is drawn.
      file_list_.OnGetDisplayInfo(*reinterpret_cast<NMLVDISPINFOA*>(header));
      return 0;
    // Both the ANSI and the wide search forms are answered the same way.
    case LVN_ODFINDITEMA:
    case LVN_ODFINDITEMW:
      return file_list_.OnFindItem();
    case LVN_COLUMNCLICK:
      filer_->OnHeaderClick(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
      return 0;
    case NM_DBLCLK:
      filer_->OpenItem();
      return 0;
    case NM_CUSTOMDRAW:
      // The returned value tells the list which later drawing stages to notify.
      return file_list_.OnCustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(header));
    case NM_CLICK:
      file_list_.OnClick();
      return 0;
    case LVN_BEGINDRAG:
    case LVN_BEGINRDRAG:
      // The list notes the drag's start before the commands carry the items out.
      file_list_.OnBeginDrag();
      filer_->commands().DragOut();
      return 0;
    case NM_RCLICK:
      filer_->commands().ShowItemMenu(true);
      return 0;
    default:
      return 0;
  }
}

void FilerDialog::OnDropFiles(HDROP drop) {
  const std::vector<std::string> paths = ReadDroppedPaths(drop);
  DragFinish(drop);  // the paths are read: the drop's memory is not needed
  SetForegroundWindow(hwnd());
  if (filer_) filer_->file_ops().Drop(paths);
}

void FilerDialog::PaintMinimised() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd(), &ps);
  // The erase message lets the default procedure paint the icon's background first.
  SendMessageA(hwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  RECT client;
  GetClientRect(hwnd(), &client);
  const int cx = GetSystemMetrics(SM_CXICON);
  const int cy = GetSystemMetrics(SM_CYICON);
  // The icon is centred, rounding up: a client 37 wide with a 32-wide icon gives (37 - 32 + 1) / 2
  // = 3.
  DrawIcon(dc, (client.right - cx + 1) / 2, (client.bottom - cy + 1) / 2, icon_);
  EndPaint(hwnd(), &ps);
}

HWND FilerDialog::PaneWindow(Pane pane) const {
  switch (pane) {
    case Pane::TabStrip:
      return tab_strip_.hwnd();
    case Pane::FileList:
      return file_list_.hwnd();
    case Pane::SearchLine:
      return search_line_.hwnd();
    case Pane::MessageArea:
      return message_area_.hwnd();
  }
  // A value outside the enumeration gives no window.
  return nullptr;
}

void FilerDialog::MovePane(Pane pane, const PaneRect& r) {
  MoveWindow(PaneWindow(pane), r.x, r.y, r.width, r.height, TRUE);
}

void FilerDialog::SetTitle(std::string_view title) {
  SetWindowTextA(hwnd(), std::string(title).c_str());
}

WindowState FilerDialog::GetWindowState() {
  WindowState state;
  RECT r{};
  // The rectangle is the window's present one in any state; the two flags let the caller tell
  // minimised and maximised apart.
  GetWindowRect(hwnd(), &r);
  state.left = r.left;
  state.top = r.top;
  state.right = r.right;
  state.bottom = r.bottom;
  state.minimised = IsIconic(hwnd()) != FALSE;
  state.maximised = IsZoomed(hwnd()) != FALSE;
  return state;
}

void FilerDialog::SetWindowRect(const ScreenRect& r) {
  // The right and bottom edges become a width and height: left 100 and right 740 give 640.
  MoveWindow(hwnd(), r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

namespace {

struct WorkAreaSearch {
  // The window rectangle being tested, and whether any work area overlaps it.
  RECT rect;
  bool meets;
};

// The work area, not the whole monitor: a window under the task bar alone
// cannot be reached.
BOOL CALLBACK MeetsWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  auto* s = reinterpret_cast<WorkAreaSearch*>(data);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  RECT overlap;
  // IntersectRect is nonzero only for a non-empty overlap; the first one found stops the
  // enumeration.
  if (GetMonitorInfoA(monitor, &info) && IntersectRect(&overlap, &info.rcWork, &s->rect)) {
    s->meets = true;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

WorkAreas FilerDialog::WorkAreasFor(const ScreenRect& r) {
  // The flag tells whether any work area meets the rectangle, while the area returned is always
  // the nearest monitor's, so a window out of reach can be moved onto it.
  WorkAreaSearch search{{r.left, r.top, r.right, r.bottom}, false};
  EnumDisplayMonitors(nullptr, nullptr, MeetsWorkArea, reinterpret_cast<LPARAM>(&search));
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoA(MonitorFromRect(&search.rect, MONITOR_DEFAULTTONEAREST), &info);
  const RECT& w = info.rcWork;
  return {search.meets, {w.left, w.top, w.right, w.bottom}};
}

void FilerDialog::SetPaneFont(std::string_view face, int tenths) {
  UniqueFont font = CreatePointFont(face, tenths);
  for (Pane pane : {Pane::FileList, Pane::MessageArea, Pane::SearchLine, Pane::TabStrip}) {
    // Every pane gets the same font handle and is redrawn with it at once.
    SendMessageA(PaneWindow(pane), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  }
  font_ = std::move(font);  // the previous font goes only after no pane uses it
}

void FilerDialog::ShowMenuBar(bool shown) {
  if (shown) {
    detached_menu_.reset();
    // Showing builds a fresh bar from the command table; the detached one is freed rather than
    // reattached.
    SetMenu(hwnd(), BuildMenuBar(FilerCommandTable()));
  } else {
    HMENU menu = GetMenu(hwnd());
    SetMenu(hwnd(), nullptr);
    // SetMenu leaves the removed menu alive, so it is held here and freed when the bar is shown
    // again or the dialog ends.
    detached_menu_.reset(menu);
  }
  // The frame shows a change of menu bar only once it is redrawn.
  DrawMenuBar(hwnd());
}

void FilerDialog::Close() {
  // The window is not destroyed here: Run resets hwnd_ once its loop sees the flag.
  closed_ = true;
  PostMessageA(hwnd(), WM_NULL, 0, 0);  // wake the loop so that it sees the flag
}

}  // namespace qd
