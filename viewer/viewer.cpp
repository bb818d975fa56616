/*
 * Wires the viewer command to the filer. Show opens the viewable row under the cursor in the
 * window port. It loops while the viewer asks for the next or previous file, finding the row with
 * StepRow and moving the filer's focus or cursor to it. Any other OK result goes back to the filer
 * as Enter or as a key code.
 */
#include "viewer/viewer.h"

#include "settings/command_table.h"
#include "viewer/viewer_session.h"

namespace qd {

void Viewer::AddCommands(CommandHandlers& h) {
  h.Add(CmdViewer, [this] { Show(); });
}

std::string Viewer::ViewablePath(int row) const {
  const RowPath item = view_.PathOfRow(row);
  return item.folder ? std::string() : item.path;
}

int Viewer::StepRow(int from, int step, bool among_selected) const {
  const int count = file_list_.RowCount();
  // The scan starts one step past `from` (from 5 with step -1 it checks 4, 3, …, 0), and rows that
  // are not viewable are skipped rather than ending the scan.
  for (int r = from + step; r >= 0 && r < count; r += step) {
    if (among_selected && !file_list_.IsSelected(r)) continue;
    if (!ViewablePath(r).empty()) return r;
  }
  return -1;
}

void Viewer::Show() {
  if (!window_) return;
  int row = view_.CursorRow();
  if (row < 0) return;
  std::string path = ViewablePath(row);
  if (path.empty()) return;
  // This is decided once, before the loop: with several rows selected, stepping stays among them
  // and moves the focus; otherwise it walks every row and moves the cursor.
  const bool among_selected = file_list_.SelectedCount() > 1;
  for (;;) {
    const ViewerOutcome outcome = window_->Show(path);
    if (!outcome.ok) return;
    if (outcome.result == kViewerNextFile || outcome.result == kViewerPrevFile) {
      const int next = StepRow(row, outcome.result == kViewerNextFile ? 1 : -1, among_selected);
      if (next < 0) return;
      if (among_selected) {
        file_list_.SetFocused(next, true);
      } else {
        view_.MoveCursor(row, next);
      }
      row = next;
      path = ViewablePath(row);
      continue;
    }
    if (outcome.result == kViewerEnter) {
      view_.OpenSelection();
    } else {
      view_.RunKeyCode(outcome.result);
    }
    return;
  }
}

}  // namespace qd
