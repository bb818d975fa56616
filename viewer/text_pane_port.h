// The viewer's read-only text pane as the viewer uses it: the selection,
// finding within a range, lines and scrolling. Positions count characters
// of the text shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qd {

struct TextRange {
  long start = 0, end = 0;
  bool operator==(const TextRange&) const = default;
};

class TextPanePort {
 public:
  virtual ~TextPanePort() = default;
  virtual TextRange Selection() = 0;
  // An end of -1 is the end of the text.
  virtual void Select(TextRange range) = 0;
  // The selected text, at most `max_bytes` of it (cut on a character).
  virtual std::string SelectedText(std::size_t max_bytes) = 0;
  // The first match of `text` from `within.start` up to `within.end`.
  virtual std::optional<TextRange> Find(TextRange within, std::string_view text,
                                        bool match_case) = 0;
  virtual int LineOf(long position) = 0;
  virtual int LineCount() = 0;
  virtual int FirstVisibleLine() = 0;
  // The height of the area the text is drawn in, in pixels.
  virtual int TextAreaHeight() = 0;
  virtual void ScrollLines(int lines) = 0;
  // The selection onto the clipboard.
  virtual void Copy() = 0;
  virtual void SetVertical(bool vertical) = 0;
};

// The viewer's window: its title, maximised or not.
class ViewerFramePort {
 public:
  virtual ~ViewerFramePort() = default;
  virtual void SetTitle(std::string_view title) = 0;
  virtual void ToggleMaximised() = 0;
};

}  // namespace qd
