/*
 * Moves QdConf's values between the settings file and a ConfValues. LoadConfValues reads each
 * preference through the table's read helpers. SaveConfValues writes the four sections whole
 * through WriteSection, which keeps any key that is not a preference after the preferences.
 * CheckNumberField judges a number field's text before it reaches the values, and ColourTarget
 * picks the colour a button edits. Counts travel as 64-bit numbers, so a negative stored count
 * reads as its unsigned value and is written back as the same 32-bit text.
 */
#include "conftool/conf_values.h"

#include <algorithm>
#include <vector>

#include "common/cp932.h"
#include "common/point_font.h"

namespace qd {

namespace {

// A count is unsigned in use: a stored "-1" or "4294967295" is shown as
// the number it stands for.
int64_t CountOf(SettingsFile& s, const Preference& p) {
  const int32_t stored = ReadNumber(s, p);
  // A stored -1 becomes 4294967295. Number later casts it back to 32 bits and writes "-1", so the
  // file's text survives a load and a save.
  return stored < 0 ? int64_t{stored} + (int64_t{1} << 32) : stored;
}

FontChoice FontOf(SettingsFile& s, const Preference& face, const Preference& size) {
  // The face is cut on a character boundary, and the whole points become tenths, held within int.
  return {FitFontFace(ReadText(s, face)), FontTenths(ReadNumber(s, size))};
}

// The cast to int32 undoes CountOf: a value above 2147483647 is written as the negative number it
// was read from.
std::string Number(int64_t value) { return std::to_string(static_cast<int32_t>(value)); }

// The section's preferences first, in the table's order; anything else a
// hand had put there after them.
bool WriteSection(SettingsFile& s, std::string_view section, SettingsSection entries) {
  // entries is a copy, so the section's foreign keys are appended locally. A stored key that
  // matches a preference without regard to case is dropped, and the new value takes its place.
  for (const SettingsEntry& old : s.ReadSection(section)) {
    const bool ours = std::any_of(entries.begin(), entries.end(), [&](const SettingsEntry& e) {
      return cp932::EqualNoCase(e.key, old.key);
    });
    if (!ours) entries.push_back(old);
  }
  return s.WriteSection(section, entries);
}

}  // namespace

ConfValues LoadConfValues(SettingsFile& s) {
  ConfValues v;
  v.esc = ReadFlag(s, pref::kEsc);
  v.new_proc = ReadFlag(s, pref::kNewProc);
  v.new_tab = ReadFlag(s, pref::kNewTab);
  v.new_tab_no_chk = ReadFlag(s, pref::kNewTabNoChk);
  v.drop_copy = ReadFlag(s, pref::kDropCopy);
  v.folder_open = CountOf(s, pref::kFolderOpen);
  v.history = CountOf(s, pref::kHistory);
  v.sort = CountOf(s, pref::kSort);
  v.tab_max = CountOf(s, pref::kTabMax);
  v.list_text = static_cast<Colour>(ReadNumber(s, pref::kListText));
  v.list_back = static_cast<Colour>(ReadNumber(s, pref::kListBack));
  v.msg_text = static_cast<Colour>(ReadNumber(s, pref::kMsgText));
  v.msg_back = static_cast<Colour>(ReadNumber(s, pref::kMsgBack));
  v.display_font = FontOf(s, pref::kFontName, pref::kFontSize);
  v.jump_folder = ReadText(s, pref::kJumpFolder);
  v.command_folder = ReadText(s, pref::kCommandFolder);
  v.viewer_font = FontOf(s, pref::kViewFontName, pref::kViewFontSize);
  v.view_text = static_cast<Colour>(ReadNumber(s, pref::kViewText));
  v.view_back = static_cast<Colour>(ReadNumber(s, pref::kViewBack));
  v.tab_cnt = CountOf(s, pref::kTabCnt);
  return v;
}

bool SaveConfValues(SettingsFile& s, const ConfValues& v) {
  // The stored texts: flags as 1 or 0, colours as signed 32-bit decimals, and fonts as whole
  // points, so 105 tenths is written as 10.
  auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
  auto colour = [](Colour c) { return std::to_string(static_cast<int32_t>(c)); };
  auto points = [](const FontChoice& f) { return std::to_string(f.tenths / 10); };
  const bool main = WriteSection(s, pref::kMain,
                                 {{"Esc", flag(v.esc)},
                                  {"NewProc", flag(v.new_proc)},
                                  {"NewTab", flag(v.new_tab)},
                                  {"NewTabNoChk", flag(v.new_tab_no_chk)},
                                  {"DropCopy", flag(v.drop_copy)},
                                  {"FolderOpen", Number(v.folder_open)},
                                  {"History", Number(v.history)},
                                  {"Sort", Number(v.sort)},
                                  {"TabMax", Number(v.tab_max)}});
  const bool display = WriteSection(s, pref::kDisplay,
                                    {{"ListText", colour(v.list_text)},
                                     {"ListBack", colour(v.list_back)},
                                     {"MsgText", colour(v.msg_text)},
                                     {"MsgBack", colour(v.msg_back)},
                                     {"FontName", v.display_font.face},
                                     {"FontSize", points(v.display_font)}});
  const bool folder = WriteSection(s, pref::kFolder,
                                   {{"JumpFolder", v.jump_folder},
                                    {"CommandFolder", v.command_folder}});
  const bool viewer = WriteSection(s, pref::kFileView,
                                   {{"FontName", v.viewer_font.face},
                                    {"FontSize", points(v.viewer_font)},
                                    {"ViewText", colour(v.view_text)},
                                    {"ViewBack", colour(v.view_back)},
                                    {"TabCnt", Number(v.tab_cnt)}});
  // All four sections are written even when an earlier one fails; the result is false if any of
  // them failed.
  return main && display && folder && viewer;
}

FieldCheck CheckNumberField(std::string_view text, const Preference& p) {
  // An empty text, a sign or a blank is refused, as is any other non-digit.
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  if (!digits) return {std::nullopt, "数値を入力してください。"};
  int64_t value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    // The check runs after each digit, so a long string of digits is refused before value could
    // overflow.
    if (value > pref::kCountHighest) {
      return {std::nullopt, "2147483647 以下の数値を入力してください。"};
    }
  }
  // A preference whose bounds are both kAny accepts any value up to kCountHighest.
  const bool ranged = p.lowest != pref::kAny || p.highest != pref::kAny;
  if (ranged && (value < p.lowest || value > p.highest)) {
    return {std::nullopt, std::to_string(p.lowest) + " から " + std::to_string(p.highest) +
                              " までの数値を入力してください。"};
  }
  return {value, {}};
}

std::string FontLabel(const FontChoice& font) {
  // Tenths are cut to whole points, the same as SaveConfValues stores them.
  return font.face + " - サイズ[" + std::to_string(font.tenths / 10) + "]";
}

Colour& ColourTarget(ConfValues& values, ColourPage page, bool text, bool list_chosen) {
  // The viewer page has one pair of colours. On the display page the chosen sample picks between
  // the list's colours and the message area's.
  if (page == ColourPage::Viewer) return text ? values.view_text : values.view_back;
  if (list_chosen) return text ? values.list_text : values.list_back;
  return text ? values.msg_text : values.msg_back;
}

}  // namespace qd
