// The shell's context menus and dragging out: what they are shown for, and
// the folder listed again when what ran changed it.
#include "common/name_list.h"
#include "common/path.h"
#include "filer/commands/commands.h"
#include "filer/commands/shell_menu.h"

namespace qd {

void Commands::ShowItemMenu(bool by_mouse) {
  const std::string names = view_.SelectedNames();
  if (names.empty() || view_.view_mode() == ViewMode::List) {
    ShowFolderMenu(by_mouse);
    return;
  }
  RunMenu(path::WithBackslash(view_.CurrentFolder()), names, by_mouse);
}

// In a pick list only a drive row has a folder menu: the drive's.
void Commands::ShowFolderMenu(bool by_mouse) {
  std::string folder;
  if (view_.view_mode() == ViewMode::List) {
    const int row = view_.CursorRow();
    if (view_.list_kind() != ListKind::DriveList || row < 0 || file_list_.SelectedCount() != 1) {
      return;
    }
    folder = rows_.Pick(row).name_text;
  } else {
    folder = view_.CurrentFolder();
  }
  const MenuTarget target = FolderMenuTarget(folder);
  RunMenu(target.folder, target.names, by_mouse);
}

// The watch is on the folder shown, whichever folder the menu came from:
// a paste or a new folder made from the folder's own menu lands there.
void Commands::RunMenu(const std::string& folder, const std::string& names, bool by_mouse) {
  if (!menu_) return;
  const bool listing = view_.view_mode() != ViewMode::List;
  std::unique_ptr<ShellPort::ChangeWatch> watch;
  const bool ran = menu_->ShowMenu(folder, names, by_mouse, [&] {
    if (listing) watch = shell_.WatchFolder(view_.CurrentFolder());
  });
  if (!ran || !watch || !watch->Fired()) return;
  const std::string selected = view_.SelectedNames();
  const int bottom = file_list_.TopRow() + file_list_.RowsPerPage() - 1;
  view_.FillList();
  view_.RestoreCursor(selected, bottom);
}

// Of the pick lists only find results are files to drag.
void Commands::DragOut() {
  if (!menu_) return;
  const bool listing = view_.view_mode() != ViewMode::List;
  if (!listing && view_.list_kind() != ListKind::FindResults) return;
  const std::vector<std::string> paths = SelectedFullPaths();
  if (paths.empty()) return;
  std::unique_ptr<ShellPort::ChangeWatch> watch;
  if (listing) watch = shell_.WatchFolder(view_.CurrentFolder());
  menu_->DragOut(paths);
  if (watch && watch->Fired()) view_.FillList();
}

}  // namespace qd
