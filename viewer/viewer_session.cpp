#include "viewer/viewer_session.h"

#include "filer/commands/macros.h"
#include "filer/fileops/mask_dialog.h"
#include "settings/command_table.h"
#include "settings/key_codes.h"
#include "settings/key_sets.h"
#include "viewer/viewer_text.h"

namespace qd {

namespace {

constexpr int kVkReturn = 13;
constexpr int kVkEscape = 27;
constexpr int kVkPageUp = 33;  // Page Up, Page Down, End, Home, then the arrows to 40
constexpr int kVkEnd = 35;
constexpr int kVkHome = 36;
constexpr int kVkDown = 40;
constexpr int kVkApps = 93;

}  // namespace

ViewerSession::ViewerSession(ViewerSessionPorts p, std::string path, const ViewerSettings& s)
    : settings_(p.settings),
      prompts_(p.prompts),
      shell_(p.shell),
      fs_(p.fs),
      text_(p.text),
      frame_(p.frame),
      path_(std::move(path)),
      font_size_(s.font_size),
      search_text_(s.search_text),
      match_case_(s.match_case),
      vertical_(s.vertical) {}

// The keys that move in the text go to the pane untouched; a key of the
// viewer's set runs its function (and closes the viewer when its close
// option is set); a key of the filer's set closes the viewer and goes to
// the filer; Enter opens the file in the filer; Esc closes.
ViewerKeyRoute ViewerSession::OnKey(int vk, bool shift, bool ctrl, bool alt) {
  const bool moving = (vk >= kVkPageUp && vk <= kVkDown) || vk == kVkApps;
  if (!alt && !ctrl && moving) return ViewerKeyRoute::ToControl;
  if (!alt && ctrl && (vk == kVkHome || vk == kVkEnd)) return ViewerKeyRoute::ToControl;
  const int code = MakeKeyCode(vk, shift, ctrl, alt);
  key_code_ = code;
  const int function = BoundCommand(settings_, KeySet::Viewer, code);
  if (function != 0) {
    Run(function);
    if (!BoundOption(settings_, KeySet::Viewer, code, KeyOptionSlot::Close).empty()) {
      end_ = ViewerEnd::Cancel;
    }
    return ViewerKeyRoute::Consumed;
  }
  // Esc cancels, also when the filer binds it.
  if (vk == kVkEscape) {
    end_ = ViewerEnd::Cancel;
    return ViewerKeyRoute::Consumed;
  }
  if (BoundCommand(settings_, KeySet::Filer, code) != 0) Close(code);
  if (vk == kVkReturn) Close(kViewerEnter);
  return end_ == ViewerEnd::Open ? ViewerKeyRoute::ToControl : ViewerKeyRoute::Consumed;
}

void ViewerSession::Close(int result) {
  end_ = ViewerEnd::Ok;
  result_ = result;
}

void ViewerSession::Run(int function) {
  switch (function) {
    case ViewCmdNextFile:
      Close(kViewerNextFile);
      break;
    case ViewCmdPrevFile:
      Close(kViewerPrevFile);
      break;
    case ViewCmdFind:
      SearchDialog(false);
      break;
    case ViewCmdFindNext:
      SearchForward();
      break;
    case ViewCmdFindPrev:
      SearchBackward();
      break;
    case ViewCmdToggleVertical:
      vertical_ = !vertical_;
      text_.SetVertical(vertical_);
      break;
    case ViewCmdToggleMaximize:
      frame_.ToggleMaximised();
      break;
    case ViewCmdSelectAll:
      text_.Select({0, -1});
      break;
    case ViewCmdCopy:
      text_.Copy();
      break;
    case ViewCmdClose:
      end_ = ViewerEnd::Cancel;
      break;
    case ViewCmdLaunch:
      LaunchProgram();
      break;
    default:
      break;  // 機能無し, and numbers without a function
  }
}

void ViewerSession::OnTick() {
  const int line = text_.LineOf(text_.Selection().start);
  const int count = text_.LineCount();
  if (title_written_ && line == title_line_ && count == title_count_ && load_note_ == title_note_) {
    return;
  }
  frame_.SetTitle(ViewerTitle(path_, line, count, load_note_));
  title_written_ = true;
  title_line_ = line;
  title_count_ = count;
  title_note_ = load_note_;
}

// The mask dialog's search form, starting from the first line of the
// selection; OK with a text searches at once.
void ViewerSession::SearchDialog(bool backward) {
  const std::string initial = SearchTextFromSelection(text_.SelectedText(kSearchTextMax * 2));
  const MaskResult answer =
      AskMask(settings_, prompts_, MaskKind::ViewerSearch, initial, match_case_);
  if (!answer.ok || answer.text.empty()) return;
  search_text_ = CutSearchText(answer.text);
  match_case_ = answer.option;
  if (backward) {
    SearchBackward();
  } else {
    SearchForward();
  }
}

// An empty or inverted range finds nothing (the pane would search backward).
std::optional<TextRange> ViewerSession::FindIn(long from, long to) {
  if (from >= to) return std::nullopt;
  return text_.Find({from, to}, search_text_, match_case_);
}

void ViewerSession::SearchForward() {
  if (search_text_.empty()) {
    SearchDialog(false);
    return;
  }
  const std::optional<TextRange> match =
      text_.Find({text_.Selection().end, -1}, search_text_, match_case_);
  if (match) SelectAndCentre(*match);
}

// The last match before the selection: searched forward from the start,
// then again after each match up to where the selection starts.
void ViewerSession::SearchBackward() {
  if (search_text_.empty()) {
    SearchDialog(true);
    return;
  }
  const TextRange selection = text_.Selection();
  std::optional<TextRange> match = FindIn(0, selection.end);
  if (!match) return;
  TextRange last = *match;
  while ((match = FindIn(last.end, selection.start))) last = *match;
  SelectAndCentre(last);
}

// The match in the middle of the pane: a line is taken as the point size
// and 3 pixels.
void ViewerSession::SelectAndCentre(TextRange match) {
  text_.Select(match);
  const int visible = text_.TextAreaHeight() / (font_size_ + 3);
  const int caret = text_.LineOf(match.start);
  text_.ScrollLines(caret - (text_.FirstVisibleLine() + visible / 2));
  text_.Select(match);
}

void ViewerSession::LaunchProgram() {
  const std::string program =
      BoundOption(settings_, KeySet::Viewer, key_code_, KeyOptionSlot::Option);
  if (program.empty()) {
    prompts_.ShowError(kNoOption);
    return;
  }
  const std::string text =
      BoundOption(settings_, KeySet::Viewer, key_code_, KeyOptionSlot::Option2);
  const std::string selection = text_.SelectedText(kSelectedTextMax);
  const int line = text_.LineOf(text_.Selection().start);
  shell_.Open(program, ExpandMacros(ExpandViewerMacros(text, selection, line), path_, fs_));
}

}  // namespace qd
