// The viewer's text pane in memory. Like the rich edit control it counts
// positions in characters (a double-byte character is one) and keeps a
// line break as one character, whether the text had CR LF, CR or LF; the
// cases in tests/contracts/text_pane_cases.h hold it to the real control.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp932.h"
#include "viewer/text_pane_port.h"

namespace qd::test {

class FakeTextPane : public TextPanePort {
 public:
  // Replaces the text, as a stream-in of it would.
  void Load(std::string_view text) {
    chars_.clear();
    for (std::size_t i = 0; i < text.size();) {
      if (text[i] == '\r' || text[i] == '\n') {
        const bool pair = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        chars_.push_back("\r");
        i += pair ? 2 : 1;
        continue;
      }
      const std::size_t n = cp932::CharLength(text, i);
      chars_.emplace_back(text.substr(i, n));
      i += n;
    }
    selection_ = {0, 0};
  }

  TextRange Selection() override { return selection_; }
  void Select(TextRange r) override {
    const long size = static_cast<long>(chars_.size());
    auto clamp = [&](long p) { return p < 0 || p > size ? size : p; };
    selection_ = {clamp(r.start), clamp(r.end)};
    if (selection_.end < selection_.start) std::swap(selection_.start, selection_.end);
  }
  std::string SelectedText(std::size_t max_bytes) override {
    std::string text;
    for (long p = selection_.start; p < selection_.end; ++p) {
      if (text.size() + chars_[p].size() > max_bytes) break;
      text += chars_[p];
    }
    return text;
  }
  std::optional<TextRange> Find(TextRange within, std::string_view needle,
                                bool match_case) override {
    const long size = static_cast<long>(chars_.size());
    const long end = within.end < 0 || within.end > size ? size : within.end;
    std::vector<std::string> wanted;
    for (std::size_t i = 0; i < needle.size();) {
      const std::size_t n = cp932::CharLength(needle, i);
      wanted.emplace_back(needle.substr(i, n));
      i += n;
    }
    if (wanted.empty()) return std::nullopt;
    for (long at = within.start; at + static_cast<long>(wanted.size()) <= end; ++at) {
      bool same = true;
      for (std::size_t k = 0; k < wanted.size() && same; ++k) {
        const std::string& c = chars_[at + k];
        same = match_case ? c == wanted[k] : cp932::CompareNoCase(c, wanted[k]) == 0;
      }
      if (same) return TextRange{at, at + static_cast<long>(wanted.size())};
    }
    return std::nullopt;
  }
  int LineOf(long position) override {
    int line = 0;
    for (long p = 0; p < position && p < static_cast<long>(chars_.size()); ++p) {
      if (chars_[p] == "\r") ++line;
    }
    return line;
  }
  int LineCount() override { return LineOf(static_cast<long>(chars_.size())) + 1; }
  int FirstVisibleLine() override { return first_visible; }
  int TextAreaHeight() override { return height; }
  // As the control does, it stops at the first and the last line.
  void ScrollLines(int lines) override {
    scrolled.push_back(lines);
    first_visible = std::clamp(first_visible + lines, 0, LineCount() - 1);
  }
  void Copy() override { ++copies; }
  void SetVertical(bool v) override { vertical = v; }

  int first_visible = 0;
  int height = 130;
  std::vector<int> scrolled;
  int copies = 0;
  bool vertical = false;

 private:
  std::vector<std::string> chars_;
  TextRange selection_;
};

class FakeViewerFrame : public ViewerFramePort {
 public:
  void SetTitle(std::string_view t) override { titles.emplace_back(t); }
  void ToggleMaximised() override { maximised = !maximised; }
  std::vector<std::string> titles;
  bool maximised = false;
};

}  // namespace qd::test
