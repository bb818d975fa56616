// The commands that run programs and keep the two folders of shortcuts: a
// program named in the key options, handed every selected item at once or
// started once per item with a parameter line made from a template; the
// jump and command folders shown as pick lists in a temporary move; and
// shortcuts made into them. The shell's menus, the drives and the outside
// tools join them here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "filer/model/command_handlers.h"
#include "filer/model/row_store.h"
#include "filer/ports/file_list_port.h"
#include "filer/ports/file_system_port.h"
#include "filer/ports/filer_view.h"
#include "filer/ports/prompt_port.h"
#include "filer/ports/shell_menu_port.h"
#include "filer/ports/shell_port.h"

namespace qd {

// Said in the message area when the shell cannot start a program.
inline constexpr std::string_view kCannotStart = "起動エラー [";
inline constexpr std::string_view kNoJumpFolder = "ジャンプフォルダが設定されていません。";
inline constexpr std::string_view kNoCommandFolder = "コマンドフォルダが設定されていません。";
inline constexpr std::string_view kShortcutMade = "ショートカットを作成しました";
inline constexpr std::string_view kShortcutFailed = "ショートカット作成失敗";
inline constexpr std::string_view kSettingsRunning = "設定中（描画停止中）";
inline constexpr std::string_view kNoSettingsProgram = "QdConf.exe を起動できませんでした。";
inline constexpr std::string_view kNoParentShortcut = "[/..] のショートカットは作成できません。";

struct CommandsPorts {
  PromptPort& prompts;
  FileSystemPort& fs;
  ShellPort& shell;
  FileListPort& file_list;
  // None: the shell's menus and dragging out do nothing.
  ShellMenuPort* shell_menu = nullptr;
};

class Commands {
 public:
  Commands(CommandsPorts ports, FilerView& view, RowStore& rows, std::string program_folder)
      : prompts_(ports.prompts),
        fs_(ports.fs),
        shell_(ports.shell),
        file_list_(ports.file_list),
        menu_(ports.shell_menu),
        view_(view),
        rows_(rows),
        program_folder_(std::move(program_folder)) {}
  Commands(const Commands&) = delete;
  Commands& operator=(const Commands&) = delete;

  void AddCommands(CommandHandlers& handlers);

  // The shell's menu of the selected items (the folder's when none is
  // selected or a pick list is shown), of the folder shown, at the mouse
  // pointer or at the list's corner; a drag of the selected items. The
  // folder shown is listed again when what ran changed it.
  void ShowItemMenu(bool by_mouse);
  void ShowFolderMenu(bool by_mouse);
  void DragOut();

 private:
  void SendWithProgram();
  void LaunchProgram();
  // The full paths of the selected items: in a pick list the rows' paths,
  // else the current folder's items.
  std::vector<std::string> SelectedFullPaths() const;
  // Starts the program; false, with the program named in the message area,
  // when the shell cannot.
  bool Start(const std::string& program, const std::string& parameters);

  // The jump or the command folder of the preferences; empty, after saying
  // so, when none is set.
  std::string SetFolder(bool jump);
  // What a folder command does with the send flag and the Mode field.
  enum class FolderUse { Jump, Send, Launch };
  // The jump or command folder of the preferences as a pick list.
  void ShowSetFolder(FolderUse use);
  // The folder named in the last key's option 0 as a pick list.
  void ShowOptionFolder(FolderUse use);
  // The temporary move begins (or, when one was under way, ends: false)
  // with the send flag and the Mode field set for `use`.
  bool BeginPickFolder(FolderUse use);
  void ListPickFolder(const std::string& folder);

  void RunMenu(const std::string& folder, const std::string& names, bool by_mouse);
  // QdConf run and waited for, then the preferences read again.
  void Settings();
  // The drives with their kinds as a pick list, the current one under the
  // cursor; pressed again, the list closes.
  void DriveList();
  // The outside tools, on the current tab's folder: the shell's find
  // window, the explorer, the command interpreter, the help, QdKey.
  void ShellFind();
  void Explorer();
  void CommandPrompt();
  void Help();
  void KeySettings(bool viewer);
  // Starts a program of the shell; a refusal is named in the message area.
  bool Execute(std::string_view verb, const std::string& file, const std::string& parameters,
               const std::string& folder);

  enum class ShortcutInto { JumpFolder, CommandFolder };
  void MakeShortcut(ShortcutInto into);

  PromptPort& prompts_;
  FileSystemPort& fs_;
  ShellPort& shell_;
  FileListPort& file_list_;
  ShellMenuPort* menu_;
  FilerView& view_;
  RowStore& rows_;
  std::string program_folder_;  // where QdConf.exe and QdKey.exe lie
};

}  // namespace qd
