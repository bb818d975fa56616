// The viewer's texts: title, search text, the %t and %l pass, the load
// note, and the file's bytes made fit for the control.
#include "viewer/viewer_text.h"

#include "common/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qd {
namespace {

TEST(ViewerTitle, ShowsThePathTheLineFromOneAndTheCount) {
  EXPECT_EQ(ViewerTitle("C:\\表示\\a.txt", 2, 120, ""), " C:\\表示\\a.txt　[   3/ 120]");
  EXPECT_EQ(ViewerTitle("a", 12344, 12345, ""), " a　[12345/12345]");
  EXPECT_EQ(ViewerTitle("a", 0, 1, "読み込み中 5%"), " a　[   1/   1]　（読み込み中 5%）");
}

// 127 bytes at most, never half a character; a selection gives its first
// line only.
TEST(SearchText, IsCutOnACharacterAndTakesOneLine) {
  const std::string ascii(126, 'a');
  EXPECT_EQ(CutSearchText(ascii + "表"), ascii);  // 表 would end at byte 128
  EXPECT_EQ(CutSearchText(ascii + "b表"), ascii + "b");
  EXPECT_EQ(CutSearchText(std::string(63, 'x') + std::string(40, 'y')),
            std::string(63, 'x') + std::string(40, 'y'));
  std::string japanese;
  for (int i = 0; i < 70; ++i) japanese += "ソ";
  EXPECT_EQ(CutSearchText(japanese).size(), 126u);
  EXPECT_EQ(SearchTextFromSelection("first 表示\r\nsecond"), "first 表示");
  EXPECT_EQ(SearchTextFromSelection("one\rtwo"), "one");
  EXPECT_EQ(SearchTextFromSelection("十申\nx"), "十申");
}

TEST(ExpandViewerMacros, PutsTheSelectionAndTheLineAndLeavesTheRest) {
  const struct {
    const char* text;
    const char* selection;
    int line;
    const char* expanded;
  } cases[] = {
      {"/line:%l %t", "xy z ", 0, "/line:0 xy z"},
      {"%t|%l", " \t表示 \r\n", 41, "表示|41"},
      {"%p %d %%", "x", 0, "%p %d %%"},  // the filer's pass comes after
      {"a%表b", "x", 0, "a%表b"},
      {"100%", "x", 0, "100%"},
      {"%t%t", "%l", 7, "%l%l"},  // inserted text is not scanned again
      {"%T%L", "x", 3, "%T%L"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExpandViewerMacros(c.text, c.selection, c.line), c.expanded) << c.text;
  }
  // A long selection is bounded, on a character boundary.
  std::string long_selection(kSelectedTextMax - 1, 'a');
  long_selection += "表表";
  EXPECT_EQ(ExpandViewerMacros("%t", long_selection, 0), std::string(kSelectedTextMax - 1, 'a'));
}

TEST(LoadNote, SaysHowFarOrThatOnlyTheStartIsShown) {
  EXPECT_EQ(LoadNote(100, 100, false), "");
  EXPECT_EQ(LoadNote(100, 100, true), "");
  EXPECT_EQ(LoadNote(25, 100, false), "読み込み中 25%");
  EXPECT_EQ(LoadNote(8ull << 20, 200ull << 20, true), "先頭 8192 KB まで表示／全 204800 KB");
}

// The same bytes cut anywhere into pieces give the same text, and no piece
// ends on a lead byte.
TEST(TextPieces, NeverSplitACharacterAndShowHiddenBytes) {
  const std::string file = std::string("ab\x00\x01\t\r\n", 7) + "表示\x7f" + "ソ" + "\x81";
  const std::string whole = std::string("ab\xA5\xA5\t\r\n") + "表示\xA5" + "ソ" + "\xA5";
  for (std::size_t cut = 0; cut <= file.size(); ++cut) {
    TextPieces pieces;
    std::string first, second;
    pieces.Convert(std::string_view(file).substr(0, cut), false, first);
    pieces.Convert(std::string_view(file).substr(cut), true, second);
    EXPECT_EQ(first + second, whole) << cut;
    // A lead byte at a piece's end would be shown as a wrong character.
    if (!first.empty()) {
      const std::size_t last = cp932::LastCharStart(first);
      EXPECT_FALSE(last + 1 == first.size() &&
                   cp932::IsLeadByte(static_cast<unsigned char>(first[last])))
          << cut;
    }
  }
  // A lead byte before a byte that cannot follow it shows alone.
  TextPieces pieces;
  std::string out;
  pieces.Convert("\x95\n", true, out);
  EXPECT_EQ(out, "\xA5\n");
}

// Reads a file of `size` bytes ("a"s) as the window does, `have` of them
// still there; returns the sizes read, the text and the last note.
struct Loaded {
  std::vector<std::size_t> reads;
  std::size_t text = 0;
  std::string note;
  uint64_t limit = 0;
};
Loaded LoadAll(uint64_t size, uint64_t have) {
  PieceLoad load(size);
  Loaded out;
  out.limit = load.limit();
  uint64_t at = 0;
  while (!load.done()) {
    const std::size_t n = load.NextRead();
    out.reads.push_back(n);
    const std::size_t got = static_cast<std::size_t>(std::min<uint64_t>(n, have - at));
    at += got;
    out.text += load.Take(std::string(got, 'a')).size();
    if (out.reads.size() == 1) out.note = load.Note();
    if (out.reads.size() > 1000) break;
  }
  out.note += "|" + load.Note();
  return out;
}

TEST(PieceLoad, ReadsASmallPieceFirstThenBigOnesUpToTheLimit) {
  const Loaded small = LoadAll(100 * 1024, 100 * 1024);
  EXPECT_EQ(small.reads, (std::vector<std::size_t>{16 * 1024, 64 * 1024, 20 * 1024}));
  EXPECT_EQ(small.text, 100u * 1024);
  EXPECT_EQ(small.note, "読み込み中 16%|");

  // Beyond the limit only the start is loaded, and the title says so.
  const Loaded big = LoadAll(kViewerLoadLimit * 3, kViewerLoadLimit * 3);
  EXPECT_EQ(big.limit, kViewerLoadLimit);
  EXPECT_EQ(big.text, kViewerLoadLimit);
  EXPECT_EQ(big.note.substr(big.note.find('|')), "|先頭 8192 KB まで表示／全 24576 KB");

  // A file cut short while it loads ends where its bytes did, with no note.
  const Loaded cut = LoadAll(100 * 1024, 20 * 1024);
  EXPECT_EQ(cut.reads, (std::vector<std::size_t>{16 * 1024, 64 * 1024}));
  EXPECT_EQ(cut.text, 20u * 1024);
  EXPECT_EQ(cut.note.substr(cut.note.find('|')), "|");

  // An empty file is done at the first read of nothing.
  const Loaded empty = LoadAll(0, 0);
  EXPECT_EQ(empty.reads, (std::vector<std::size_t>{0}));
  EXPECT_EQ(empty.note, "|");
}

}  // namespace
}  // namespace qd
