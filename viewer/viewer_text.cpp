/*
 * Builds the viewer's strings and turns file bytes into text for the control, all over cp932 text.
 * ViewerTitle, the search-text cutters and ExpandViewerMacros are plain functions of their
 * arguments. TextPieces carries one pending lead byte from one Convert call to the next. PieceLoad
 * sizes each read, passes the bytes through its TextPieces and keeps the counts the title's note
 * is made from.
 */
#include "viewer/viewer_text.h"

#include <algorithm>
#include <cstdio>

#include "common/cp932.h"

namespace qd {

namespace {

constexpr char kPlaceholder = static_cast<char>(0xA5);  // "･", one byte

bool IsHidden(unsigned char c) {
  return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::string ViewerTitle(std::string_view path, int caret_line, int line_count,
                        std::string_view note) {
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "　[%4d/%4d]", caret_line + 1, line_count);
  std::string title = " " + std::string(path) + numbers;
  if (!note.empty()) title += "　（" + std::string(note) + "）";
  return title;
}

std::string CutSearchText(std::string_view text) {
  return std::string(text.substr(0, cp932::FittingLength(text, kSearchTextMax)));
}

std::string SearchTextFromSelection(std::string_view selection) {
  std::size_t end = selection.size();
  // The earlier of the first CR and the first LF ends the text; with neither, the whole selection
  // goes on to the cut.
  for (char stop : {'\r', '\n'}) {
    const std::size_t at = cp932::FindChar(selection, stop);
    if (at < end) end = at;
  }
  return CutSearchText(selection.substr(0, end));
}

std::string ExpandViewerMacros(std::string_view text, std::string_view selection, int caret_line) {
  std::string_view selected =
      selection.substr(0, cp932::FittingLength(selection, kSelectedTextMax));
  while (!selected.empty() && IsBlank(selected.front())) selected.remove_prefix(1);
  // A trail byte is never blank, so the end can be trimmed byte by byte.
  while (!selected.empty() && IsBlank(selected.back())) selected.remove_suffix(1);
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t n = cp932::CharLength(text, i);
    // Any byte but "%", a double-byte character, and a "%" that is the last byte are all copied as
    // they are.
    if (n != 1 || text[i] != '%' || i + 1 >= text.size()) {
      out.append(text.substr(i, n));
      i += n;
      continue;
    }
    const std::size_t m = cp932::CharLength(text, i + 1);
    const char macro = m == 1 ? text[i + 1] : '\0';
    if (macro == 't') {
      out.append(selected);
    } else if (macro == 'l') {
      out += std::to_string(caret_line);
    } else {
      out.append(text.substr(i, 1 + m));  // for the filer's macros
    }
    // The "%" and the character after it are passed together, so "%%t" copies "%%" and then "t"; a
    // replacement is never scanned again.
    i += 1 + m;
  }
  return out;
}

std::string LoadNote(uint64_t loaded, uint64_t size, bool stopped) {
  // A file stopped at the limit shows the loaded KB rounded down and the total rounded up:
  // 8,388,608 of 10,000,000 bytes gives 8192 and 9766. The percentage cannot overflow, because
  // loaded stays within the 8 MB limit.
  if (loaded >= size) return {};
  char text[96];
  if (stopped) {
    std::snprintf(text, sizeof text, "先頭 %llu KB まで表示／全 %llu KB",
                  static_cast<unsigned long long>(loaded / 1024),
                  static_cast<unsigned long long>((size + 1023) / 1024));
  } else {
    std::snprintf(text, sizeof text, "読み込み中 %d%%", static_cast<int>(loaded * 100 / size));
  }
  return text;
}

void TextPieces::Convert(std::string_view raw, bool last, std::string& out) {
  out.reserve(out.size() + raw.size() + 1);
  std::size_t i = 0;
  // A lead byte held over from the last piece joins this piece's first byte when that byte is a
  // trail byte. Otherwise the held byte shows as the placeholder, unless this piece is empty and
  // more pieces are to come.
  if (has_pending_) {
    has_pending_ = false;
    if (!raw.empty() && cp932::IsTrailByte(static_cast<unsigned char>(raw[0]))) {
      out += pending_;
      out += raw[0];
      i = 1;
    } else if (!raw.empty() || last) {
      out += kPlaceholder;
    } else {
      has_pending_ = true;  // an empty piece changes nothing
    }
  }
  for (; i < raw.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(raw[i]);
    if (cp932::IsLeadByte(c)) {
      // A lead byte that ends a piece waits for the next piece; in the last piece it can have no
      // trail byte.
      if (i + 1 == raw.size()) {
        if (last) {
          out += kPlaceholder;
        } else {
          pending_ = raw[i];
          has_pending_ = true;
        }
      } else if (cp932::IsTrailByte(static_cast<unsigned char>(raw[i + 1]))) {
        out += raw[i];
        out += raw[++i];
      } else {
        out += kPlaceholder;  // the next byte starts a character of its own
      }
    } else if (IsHidden(c)) {
      out += kPlaceholder;
    } else {
      out += raw[i];
    }
  }
}

std::size_t PieceLoad::NextRead() const {
  if (done_) return 0;
  const uint64_t piece = loaded_ == 0 ? kViewerFirstPiece : kViewerPiece;
  return static_cast<std::size_t>(std::min(piece, limit_ - loaded_));
}

std::string PieceLoad::Take(std::string_view raw) {
  const std::size_t wanted = NextRead();
  loaded_ += raw.size();
  // Loading ends on a short read, on a request for nothing, or at the limit. A 20,000-byte file
  // reads 16,384 bytes, then 3,616 (not 65,536), and ends.
  done_ = done_ || raw.size() < wanted || wanted == 0 || loaded_ >= limit_;
  // A file cut short while it loaded ends where its bytes did.
  if (done_ && loaded_ < limit_) size_ = limit_ = loaded_;
  std::string text;
  pieces_.Convert(raw, done_, text);
  return text;
}

std::string PieceLoad::Note() const { return LoadNote(loaded_, size_, done_); }

}  // namespace qd
