// QdKey.exe: edits the filer's key set, or the viewer's when started with
// any argument ("V" from the filer). One window a set: a second start for
// the same set brings the first to the front and ends.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "common/command_line.h"
#include "common/win32/handles_win32.h"
#include "common/win32/module_path_win32.h"
#include "keytool/key_list_layout.h"
#include "keytool/win32/key_list_window_win32.h"
#include "resources/keytool_ids.h"
#include "settings/win32/profile_settings_file_win32.h"

namespace {

// The mutex of a set of one Qd.ini.
std::string MutexName(qd::KeySet set, const std::string& ini) {
  return std::string("QdKey ") + (set == qd::KeySet::Viewer ? "V " : "F ") + qd::ObjectNamePath(ini);
}

// The first QdKey of the set, shown and in front; false when it has no
// window yet.
bool BringFirstForward(qd::KeySet set) {
  HWND first = FindWindowA("#32770", qd::KeyListTitle(set).c_str());
  if (!first) return false;
  if (IsIconic(first)) ShowWindow(first, SW_RESTORE);
  SetForegroundWindow(first);
  return true;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const char* command_line = GetCommandLineA();
  const bool any_argument = !qd::CommandLineTail(command_line ? command_line : "").empty();
  const qd::KeySet set = any_argument ? qd::KeySet::Viewer : qd::KeySet::Filer;
  const std::string ini = qd::SettingsPathFromModulePath(qd::ModuleFilePath());
  qd::UniqueHandle mutex(CreateMutexA(nullptr, FALSE, MutexName(set, ini).c_str()));
  if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
    // The first may still be opening its window.
    for (int i = 0; i < 50 && !BringFirstForward(set); ++i) Sleep(100);
    return 0;
  }
  INITCOMMONCONTROLSEX icc{};
  icc.dwSize = sizeof icc;
  icc.dwICC = ICC_LISTVIEW_CLASSES;
  InitCommonControlsEx(&icc);
  qd::ProfileSettingsFile settings(ini);
  qd::KeyListWindow window(settings, set, qd::ModuleFolder());
  window.Run(nullptr, IDD_KEY_LIST);
  return 0;
}
