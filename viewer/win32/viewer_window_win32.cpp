/*
 * Runs the viewer as a dialog made modal by hand. Run creates the dialog, and its WM_INITDIALOG
 * handler builds the session on the rich edit pane and loads the first piece of the file. Run then
 * pumps messages until the session ends or the window goes, reading more pieces whenever no
 * message is waiting. Keys reach the session through PreTranslate before the dialog handles them.
 * On leaving, Run saves the window state, enables the owner again and turns the session's end and
 * result into the outcome.
 */
#include "viewer/win32/viewer_window_win32.h"

#include <optional>

#include "common/win32/handles_win32.h"
#include "resources/command_ids.h"
#include "viewer/viewer_session.h"
#include "viewer/viewer_settings.h"
#include "viewer/viewer_text.h"
#include "viewer/win32/rich_edit_pane_win32.h"

namespace qd {

namespace {

constexpr UINT_PTR kTitleTimer = 1;

// One opening of the viewer: the dialog, its text control as the session's
// pane, and the file it loads.
class ViewerDialog final : public ViewerFramePort {
 public:
  ViewerDialog(SettingsFile& settings, ShellPort& shell, FileSystemPort& fs,
               const PromptsFor& prompts_for, std::string path)
      : settings_(settings),
        shell_(shell),
        fs_(fs),
        prompts_for_(prompts_for),
        path_(std::move(path)),
        prefs_(ReadViewerSettings(settings)) {}
  ViewerDialog(const ViewerDialog&) = delete;
  ViewerDialog& operator=(const ViewerDialog&) = delete;
  // This also destroys a dialog that was created but never shown, as happens when the file fails
  // to open.
  ~ViewerDialog() override {
    if (hwnd_) DestroyWindow(hwnd_);
  }

  ViewerOutcome Run(HWND owner);

  void SetTitle(std::string_view title) override {
    SetWindowTextA(hwnd_, std::string(title).c_str());
  }
  void ToggleMaximised() override { ShowWindow(hwnd_, IsZoomed(hwnd_) ? SW_RESTORE : SW_MAXIMIZE); }

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  INT_PTR OnMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnInit();
  void FitText();
  bool OpenFile();
  // Hands the next piece of the file to the control.
  void LoadPiece();
  bool Loading() const { return static_cast<bool>(file_); }
  bool PreTranslate(const MSG& msg);
  void SaveState();

  SettingsFile& settings_;
  ShellPort& shell_;
  FileSystemPort& fs_;
  const PromptsFor& prompts_for_;
  std::string path_;
  ViewerSettings prefs_;
  HWND hwnd_ = nullptr;
  RichEditPane text_;
  UniqueResource<HBRUSH, GdiTraits<HBRUSH>> back_brush_;
  std::unique_ptr<PromptPort> prompts_;
  std::unique_ptr<ViewerSession> session_;
  bool failed_ = false;

  UniqueFile file_;
  std::optional<PieceLoad> load_;
  std::string raw_;
};

INT_PTR CALLBACK ViewerDialog::DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    auto* self = reinterpret_cast<ViewerDialog*>(lp);
    // The object rides in the creation parameter and is kept in DWLP_USER; messages that arrive
    // before WM_INITDIALOG find no object and are left to the default handling.
    SetWindowLongPtrA(hwnd, DWLP_USER, lp);
    self->hwnd_ = hwnd;
    self->OnInit();
    return FALSE;  // the text control has been given the focus
  }
  auto* self = reinterpret_cast<ViewerDialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
  if (!self) return FALSE;
  if (msg == WM_NCDESTROY) {
    // Clearing hwnd_ here also ends Run's loop, which checks it.
    SetWindowLongPtrA(hwnd, DWLP_USER, 0);
    self->hwnd_ = nullptr;
    return FALSE;
  }
  return self->OnMessage(msg, wp, lp);
}

INT_PTR ViewerDialog::OnMessage(UINT msg, WPARAM wp, LPARAM) {
  switch (msg) {
    case WM_SIZE:
      FitText();
      return FALSE;
    case WM_TIMER:
      if (wp == kTitleTimer && session_) session_->OnTick();
      return TRUE;
    case WM_COMMAND:
      // Cancel only marks the session; Run's loop sees the mark and ends the window.
      if (LOWORD(wp) == IDCANCEL && session_) session_->Cancel();
      return TRUE;
    case WM_CTLCOLORDLG:
      return reinterpret_cast<INT_PTR>(back_brush_.get());
    case WM_HELP:
      return TRUE;  // no help for the viewer
    case WM_CONTEXTMENU:
      return TRUE;  // no menu on the text
    default:
      return FALSE;
  }
}

void ViewerDialog::OnInit() {
  text_.Attach(GetDlgItem(hwnd_, IDC_VIEWER_TEXT));
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_QD));
  SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  prompts_ = prompts_for_(hwnd_);
  // The session's ports include this frame and the prompts made for this window, so the session
  // can only be built once hwnd_ is set.
  session_ = std::make_unique<ViewerSession>(
      ViewerSessionPorts{settings_, *prompts_, shell_, fs_, text_, *this}, path_, prefs_);

  // A rectangle that lies on no monitor would hide the window.
  RECT r{prefs_.rect.left, prefs_.rect.top, prefs_.rect.right, prefs_.rect.bottom};
  if (!MonitorFromRect(&r, MONITOR_DEFAULTTONULL)) {
    r = {kDefaultViewerRect.left, kDefaultViewerRect.top, kDefaultViewerRect.right,
         kDefaultViewerRect.bottom};
  }
  MoveWindow(hwnd_, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
  back_brush_.reset(CreateSolidBrush(ColourForDrawing(prefs_.back)));
  text_.SetLook({prefs_.font_name, prefs_.font_size, prefs_.text, prefs_.back, prefs_.tab_count},
                prefs_.vertical);
  FitText();
  // On failure, failed_ makes Run return a cancelled outcome without showing the window.
  if (!OpenFile()) {
    failed_ = true;
    prompts_->ShowError("ファイルオープンエラー！？\n" + path_);
    return;
  }
  // At most the first 16 KB go in before the window shows, and the caret is then put at the start.
  LoadPiece();
  text_.Select({0, 0});
  SetFocus(text_.hwnd());
  // The title is written at once, and after that on each 100 ms tick whenever what it shows has
  // changed.
  SetTimer(hwnd_, kTitleTimer, 100, nullptr);
  session_->OnTick();
}

// The control takes the whole client area, whatever the frame's size.
void ViewerDialog::FitText() {
  if (!text_.hwnd()) return;
  RECT client{};
  GetClientRect(hwnd_, &client);
  MoveWindow(text_.hwnd(), 0, 0, client.right, client.bottom, TRUE);
}

bool ViewerDialog::OpenFile() {
  // Other programs may read, write or delete the file while it is shown; the handle stays open
  // only while pieces remain to load.
  file_.reset(CreateFileA(path_.c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file_) return false;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file_.get(), &size)) return false;
  load_.emplace(static_cast<uint64_t>(size.QuadPart));
  // Each byte makes at most one character, so the load limit also bounds the text in characters.
  text_.SetLimit(static_cast<long long>(load_->limit()) + 1);
  return true;
}

void ViewerDialog::LoadPiece() {
  raw_.resize(load_->NextRead());
  DWORD got = 0;
  // A failed read counts as zero bytes, which Take treats as the file ending there; a request for
  // 0 bytes skips the read and still lets Take finish.
  if (!raw_.empty() && !ReadFile(file_.get(), raw_.data(), static_cast<DWORD>(raw_.size()), &got, nullptr)) {
    got = 0;
  }
  raw_.resize(got);
  text_.Append(load_->Take(raw_));
  // Closing the handle ends Loading(), so Run stops reading between messages.
  if (load_->done()) file_.reset();
  session_->SetLoadNote(load_->Note());
}

// Keys go to the session before the window; typed characters go nowhere,
// so that the text never changes and nothing beeps.
bool ViewerDialog::PreTranslate(const MSG& msg) {
  // Messages for other windows, such as an open prompt, pass through untouched.
  if (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)) return false;
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // A negative value from GetKeyState means the key is down.
      return session_->OnKey(static_cast<int>(msg.wParam), GetKeyState(VK_SHIFT) < 0,
                             GetKeyState(VK_CONTROL) < 0,
                             GetKeyState(VK_MENU) < 0) == ViewerKeyRoute::Consumed;
    case WM_CHAR:
      return true;
    default:
      return false;
  }
}

// Between two pieces of the file the window handles whatever waits, so it
// answers keys while a big file loads.
ViewerOutcome ViewerDialog::Run(HWND owner) {
  if (!CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_VIEWER), owner,
                          DialogProc, reinterpret_cast<LPARAM>(this)) ||
      failed_) {
    return {};
  }
  // Modal over the filer: the owner takes no input until the viewer ends.
  const bool owner_enabled = owner && IsWindowEnabled(owner);
  if (owner_enabled) EnableWindow(owner, FALSE);
  ShowWindow(hwnd_, prefs_.zoomed ? SW_SHOWMAXIMIZED : SW_SHOW);
  bool quit = false;
  MSG msg{};
  while (session_->end() == ViewerEnd::Open && hwnd_) {
    // A piece is read only when no message is waiting, so input waits for at most one piece.
    if (Loading() && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      LoadPiece();
      continue;
    }
    // On WM_QUIT or an error the viewer ends, and the quit is posted again after cleanup so that
    // the outer loop sees it.
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
      quit = true;
      break;
    }
    if (PreTranslate(msg) || IsDialogMessageA(hwnd_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  SaveState();
  // The owner comes back before the viewer goes, so that it is activated.
  if (owner_enabled) EnableWindow(owner, TRUE);
  // OK only when the session closed with a result; a cancel, or a window destroyed some other way,
  // gives ok false.
  const ViewerOutcome outcome{session_->end() == ViewerEnd::Ok, session_->result()};
  if (hwnd_) DestroyWindow(hwnd_);
  if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
  return outcome;
}

void ViewerDialog::SaveState() {
  if (!hwnd_) return;
  KillTimer(hwnd_, kTitleTimer);
  RECT r{};
  GetWindowRect(hwnd_, &r);
  const WindowShow show = IsIconic(hwnd_)   ? WindowShow::Minimised
                          : IsZoomed(hwnd_) ? WindowShow::Maximised
                                            : WindowShow::Normal;
  WriteViewerState(settings_, session_->vertical(), show, {r.left, r.top, r.right, r.bottom});
}

}  // namespace

ViewerOutcome Win32ViewerWindow::Show(const std::string& path) {
  // Each opening makes a new dialog, which reads the settings afresh.
  ViewerDialog dialog(settings_, shell_, fs_, prompts_for_, path);
  return dialog.Run(owner_);
}

}  // namespace qd
