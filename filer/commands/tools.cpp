// The drive list and the tools outside the file list: the shell's find
// window and explorer, the command interpreter, the help, QdKey.
#include "common/path.h"
#include "filer/commands/commands.h"

namespace qd {

namespace {

// What the list says of a drive's kind.
std::string_view KindText(int type) {
  static constexpr std::string_view kKinds[] = {"判定不能", "存在しない", "REMOVABLE", "FIXED",
                                                "REMOTE",   "CD-ROM",     "RAMDISK"};
  return type >= 0 && type < 7 ? kKinds[type] : std::string_view();
}

}  // namespace

void Commands::DriveList() {
  if (!view_.EnterListMode(ListKind::DriveList)) return;
  const uint32_t drives = fs_.LogicalDrives();
  for (int i = 0; i < 26; ++i) {  // the letters: a bit beyond Z names no drive
    if (!(drives >> i & 1)) continue;
    const std::string name = std::string(1, static_cast<char>('A' + i)) + ":";
    rows_.AddPickRow({.name_text = name,
                      .path_text = std::string(KindText(fs_.DriveType(name + "\\"))),
                      .number_text = "",
                      .path = name + "\\",
                      .tab = -1,
                      .folder = true});
  }
  file_list_.SetRowCount(rows_.size());
  view_.SortList(0, SortMode::Once);
  const std::string current = path::DriveRoot(view_.CurrentFolder());
  if (!current.empty()) view_.FindItem(current.substr(0, 2), true);
}

bool Commands::Execute(std::string_view verb, const std::string& file,
                       const std::string& parameters, const std::string& folder) {
  if (shell_.Execute(verb, file, parameters, folder)) return true;
  view_.ShowMessage(std::string(kCannotStart) + file + "]", false);
  return false;
}

// The tab's folder, whole: no 260-byte copy of the process's folder.
void Commands::ShellFind() { Execute("find", view_.CurrentFolder(), "", ""); }

// In quotes, so that a folder with a comma opens as itself.
void Commands::Explorer() {
  Execute("open", "EXPLORER.EXE", "/e,\"" + view_.CurrentFolder() + "\"", "");
}

void Commands::CommandPrompt() {
  Execute("open", shell_.CommandInterpreter(), "", view_.CurrentFolder());
}

// Qd.chm beside the programs, else the help folder's index.
void Commands::Help() {
  Execute("open", path::HelpFile(program_folder_, [this](const std::string& p) { return fs_.Exists(p); }),
          "", "");
}

// Not waited for: the filer reads its keys at every key press.
void Commands::KeySettings(bool viewer) {
  Execute("open", path::Join(program_folder_, "QdKey.exe"), viewer ? "V" : "", "");
}

}  // namespace qd
