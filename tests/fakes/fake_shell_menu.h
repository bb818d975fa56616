// The shell's menus and drags, recorded. A menu runs its command when
// `pick` is set (`command` is what the command does); a drag does `drop`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "filer/ports/shell_menu_port.h"

namespace qd::test {

class FakeShellMenu : public ShellMenuPort {
 public:
  bool ShowMenu(const std::string& folder, const std::string& names, bool by_mouse,
                const std::function<void()>& before_command) override {
    menus.push_back(folder + "|" + names + (by_mouse ? " mouse" : " keys"));
    if (!pick) return false;
    before_command();
    if (command) command();
    return true;
  }
  void DragOut(const std::vector<std::string>& paths) override {
    drags.push_back(paths);
    if (drop) drop();
  }

  std::vector<std::string> menus;
  std::vector<std::vector<std::string>> drags;
  bool pick = true;
  std::function<void()> command, drop;
};

}  // namespace qd::test
