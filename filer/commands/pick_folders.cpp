// The jump folder and the command folder shown as pick lists: the user
// opens an entry there and the filer comes back by itself (the opening is
// the filer's own, with the send flag set here).
#include "filer/commands/commands.h"

namespace qd {

namespace {

std::string_view Label(bool jump, bool send) {
  if (jump) return "ジャンプ";
  return send ? "送る" : "起動";
}

}  // namespace

bool Commands::BeginPickFolder(FolderUse use) {
  if (!view_.StartTemporaryMove()) return false;
  if (use != FolderUse::Jump) view_.SetSendFlag(use == FolderUse::Send);
  view_.SetSearchLineField(SearchField::Mode,
                           Label(use == FolderUse::Jump, use == FolderUse::Send));
  return true;
}

// A folder that cannot be entered leaves nothing armed: after the error the
// filer is back where it was.
void Commands::ListPickFolder(const std::string& folder) {
  if (!view_.ChangeFolderListingAll(folder)) view_.EndTemporaryMove(true);
}

std::string Commands::SetFolder(bool jump) {
  const Preferences& prefs = view_.preferences();
  const std::string& folder = jump ? prefs.jump_folder : prefs.command_folder;
  if (folder.empty()) prompts_.ShowError(jump ? kNoJumpFolder : kNoCommandFolder);
  return folder;
}

void Commands::ShowSetFolder(FolderUse use) {
  const std::string folder = SetFolder(use == FolderUse::Jump);
  if (!folder.empty() && BeginPickFolder(use)) ListPickFolder(folder);
}

// The option is read after the move began: an empty one leaves the filer
// in the move where it was, with the label shown.
void Commands::ShowOptionFolder(FolderUse use) {
  if (!BeginPickFolder(use)) return;
  const std::string folder = view_.KeyOption(KeyOptionSlot::Option);
  if (!folder.empty()) ListPickFolder(folder);
}

}  // namespace qd
