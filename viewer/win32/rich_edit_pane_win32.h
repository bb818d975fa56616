// The viewer's text pane on a read-only rich edit control: the selection,
// finding, lines and scrolling, and text appended at the end in the
// control's own format.
#pragma once

#include <windows.h>

#include <string_view>

#include "settings/preferences.h"
#include "viewer/text_pane_port.h"

namespace qd {

// How the viewer's text is drawn: the default character format and the
// paragraph format of every line.
struct TextLook {
  std::string_view face;  // at most 31 bytes
  int font_size = 10;     // points
  Colour text = 0, back = 0;
  int tab_count = 4;  // half-width characters a tab stop
};

class RichEditPane : public TextPanePort {
 public:
  void Attach(HWND control) { control_ = control; }
  HWND hwnd() const { return control_; }

  // The character format, the background and the options; vertical
  // writing as asked.
  void SetLook(const TextLook& look, bool vertical);
  // Makes room for `characters` in all (the control keeps 32,767 unless
  // told more).
  void SetLimit(long long characters);
  // Appends text as plain text; the selection and the scroll position stay
  // where they were, and the new lines get the look's indents and tabs.
  void Append(std::string_view text);
  long Length();

  TextRange Selection() override;
  void Select(TextRange range) override;
  std::string SelectedText(std::size_t max_bytes) override;
  std::optional<TextRange> Find(TextRange within, std::string_view text, bool match_case) override;
  int LineOf(long position) override;
  int LineCount() override;
  int FirstVisibleLine() override;
  int TextAreaHeight() override;
  void ScrollLines(int lines) override;
  void Copy() override;
  void SetVertical(bool vertical) override;

 private:
  HWND control_ = nullptr;
  int font_size_ = 10;
  int tab_count_ = 4;
};

}  // namespace qd
