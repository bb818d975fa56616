#include "filer/commands/commands.h"

#include "common/name_list.h"
#include "common/path.h"
#include "filer/commands/macros.h"
#include "settings/command_table.h"

namespace qd {

void Commands::AddCommands(CommandHandlers& h) {
  h.Add(CmdSendWithProgram, [this] { SendWithProgram(); });
  h.Add(CmdLaunchProgram, [this] { LaunchProgram(); });
  h.Add(CmdJump, [this] { ShowSetFolder(FolderUse::Jump); });
  h.Add(CmdSend, [this] { ShowSetFolder(FolderUse::Send); });
  h.Add(CmdLaunch, [this] { ShowSetFolder(FolderUse::Launch); });
  h.Add(CmdSendFromFolder, [this] { ShowOptionFolder(FolderUse::Send); });
  h.Add(CmdLaunchFromFolder, [this] { ShowOptionFolder(FolderUse::Launch); });
  h.Add(CmdShortcutToJump, [this] { MakeShortcut(ShortcutInto::JumpFolder); });
  h.Add(CmdShortcutToCommand, [this] { MakeShortcut(ShortcutInto::CommandFolder); });
  h.Add(CmdSettings, [this] { Settings(); });
  h.Add(CmdDriveList, [this] { DriveList(); });
  h.Add(CmdShellFind, [this] { ShellFind(); });
  h.Add(CmdExplorer, [this] { Explorer(); });
  h.Add(CmdCommandPrompt, [this] { CommandPrompt(); });
  h.Add(CmdHelp, [this] { Help(); });
  h.Add(CmdKeySettings, [this] { KeySettings(false); });
  h.Add(CmdViewerKeySettings, [this] { KeySettings(true); });
  h.Add(CmdMapNetworkDrive, [this] { shell_.NetworkDriveDialog(true); });
  h.Add(CmdDisconnectNetworkDrive, [this] { shell_.NetworkDriveDialog(false); });
  h.Add(CmdContextMenu, [this] { ShowItemMenu(false); });
  h.Add(CmdFolderContextMenu, [this] { ShowFolderMenu(false); });
}

// The message is painted before the wait: the window draws nothing while
// QdConf runs. A QdConf that cannot be started is said, and nothing is
// read again.
void Commands::Settings() {
  view_.ShowMessage(kSettingsRunning, true);
  if (!shell_.RunAndWait(path::Join(program_folder_, "QdConf.exe"))) {
    view_.ShowMessage(kNoSettingsProgram, true);
    return;
  }
  view_.ReloadPreferences();
}

std::vector<std::string> Commands::SelectedFullPaths() const {
  std::vector<std::string> paths;
  if (view_.view_mode() == ViewMode::List) {
    const std::string list = view_.SelectedPaths();
    for (std::string_view entry : SplitNameList(list)) paths.emplace_back(entry);
    return paths;
  }
  const std::string folder = view_.CurrentFolder();
  const std::string names = view_.SelectedNames();
  for (std::string_view name : SplitNameList(names)) paths.push_back(path::Join(folder, name));
  return paths;
}

bool Commands::Start(const std::string& program, const std::string& parameters) {
  if (shell_.Open(program, parameters)) return true;
  view_.ShowMessage(std::string(kCannotStart) + program + "]", false);
  return false;
}

// One start with every selected item: a blank and its short path each.
void Commands::SendWithProgram() {
  const std::string program = view_.KeyOption(KeyOptionSlot::Option);
  if (program.empty()) return;
  Start(program, SendParameters(fs_, SelectedFullPaths()));
}

// One start per selected item; with nothing selected in a folder, one for
// the folder itself. The first start that fails ends the run.
void Commands::LaunchProgram() {
  const std::string program = view_.KeyOption(KeyOptionSlot::Option);
  if (program.empty()) return;
  const std::string text = view_.KeyOption(KeyOptionSlot::Option2);
  std::vector<std::string> paths = SelectedFullPaths();
  if (paths.empty() && view_.view_mode() != ViewMode::List) {
    const std::string folder = view_.CurrentFolder();
    if (!folder.empty()) paths.push_back(path::WithBackslash(folder));
  }
  for (const std::string& path : paths) {
    if (!Start(program, ExpandMacros(text, path, fs_))) return;
  }
}

}  // namespace qd
