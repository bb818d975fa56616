/*
 * Drives a rich edit control through its messages as the viewer's text pane. Append streams plain
 * text in at the end through ReadStream and puts the selection and scroll position back
 * afterwards. The first append into an empty control also sets the paragraph format. SetLook has
 * to come before Append, because Append uses the font size and tab count that SetLook stores. The
 * other methods each wrap one or two control messages for the selection, finding, lines, scrolling
 * and copying.
 */
#include "viewer/win32/rich_edit_pane_win32.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/cp932.h"
#include "common/point_font.h"

namespace qd {

namespace {

struct StreamSource {
  std::string_view text;
  std::size_t at = 0;
};

// The control asks for the text in pieces of the size it likes (4096
// bytes) and turns each into characters alone: a piece never ends inside a
// double-byte character.
DWORD CALLBACK ReadStream(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
  auto* source = reinterpret_cast<StreamSource*>(cookie);
  const std::string_view rest = source->text.substr(source->at);
  // A negative request is taken as zero; FittingLength then keeps the piece from ending inside a
  // double-byte character.
  const std::size_t room = static_cast<std::size_t>(std::max<LONG>(wanted, 0));
  std::size_t n = cp932::FittingLength(rest, room);
  if (n == 0) n = std::min(rest.size(), room);  // nothing given would end the stream
  std::memcpy(buffer, source->text.data() + source->at, n);
  source->at += n;
  *given = static_cast<LONG>(n);
  return 0;
}

}  // namespace

void RichEditPane::SetLook(const TextLook& look, bool vertical) {
  font_size_ = look.font_size;
  tab_count_ = look.tab_count;
  CHARFORMAT2A cf{};
  cf.cbSize = sizeof cf;
  cf.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE |
              CFM_STRIKEOUT | CFM_CHARSET;
  cf.dwEffects = 0;  // no effects, and no automatic colour
  // yHeight is in twips, 20 to a point, so 10 points gives 200.
  cf.yHeight = look.font_size * 20;
  cf.crTextColor = ColourForDrawing(look.text);
  cf.bCharSet = SHIFTJIS_CHARSET;
  const std::string face = FitFontFace(look.face);
  // cf{} zeroes szFaceName, so the face copied without its NUL stays terminated as long as it is
  // shorter than the field.
  std::memcpy(cf.szFaceName, face.data(), face.size());
  SendMessageA(control_, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&cf));
  SendMessageA(control_, EM_SETBKGNDCOLOR, 0, ColourForDrawing(look.back));
  DWORD options = ECO_AUTOWORDSELECTION | ECO_AUTOVSCROLL | ECO_AUTOHSCROLL | ECO_READONLY |
                  ECO_WANTRETURN | ECO_NOHIDESEL;
  if (vertical) options |= ECO_VERTICAL;
  SendMessageA(control_, EM_SETOPTIONS, ECOOP_SET, options);
}

void RichEditPane::SetLimit(long long characters) {
  // The count goes to the control as a LONG, so anything larger is held at 0x7FFFFFFE.
  SendMessageA(control_, EM_EXLIMITTEXT, 0,
               static_cast<LPARAM>(std::min<long long>(characters, 0x7FFFFFFE)));
}

long RichEditPane::Length() {
  GETTEXTLENGTHEX length{GTL_NUMCHARS, CP_ACP};
  return static_cast<long>(
      SendMessageA(control_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
}

void RichEditPane::Append(std::string_view text) {
  // Redraw is off while the selection moves to the end and back, so the jump never shows on
  // screen.
  SendMessageA(control_, WM_SETREDRAW, FALSE, 0);
  const TextRange kept = Selection();
  POINT scroll{};
  SendMessageA(control_, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
  const long start = Length();
  Select({start, start});
  StreamSource source{text, 0};
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, ReadStream};
  SendMessageA(control_, EM_STREAMIN, SF_TEXT | SFF_SELECTION, reinterpret_cast<LPARAM>(&stream));

  // A stream-in into an empty control gives its paragraphs the default
  // format: the indents and the tab stops go onto the first piece after it
  // is in. Text appended later takes the format of the paragraph it is
  // appended to.
  if (start == 0) {
    // w is 10 twips a point, half the font size, and is used as the width of a half-width
    // character: 10 points gives 100.
    const int w = font_size_ * 10;
    PARAFORMAT2 pf{};
    pf.cbSize = sizeof pf;
    pf.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_NUMBERINGSTYLE | PFM_TABSTOPS;
    pf.dxStartIndent = w;
    // The first line of each paragraph starts w in from the margin, and wrapped lines start at the
    // margin itself.
    pf.dxOffset = -w;
    pf.wAlignment = PFA_LEFT;
    pf.wNumberingStyle = 2;
    pf.cTabCount = MAX_TAB_STOPS;
    // Each tab stop lies w past a multiple of tab_count widths: with a tab count of 4 and w of
    // 100, the stops are at 500, 900, 1300 and so on.
    for (int i = 0; i < MAX_TAB_STOPS; ++i) pf.rgxTabs[i] = (i + 1) * tab_count_ * w + w;
    // The format is applied to the whole text, which at this point is only the first piece.
    Select({0, -1});
    SendMessageA(control_, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
  }

  Select(kept);
  SendMessageA(control_, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
  SendMessageA(control_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(control_, nullptr, FALSE);
}

TextRange RichEditPane::Selection() {
  CHARRANGE r{};
  SendMessageA(control_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&r));
  return {r.cpMin, r.cpMax};
}

void RichEditPane::Select(TextRange range) {
  CHARRANGE r{range.start, range.end};
  SendMessageA(control_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&r));
}

std::string RichEditPane::SelectedText(std::size_t max_bytes) {
  const TextRange r = Selection();
  if (r.end <= r.start) return {};
  // A character is one or two bytes: as many characters as bytes is enough.
  const long end = std::min<long>(r.end, r.start + static_cast<long>(max_bytes));
  // There is room for two bytes a character plus the NUL that EM_GETTEXTRANGE writes.
  std::string text(static_cast<std::size_t>(end - r.start) * 2 + 1, '\0');
  TEXTRANGEA range{{r.start, end}, text.data()};
  const LRESULT n = SendMessageA(control_, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
  text.resize(static_cast<std::size_t>(std::max<LRESULT>(n, 0)));
  // Double-byte characters can take the bytes past max_bytes; the cut ends on a character
  // boundary, so 2048 double-byte characters keep 2048 bytes, which is 1024 characters.
  text.resize(cp932::FittingLength(text, max_bytes));
  return text;
}

std::optional<TextRange> RichEditPane::Find(TextRange within, std::string_view text,
                                            bool match_case) {
  const std::string needle(text);
  FINDTEXTEXA find{};
  find.chrg = {within.start, within.end};
  find.lpstrText = needle.c_str();
  const WPARAM flags = FR_DOWN | (match_case ? FR_MATCHCASE : 0);
  // A negative answer means no match; a match's own range comes back in chrgText.
  if (SendMessageA(control_, EM_FINDTEXTEX, flags, reinterpret_cast<LPARAM>(&find)) < 0) {
    return std::nullopt;
  }
  return TextRange{find.chrgText.cpMin, find.chrgText.cpMax};
}

int RichEditPane::LineOf(long position) {
  return static_cast<int>(SendMessageA(control_, EM_EXLINEFROMCHAR, 0, position));
}

int RichEditPane::LineCount() {
  return static_cast<int>(SendMessageA(control_, EM_GETLINECOUNT, 0, 0));
}

int RichEditPane::FirstVisibleLine() {
  return static_cast<int>(SendMessageA(control_, EM_GETFIRSTVISIBLELINE, 0, 0));
}

int RichEditPane::TextAreaHeight() {
  RECT r{};
  SendMessageA(control_, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
  return r.bottom - r.top;
}

void RichEditPane::ScrollLines(int lines) { SendMessageA(control_, EM_LINESCROLL, 0, lines); }

void RichEditPane::Copy() { SendMessageA(control_, WM_COPY, 0, 0); }

// Set with an or, taken away with an exclusive or.
void RichEditPane::SetVertical(bool vertical) {
  SendMessageA(control_, EM_SETOPTIONS, vertical ? ECOOP_OR : ECOOP_XOR, ECO_VERTICAL);
}

}  // namespace qd
