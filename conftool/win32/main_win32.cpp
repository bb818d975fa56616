// QdConf.exe: a start-up window that is never seen runs the settings sheet
// once and ends; only OK writes Qd.ini.
#include <windows.h>
#include <commctrl.h>

#include "common/win32/message_box_win32.h"
#include "common/win32/modal_dialog_win32.h"
#include "common/win32/module_path_win32.h"
#include "conftool/conf_values.h"
#include "conftool/win32/conf_sheet_win32.h"
#include "resources/conftool_ids.h"
#include "settings/win32/profile_settings_file_win32.h"

namespace qd {
namespace {

// The sheet runs on the first tick of this timer, after OnInit has returned, not inside OnInit.
constexpr UINT_PTR kStartTimer = 1;

class ConfStartupWindow : public ModalDialog {
 public:
  explicit ConfStartupWindow(SettingsFile& settings) : settings_(settings) {}

 protected:
  bool OnInit() override {
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_QDCONF));
    SendMessageA(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    // Loaded once; the retry loop below keeps these values, so each new sheet shows what the user
    // last chose.
    values_ = LoadConfValues(settings_);
    // No SWP_NOSIZE is given, so the window goes to the screen's middle (960, 540 on a 1920 by
    // 1080 screen) with a size of 0 by 0.
    SetWindowPos(hwnd(), nullptr, GetSystemMetrics(SM_CXSCREEN) / 2,
                 GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, SWP_NOZORDER);
    SetTimer(hwnd(), kStartTimer, 10, nullptr);
    return true;
  }
  INT_PTR OnMessage(UINT msg, WPARAM wp, LPARAM) override {
    if (msg == WM_TIMER && wp == kStartTimer) {
      // Killed before the sheet runs, so no later tick starts it again.
      KillTimer(hwnd(), kStartTimer);
      // A write that fails is said, and the sheet comes again with what
      // the user chose.
      while (RunConfSheet(hwnd(), &values_) && !SaveConfValues(settings_, values_)) {
        ShowErrorBox(hwnd(), "設定を Qd.ini に書き込めませんでした。", "QdConf");
      }
      End(IDOK);
      return TRUE;
    }
    if (msg == WM_HELP) {
      ShowErrorBox(hwnd(), "設定中はヘルプを表示できません。m(_ _)m", "QdConf");
      return TRUE;
    }
    return FALSE;
  }

 private:
  SettingsFile& settings_;
  ConfValues values_;
};

}  // namespace
}  // namespace qd

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX icc{};
  icc.dwSize = sizeof icc;
  icc.dwICC = ICC_LISTVIEW_CLASSES;
  InitCommonControlsEx(&icc);
  // The window holds only a reference to settings, which is made first and so outlives it.
  qd::ProfileSettingsFile settings(qd::SettingsPathFromModulePath(qd::ModuleFilePath()));
  qd::ConfStartupWindow window(settings);
  window.Run(nullptr, IDD_CONF_STARTUP);
  return 0;
}
