// The viewer's texts: its title, the search text, the program template's
// two viewer macros, and the bytes of a file made fit for the text control.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qd {

// The longest search text; a longer one is cut on a character boundary.
inline constexpr std::size_t kSearchTextMax = 127;
// The most of a selection that %t hands to a program.
inline constexpr std::size_t kSelectedTextMax = 2048;

// " <path>　[<line>/<count>]" with the line counting from 1; `note` (what
// is not shown yet) follows in brackets when there is one.
std::string ViewerTitle(std::string_view path, int caret_line, int line_count,
                        std::string_view note);

// A text for the search: cut to kSearchTextMax bytes, never inside a
// double-byte character.
std::string CutSearchText(std::string_view text);
// The search dialog's text taken from a selection: its first line only.
std::string SearchTextFromSelection(std::string_view selection);

// The viewer's pass over a program template before the filer's macros: %t
// the selection with white space trimmed (at most kSelectedTextMax bytes),
// %l the caret line counting from 0; any other "%" stays with the
// character after it. Scanning goes on after each replacement.
std::string ExpandViewerMacros(std::string_view text, std::string_view selection, int caret_line);

// What the title says of a file loaded in pieces: how far loading is, or
// that only the start of a file too big for the control is shown; empty
// once the whole file is there.
std::string LoadNote(uint64_t loaded, uint64_t size, bool stopped);

// Bytes of a file turned into text the control can show whole: NUL and the
// other control bytes but TAB, CR and LF become "･"; a double-byte
// character is never split between two pieces, and a lead byte without its
// trail byte shows as "･" too. The file itself is never changed.
class TextPieces {
 public:
  // Appends the text of `raw` to `out`; a lead byte at its end waits for
  // the next piece unless this is the last.
  void Convert(std::string_view raw, bool last, std::string& out);

 private:
  char pending_ = 0;
  bool has_pending_ = false;
};

// The most of a file the control is given: under Wine it keeps about 80
// bytes a character, and a 32-bit process has 2 GB.
inline constexpr uint64_t kViewerLoadLimit = 8ull << 20;
// The first piece is shown at once; the rest follow while the window waits
// for input, a piece at a time.
inline constexpr std::size_t kViewerFirstPiece = 16 * 1024;
inline constexpr std::size_t kViewerPiece = 64 * 1024;

// A file of `size` bytes loaded a piece at a time, up to kViewerLoadLimit:
// how much to read next, the text each piece makes, and the title's note.
class PieceLoad {
 public:
  explicit PieceLoad(uint64_t size) : size_(size), limit_(size < kViewerLoadLimit ? size : kViewerLoadLimit) {}
  // The bytes that will be loaded at most; a character is at least a byte.
  uint64_t limit() const { return limit_; }
  bool done() const { return done_; }
  // How many bytes to read for the next piece.
  std::size_t NextRead() const;
  // The text of the bytes read; fewer than asked means the file ended
  // there (it was cut short while it loaded).
  std::string Take(std::string_view raw);
  std::string Note() const;

 private:
  uint64_t size_, limit_, loaded_ = 0;
  bool done_ = false;
  TextPieces pieces_;
};

}  // namespace qd
