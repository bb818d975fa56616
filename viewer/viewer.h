// The filer's viewer command: the file under the cursor in the viewer, the
// next or previous viewable file of the list in a fresh viewer as the user
// steps, and what the viewer hands back run in the filer.
#pragma once

#include "filer/model/command_handlers.h"
#include "filer/ports/file_list_port.h"
#include "filer/ports/filer_view.h"
#include "viewer/viewer_window_port.h"

namespace qd {

class Viewer {
 public:
  Viewer(FileListPort& file_list, ViewerWindowPort* window, FilerView& view)
      : file_list_(file_list), window_(window), view_(view) {}
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  void AddCommands(CommandHandlers& handlers);

 private:
  void Show();
  // The path of a row the viewer can show: a file's; empty for a folder,
  // the ".." row and the rows of the history, tab and drive lists.
  std::string ViewablePath(int row) const;
  // The next viewable row from `from` in the direction `step` (among the
  // selected rows when several are), or -1 past either end.
  int StepRow(int from, int step, bool among_selected) const;

  FileListPort& file_list_;
  ViewerWindowPort* window_;  // none: the command does nothing
  FilerView& view_;
};

}  // namespace qd
