// What the viewer's text pane does with positions, lines, finding and the
// selected text, as cases that run on the fake natively and on the rich
// edit control under Wine, so that the fake counts as the control does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "viewer/text_pane_port.h"

namespace qd::test {

class TextPaneSandbox {
 public:
  virtual ~TextPaneSandbox() = default;
  virtual TextPanePort& pane() = 0;
  // Replaces the text, as the viewer's loading gives it to the pane.
  virtual void Load(const std::string& text) = 0;
};

struct TextPaneCase {
  const char* what;
  std::function<void(TextPaneSandbox&)> run;
};

inline std::vector<TextPaneCase> TextPaneCases() {
  return {
      {"a double-byte character and a line break each count as one position",
       [](TextPaneSandbox& box) {
         box.Load("ab\r\n表示x\r\nlast");
         TextPanePort& pane = box.pane();
         EXPECT_EQ(pane.Find({0, -1}, "x", true), (TextRange{5, 6}));
         EXPECT_EQ(pane.Find({0, -1}, "表示", true), (TextRange{3, 5}));
         EXPECT_EQ(pane.Find({0, -1}, "last", true), (TextRange{7, 11}));
         EXPECT_EQ(pane.LineOf(0), 0);
         EXPECT_EQ(pane.LineOf(5), 1);
         EXPECT_EQ(pane.LineOf(7), 2);
         EXPECT_EQ(pane.LineCount(), 3);
         pane.Select({3, 6});
         EXPECT_EQ(pane.Selection(), (TextRange{3, 6}));
         EXPECT_EQ(pane.SelectedText(100), "表示x");
       }},
      {"a line break alone, CR or LF, ends a line",
       [](TextPaneSandbox& box) {
         box.Load("a\nb\rc");
         EXPECT_EQ(box.pane().LineCount(), 3);
         EXPECT_EQ(box.pane().Find({0, -1}, "c", true), (TextRange{4, 5}));
       }},
      {"a search stays in its range and follows the case flag",
       [](TextPaneSandbox& box) {
         box.Load("Abc abc ABC");
         TextPanePort& pane = box.pane();
         EXPECT_EQ(pane.Find({0, -1}, "abc", true), (TextRange{4, 7}));
         EXPECT_EQ(pane.Find({0, -1}, "abc", false), (TextRange{0, 3}));
         EXPECT_EQ(pane.Find({5, -1}, "abc", false), (TextRange{8, 11}));
         EXPECT_EQ(pane.Find({0, 6}, "ABC", true), std::nullopt);
         EXPECT_EQ(pane.Find({0, -1}, "abcd", false), std::nullopt);
       }},
      {"the selected text is cut on a character, and selecting to -1 takes all",
       [](TextPaneSandbox& box) {
         box.Load("表示表示");
         TextPanePort& pane = box.pane();
         pane.Select({0, -1});
         EXPECT_EQ(pane.Selection().start, 0);
         EXPECT_GE(pane.Selection().end, 4);  // the control counts its last line's end too
         EXPECT_EQ(pane.SelectedText(5), "表示");
         EXPECT_EQ(pane.SelectedText(8), "表示表示");
         pane.Select({2, 2});
         EXPECT_EQ(pane.SelectedText(8), "");
       }},
  };
}

inline void RunTextPaneCases(const std::function<std::unique_ptr<TextPaneSandbox>()>& make) {
  for (const TextPaneCase& c : TextPaneCases()) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<TextPaneSandbox> box = make();
    c.run(*box);
  }
}

}  // namespace qd::test
