// The viewer's window: dialog 137 with its rich edit control, shown modally
// over the filer's window. The file is loaded in pieces while the window
// answers the user; the session decides what keys and the timer do.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "filer/ports/file_system_port.h"
#include "filer/ports/prompt_port.h"
#include "filer/ports/shell_port.h"
#include "settings/settings_file.h"
#include "viewer/viewer_window_port.h"

namespace qd {

// Makes the boxes and dialogs that a window shows over itself.
using PromptsFor = std::function<std::unique_ptr<PromptPort>(HWND owner)>;

class Win32ViewerWindow : public ViewerWindowPort {
 public:
  Win32ViewerWindow(SettingsFile& settings, ShellPort& shell, FileSystemPort& fs,
                    PromptsFor prompts_for)
      : settings_(settings), shell_(shell), fs_(fs), prompts_for_(std::move(prompts_for)) {}
  void SetOwner(HWND owner) { owner_ = owner; }

  ViewerOutcome Show(const std::string& path) override;

 private:
  SettingsFile& settings_;
  ShellPort& shell_;
  FileSystemPort& fs_;
  PromptsFor prompts_for_;
  HWND owner_ = nullptr;
};

}  // namespace qd
