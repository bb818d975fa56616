// One opening of the viewer as behaviour: its key filter, the search, the
// writing direction, starting a program on the file and the title. The
// window routes its keys and timer here and ends when the session does.
#pragma once

#include <string>

#include "filer/ports/file_system_port.h"
#include "filer/ports/prompt_port.h"
#include "filer/ports/shell_port.h"
#include "settings/settings_file.h"
#include "viewer/text_pane_port.h"
#include "viewer/viewer_settings.h"

namespace qd {

// How the viewer ended: not yet, OK with a result for the filer, or cancel.
enum class ViewerEnd { Open, Ok, Cancel };

// Results that OK carries besides a filer key code.
inline constexpr int kViewerNextFile = 2;
inline constexpr int kViewerPrevFile = 3;
inline constexpr int kViewerEnter = 13;

struct ViewerSessionPorts {
  SettingsFile& settings;
  PromptPort& prompts;
  ShellPort& shell;
  FileSystemPort& fs;
  TextPanePort& text;
  ViewerFramePort& frame;
};

// What a key-down comes to before the window's own handling.
enum class ViewerKeyRoute {
  Consumed,   // the viewer acted on it
  ToControl,  // the text pane takes it as it would (scrolling, the caret)
};

class ViewerSession {
 public:
  ViewerSession(ViewerSessionPorts ports, std::string path, const ViewerSettings& settings);
  ViewerSession(const ViewerSession&) = delete;
  ViewerSession& operator=(const ViewerSession&) = delete;

  ViewerKeyRoute OnKey(int vk, bool shift, bool ctrl, bool alt);
  // Every 100 ms: the title, written when what it shows has changed.
  void OnTick();
  // What the title says is not shown yet; empty once all is there.
  void SetLoadNote(std::string note) { load_note_ = std::move(note); }
  // The close box and Esc.
  void Cancel() { end_ = ViewerEnd::Cancel; }

  ViewerEnd end() const { return end_; }
  int result() const { return result_; }
  bool vertical() const { return vertical_; }

  // The viewer's functions (the numbers QdKey stores in KeyView).
  void Run(int function);

 private:
  void Close(int result);
  void SearchDialog(bool backward);
  void SearchForward();
  void SearchBackward();
  std::optional<TextRange> FindIn(long from, long to);
  void SelectAndCentre(TextRange match);
  void LaunchProgram();

  SettingsFile& settings_;
  PromptPort& prompts_;
  ShellPort& shell_;
  FileSystemPort& fs_;
  TextPanePort& text_;
  ViewerFramePort& frame_;
  std::string path_;
  int font_size_;
  std::string search_text_;
  bool match_case_;
  bool vertical_;
  int key_code_ = 0;  // the last key-down, for its options
  ViewerEnd end_ = ViewerEnd::Open;
  int result_ = 0;
  bool title_written_ = false;
  int title_line_ = 0, title_count_ = 0;
  std::string load_note_, title_note_;
};

}  // namespace qd
