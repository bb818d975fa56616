// The shell's context menu and dragging out, on the shell's own objects:
// the desktop folder and the allocator of the filer's shell, the items'
// IContextMenu, and an OLE data source carrying a DROPFILES block.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "common/win32/handles_win32.h"
#include "filer/ports/shell_menu_port.h"

namespace qd {

// The data source a drag carries: the files as CF_HDROP, a copy of the
// block for every GetData.
ComPtr<IDataObject> MakeDropFilesData(const std::vector<std::string>& paths);

class Win32ShellMenu : public ShellMenuPort {
 public:
  // The shell objects the filer's window holds for its lifetime.
  Win32ShellMenu(IShellFolder* desktop, IMalloc* allocator)
      : desktop_(desktop), allocator_(allocator) {}
  void SetWindows(HWND owner, HWND file_list) {
    owner_ = owner;
    file_list_ = file_list;
  }

  bool ShowMenu(const std::string& folder, const std::string& names, bool by_mouse,
                const std::function<void()>& before_command) override;
  void DragOut(const std::vector<std::string>& paths) override;

  // While a menu is shown, its submenus (Send To and the like) are filled
  // and drawn by the shell: true when the message was the menu's.
  bool HandleMenuMessage(UINT msg, WPARAM wp, LPARAM lp);

 private:
  IShellFolder* desktop_;
  IMalloc* allocator_;
  HWND owner_ = nullptr;
  HWND file_list_ = nullptr;
  IContextMenu2* live_ = nullptr;  // only while a menu is shown
};

}  // namespace qd
