// The shell's own context menu for items of a folder, and dragging items
// out of the filer as a shell file list.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qd {

class ShellMenuPort {
 public:
  virtual ~ShellMenuPort() = default;
  // The shell's menu for the items `names` (each followed by "|") of
  // `folder` ("" is the shell's root, where a drive such as "D:\" is an
  // item), at the mouse pointer or at the file list's corner. When the
  // user picks a command, `before_command` runs, then the command; true
  // when a command ran. Shown by nothing when the shell cannot.
  virtual bool ShowMenu(const std::string& folder, const std::string& names, bool by_mouse,
                        const std::function<void()>& before_command) = 0;
  // The shell's drag of the files (full paths); returns when it ends. The
  // target's choice of copy, move or link is its own business.
  virtual void DragOut(const std::vector<std::string>& paths) = 0;
};

}  // namespace qd
