// Shortcuts made into the jump folder (to the folder shown) and into the
// command folder (to the item under the cursor).
#include "common/path.h"
#include "filer/commands/commands.h"
#include "filer/commands/macros.h"

namespace qd {

namespace {

// A shortcut's name: a drive root's is its letter alone, a folder's its
// last component, a file's its name without the extension.
std::string ShortcutName(const std::string& target, bool folder) {
  const std::string bare = path::WithoutBackslash(target);
  if (!path::DriveRoot(target).empty() && path::DriveRoot(target) == path::WithBackslash(bare)) {
    return target.substr(0, 1);
  }
  const std::string last(path::LastComponent(bare));
  if (folder) return last;
  const std::string name = SplitPath(last).name;
  return name.empty() ? last : name;
}

}  // namespace

void Commands::MakeShortcut(ShortcutInto into) {
  const int row = view_.CursorRow();
  if (row < 0) return;
  const bool jump = into == ShortcutInto::JumpFolder;
  const std::string folder = SetFolder(jump);
  if (folder.empty()) return;
  const bool list_mode = view_.view_mode() == ViewMode::List;
  const RowPath item = view_.PathOfRow(row);
  // The ".." row names no item of its own (a pick list's gives no path).
  const bool parent_row = list_mode ? item.path.empty() : rows_.IsParentRow(row);
  if (parent_row && (list_mode || !jump)) {
    prompts_.Beep();
    view_.ShowMessage(kNoParentShortcut, false);
    return;
  }
  std::string target, name;
  if (jump) {
    // The folder shown; in a pick list the row's folder.
    if (!list_mode) {
      target = view_.CurrentFolder();
    } else {
      target = item.folder ? item.path : path::FolderOf(item.path);
    }
    name = ShortcutName(target, true);
  } else {
    target = item.path;
    if (list_mode) {
      name = ShortcutName(target, item.folder);
    } else {
      name = item.folder ? rows_.ItemName(row) : std::string(rows_.NameText(row));
      if (name.empty()) name = rows_.ItemName(row);
    }
  }
  const std::string lnk = path::Join(folder, name + ".lnk");
  const bool saved = !target.empty() && shell_.SaveShortcut(lnk, {target, "", "", ""});
  view_.ShowMessage(saved ? kShortcutMade : kShortcutFailed, false);
}

}  // namespace qd
