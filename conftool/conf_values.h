// QdConf's values: the 22 preferences of the four Conf- sections as the
// pages show them, loaded once and written once, in the order of the
// preference table; the rules of the number fields; the font labels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/preference_table.h"
#include "settings/preferences.h"
#include "settings/settings_file.h"

namespace qd {

// A font as QdConf keeps it: the face and the size in tenths of a point,
// exactly as loaded or chosen (never read back from a font object).
struct FontChoice {
  std::string face;  // at most 31 bytes
  int tenths = 100;
  bool operator==(const FontChoice&) const = default;
};

struct ConfValues {
  bool esc = false, new_proc = false, new_tab = false, new_tab_no_chk = false, drop_copy = false;
  // Numbers as stored, also beyond what a field accepts: they are refused
  // only when the user leaves their page or presses OK.
  int64_t folder_open = 0, history = 0, sort = 0, tab_max = 0;
  Colour list_text = 0, list_back = 0, msg_text = 0, msg_back = 0;
  FontChoice display_font;
  std::string jump_folder, command_folder;
  FontChoice viewer_font;
  Colour view_text = 0, view_back = 0;
  int64_t tab_cnt = 0;
  bool operator==(const ConfValues&) const = default;
};

// The 22 keys with the table's defaults; a face name over 31 bytes is cut
// on a character boundary.
ConfValues LoadConfValues(SettingsFile& settings);

// Every key, in the table's order, each section written whole (entries of
// the section that are not preferences are kept after them); the font
// sizes as whole points. False when a write failed.
bool SaveConfValues(SettingsFile& settings, const ConfValues& values);

// A number field's text checked against its preference: digits only, at
// most 2147483647 (what %d stores), within the preference's range. The
// value, or the message that asks for a number.
struct FieldCheck {
  std::optional<int64_t> value;
  std::string refusal;
};
FieldCheck CheckNumberField(std::string_view text, const Preference& preference);

// The colour that the text or background colour button changes: the
// viewer's on the viewer page; on the display page the file list's when its
// sample is the one chosen, else the message area's.
enum class ColourPage { Display, Viewer };
Colour& ColourTarget(ConfValues& values, ColourPage page, bool text, bool list_chosen);

// "<face> - サイズ[<whole points>]".
std::string FontLabel(const FontChoice& font);

}  // namespace qd
