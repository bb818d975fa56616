#include "viewer/win32/viewer_window_win32.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/cp932.h"
#include "common/win32/handles_win32.h"
#include "resources/command_ids.h"
#include "viewer/text_pane_port.h"
#include "viewer/viewer_session.h"
#include "viewer/viewer_settings.h"
#include "viewer/viewer_text.h"

namespace qd {

namespace {

constexpr UINT_PTR kTitleTimer = 1;

struct StreamSource {
  std::string_view text;
  std::size_t at = 0;
};

// The control asks for the text in pieces of the size it likes.
DWORD CALLBACK ReadStream(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
  auto* source = reinterpret_cast<StreamSource*>(cookie);
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(wanted),
                                              source->text.size() - source->at);
  std::memcpy(buffer, source->text.data() + source->at, n);
  source->at += n;
  *given = static_cast<LONG>(n);
  return 0;
}

// One opening of the viewer: the dialog, its text control as the session's
// pane, and the file it loads.
class ViewerDialog final : public TextPanePort, public ViewerFramePort {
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
  ~ViewerDialog() override {
    if (hwnd_) DestroyWindow(hwnd_);
  }

  ViewerOutcome Run(HWND owner);

  // The text pane.
  TextRange Selection() override {
    CHARRANGE r{};
    SendMessageA(text_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&r));
    return {r.cpMin, r.cpMax};
  }
  void Select(TextRange range) override {
    CHARRANGE r{range.start, range.end};
    SendMessageA(text_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&r));
  }
  std::string SelectedText(std::size_t max_bytes) override;
  std::optional<TextRange> Find(TextRange within, std::string_view text, bool match_case) override;
  int LineOf(long position) override {
    return static_cast<int>(SendMessageA(text_, EM_EXLINEFROMCHAR, 0, position));
  }
  int LineCount() override { return static_cast<int>(SendMessageA(text_, EM_GETLINECOUNT, 0, 0)); }
  int FirstVisibleLine() override {
    return static_cast<int>(SendMessageA(text_, EM_GETFIRSTVISIBLELINE, 0, 0));
  }
  int TextAreaHeight() override {
    RECT r{};
    SendMessageA(text_, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
    return r.bottom - r.top;
  }
  void ScrollLines(int lines) override { SendMessageA(text_, EM_LINESCROLL, 0, lines); }
  void Copy() override { SendMessageA(text_, WM_COPY, 0, 0); }
  void SetVertical(bool vertical) override {
    SendMessageA(text_, EM_SETOPTIONS, vertical ? ECOOP_OR : ECOOP_XOR, ECO_VERTICAL);
  }

  // The window.
  void SetTitle(std::string_view title) override { SetWindowTextA(hwnd_, std::string(title).c_str()); }
  void ToggleMaximised() override { ShowWindow(hwnd_, IsZoomed(hwnd_) ? SW_RESTORE : SW_MAXIMIZE); }

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  INT_PTR OnMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnInit();
  void SetFormats();
  void FitText();
  bool OpenFile();
  // Hands the next piece of the file to the control; the user's selection
  // and scroll position stay as they were.
  void LoadPiece(DWORD size);
  bool Loading() const { return file_ && loaded_ < limit_; }
  bool PreTranslate(const MSG& msg);
  void Finish();

  SettingsFile& settings_;
  ShellPort& shell_;
  FileSystemPort& fs_;
  const PromptsFor& prompts_for_;
  std::string path_;
  ViewerSettings prefs_;
  HWND hwnd_ = nullptr;
  HWND text_ = nullptr;
  UniqueResource<HBRUSH, GdiTraits<HBRUSH>> back_brush_;
  HICON icon_ = nullptr;
  std::unique_ptr<PromptPort> prompts_;
  std::unique_ptr<ViewerSession> session_;
  bool failed_ = false;

  UniqueFile file_;
  uint64_t size_ = 0, loaded_ = 0, limit_ = 0;
  TextPieces pieces_;
  std::string piece_;
  std::string raw_;
};

INT_PTR CALLBACK ViewerDialog::DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    auto* self = reinterpret_cast<ViewerDialog*>(lp);
    SetWindowLongPtrA(hwnd, DWLP_USER, lp);
    self->hwnd_ = hwnd;
    self->OnInit();
    return FALSE;  // the text control has been given the focus
  }
  auto* self = reinterpret_cast<ViewerDialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
  if (!self) return FALSE;
  if (msg == WM_NCDESTROY) {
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
  text_ = GetDlgItem(hwnd_, IDC_VIEWER_TEXT);
  icon_ = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_QD));
  SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
  prompts_ = prompts_for_(hwnd_);
  session_ = std::make_unique<ViewerSession>(
      ViewerSessionPorts{settings_, *prompts_, shell_, fs_, *this, *this}, path_, prefs_);

  // A rectangle that lies on no monitor would hide the window.
  RECT r{prefs_.rect.left, prefs_.rect.top, prefs_.rect.right, prefs_.rect.bottom};
  if (!MonitorFromRect(&r, MONITOR_DEFAULTTONULL)) {
    r = {kDefaultViewerRect.left, kDefaultViewerRect.top, kDefaultViewerRect.right,
         kDefaultViewerRect.bottom};
  }
  MoveWindow(hwnd_, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
  back_brush_.reset(CreateSolidBrush(ColourForDrawing(prefs_.back)));
  SetFormats();
  FitText();
  if (prefs_.zoomed) ShowWindow(hwnd_, SW_MAXIMIZE);
  if (!OpenFile()) {
    failed_ = true;
    prompts_->ShowError("ファイルオープンエラー！？\n" + path_);
    return;
  }
  LoadPiece(kViewerFirstPiece);
  Select({0, 0});
  SetFocus(text_);
  SetTimer(hwnd_, kTitleTimer, 100, nullptr);
  session_->OnTick();
}

void ViewerDialog::SetFormats() {
  CHARFORMAT2A cf{};
  cf.cbSize = sizeof cf;
  cf.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE |
              CFM_STRIKEOUT | CFM_CHARSET;
  cf.dwEffects = 0;  // no effects, and no automatic colour
  cf.yHeight = prefs_.font_size * 20;
  cf.crTextColor = ColourForDrawing(prefs_.text);
  cf.bCharSet = SHIFTJIS_CHARSET;
  std::memcpy(cf.szFaceName, prefs_.font_name.data(), prefs_.font_name.size());
  SendMessageA(text_, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&cf));
  SendMessageA(text_, EM_SETBKGNDCOLOR, 0, ColourForDrawing(prefs_.back));
  DWORD options = ECO_AUTOWORDSELECTION | ECO_AUTOVSCROLL | ECO_AUTOHSCROLL | ECO_READONLY |
                  ECO_WANTRETURN | ECO_NOHIDESEL;
  if (prefs_.vertical) options |= ECO_VERTICAL;
  SendMessageA(text_, EM_SETOPTIONS, ECOOP_SET, options);
}

// The control takes the whole client area, whatever the frame's size.
void ViewerDialog::FitText() {
  if (!text_) return;
  RECT client{};
  GetClientRect(hwnd_, &client);
  MoveWindow(text_, 0, 0, client.right, client.bottom, TRUE);
}

bool ViewerDialog::OpenFile() {
  file_.reset(CreateFileA(path_.c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file_) return false;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file_.get(), &size)) return false;
  size_ = static_cast<uint64_t>(size.QuadPart);
  limit_ = std::min(size_, kViewerLoadLimit);
  // The control keeps 32,767 characters unless told more; a character is
  // at least a byte.
  SendMessageA(text_, EM_EXLIMITTEXT, 0, static_cast<LPARAM>(limit_ + 1));
  return true;
}

void ViewerDialog::LoadPiece(DWORD size) {
  const DWORD wanted = static_cast<DWORD>(std::min<uint64_t>(size, limit_ - loaded_));
  raw_.resize(wanted);
  DWORD got = 0;
  if (wanted > 0 && !ReadFile(file_.get(), raw_.data(), wanted, &got, nullptr)) got = 0;
  raw_.resize(got);
  loaded_ += got;
  const bool last = got == 0 || loaded_ >= limit_;
  piece_.clear();
  pieces_.Convert(raw_, last, piece_);
  if (last) {
    file_.reset();
    if (loaded_ < limit_) limit_ = loaded_;  // the file ended early: it was cut meanwhile
  }

  SendMessageA(text_, WM_SETREDRAW, FALSE, 0);
  const TextRange kept = Selection();
  POINT scroll{};
  SendMessageA(text_, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
  GETTEXTLENGTHEX length{GTL_NUMCHARS, CP_ACP};
  const long start = static_cast<long>(
      SendMessageA(text_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
  Select({start, start});
  StreamSource source{piece_, 0};
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, ReadStream};
  SendMessageA(text_, EM_STREAMIN, SF_TEXT | SFF_SELECTION, reinterpret_cast<LPARAM>(&stream));

  // A stream-in gives its paragraphs the default format: the indents and
  // the tab stops go onto each piece after it is in.
  const int w = prefs_.font_size * 10;
  PARAFORMAT2 pf{};
  pf.cbSize = sizeof pf;
  pf.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_NUMBERINGSTYLE | PFM_TABSTOPS;
  pf.dxStartIndent = w;
  pf.dxOffset = -w;
  pf.wAlignment = PFA_LEFT;
  pf.wNumberingStyle = 2;
  pf.cTabCount = MAX_TAB_STOPS;
  for (int i = 0; i < MAX_TAB_STOPS; ++i) pf.rgxTabs[i] = (i + 1) * prefs_.tab_count * w + w;
  Select({start > 0 ? start - 1 : 0, -1});
  SendMessageA(text_, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));

  Select(kept);
  SendMessageA(text_, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
  SendMessageA(text_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(text_, nullptr, FALSE);
  session_->SetLoadNote(LoadNote(loaded_, size_, !file_ && loaded_ < size_));
}

std::string ViewerDialog::SelectedText(std::size_t max_bytes) {
  const TextRange r = Selection();
  if (r.end <= r.start) return {};
  // A character is one or two bytes: as many characters as bytes is enough.
  const long end = std::min<long>(r.end, r.start + static_cast<long>(max_bytes));
  std::string text(static_cast<std::size_t>(end - r.start) * 2 + 1, '\0');
  TEXTRANGEA range{{r.start, end}, text.data()};
  const LRESULT n = SendMessageA(text_, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
  text.resize(static_cast<std::size_t>(std::max<LRESULT>(n, 0)));
  text.resize(cp932::FittingLength(text, max_bytes));
  return text;
}

std::optional<TextRange> ViewerDialog::Find(TextRange within, std::string_view text,
                                            bool match_case) {
  const std::string needle(text);
  FINDTEXTEXA find{};
  find.chrg = {within.start, within.end};
  find.lpstrText = needle.c_str();
  const WPARAM flags = FR_DOWN | (match_case ? FR_MATCHCASE : 0);
  if (SendMessageA(text_, EM_FINDTEXTEX, flags, reinterpret_cast<LPARAM>(&find)) < 0) {
    return std::nullopt;
  }
  return TextRange{find.chrgText.cpMin, find.chrgText.cpMax};
}

// Keys go to the session before the window; typed characters go nowhere,
// so that the text never changes and nothing beeps.
bool ViewerDialog::PreTranslate(const MSG& msg) {
  if (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)) return false;
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return session_->OnKey(static_cast<int>(msg.wParam), GetKeyState(VK_SHIFT) < 0,
                             GetKeyState(VK_CONTROL) < 0,
                             GetKeyState(VK_MENU) < 0) == ViewerKeyRoute::Consumed;
    case WM_CHAR:
      return true;
    default:
      return false;
  }
}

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
  MSG msg;
  while (session_->end() == ViewerEnd::Open && hwnd_) {
    if (Loading() && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      LoadPiece(kViewerPiece);
      continue;
    }
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
      quit = true;
      break;
    }
    if (PreTranslate(msg) || IsDialogMessageA(hwnd_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  Finish();
  // The owner comes back before the viewer goes, so that it is activated.
  if (owner_enabled) EnableWindow(owner, TRUE);
  ViewerOutcome outcome{session_->end() == ViewerEnd::Ok, session_->result()};
  if (hwnd_) DestroyWindow(hwnd_);
  if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
  return outcome;
}

void ViewerDialog::Finish() {
  if (!hwnd_) return;
  KillTimer(hwnd_, kTitleTimer);
  RECT r{};
  GetWindowRect(hwnd_, &r);
  const WindowShow show = IsIconic(hwnd_)  ? WindowShow::Minimised
                          : IsZoomed(hwnd_) ? WindowShow::Maximised
                                            : WindowShow::Normal;
  WriteViewerState(settings_, session_->vertical(), show, {r.left, r.top, r.right, r.bottom});
}

}  // namespace

ViewerOutcome Win32ViewerWindow::Show(const std::string& path) {
  ViewerDialog dialog(settings_, shell_, fs_, prompts_for_, path);
  return dialog.Run(owner_);
}

}  // namespace qd
