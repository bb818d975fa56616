/*
 * Turns the saved QdKey section into the window's columns and place, and turns the window's place
 * and column widths back into that section. kSpecs pairs each column's header with the entry name
 * its width is stored under and with its default width. KeyListColumns and KeyListState both walk
 * kSpecs in the same order, so a width read back lands on the column it was saved from.
 */
#include "keytool/key_list_layout.h"

namespace qd {

namespace {

struct ColumnSpec {
  std::string_view header;
  std::string_view key;  // its width's name in section QdKey
  int width;
};
constexpr ColumnSpec kSpecs[kKeyListColumns] = {
    {"キー", "Key", 70},        {"S", "Shift", 20},         {"C", "Ctrl", 20},
    {"A", "Alt", 20},           {"機能", "Func", 200},      {"オプション", "Option", 300},
    {"オプション２", "Option2", 200}, {"－", "Close", 24}};

}  // namespace

std::string KeyListTitle(KeySet set) {
  return set == KeySet::Viewer ? " Ｑｄ：キー設定（ビューア）" : " Ｑｄ：キー設定";
}

std::array<KeyColumn, kKeyListColumns> KeyListColumns(KeySet set, const SettingsSection& saved) {
  std::array<KeyColumn, kKeyListColumns> columns{};
  for (int i = 0; i < kKeyListColumns; ++i) {
    const ColumnSpec& spec = kSpecs[i];
    const int width = SectionInt(saved, spec.key, spec.width);
    // For example, a saved Func width of 0 or -5 gives back the default 200.
    columns[i] = {spec.header, width > 0 ? width : spec.width};
  }
  if (set == KeySet::Viewer) columns[kKeyListColumns - 1].header = "閉";
  return columns;
}

std::array<std::string, kKeyListColumns> KeyRowCells(const KeyRow& row) {
  return {row.key_name,   row.shift ? "S" : "", row.ctrl ? "C" : "", row.alt ? "A" : "",
          row.command_name, row.option,         row.option2,        row.close ? "1" : ""};
}

ScreenRect KeyListRect(const SettingsSection& saved) {
  const ScreenRect& d = kDefaultKeyListRect;
  const ScreenRect r{SectionInt(saved, "left", d.left), SectionInt(saved, "top", d.top),
                     SectionInt(saved, "right", d.right), SectionInt(saved, "bottom", d.bottom)};
  // A rect whose right is not past its left, or whose bottom is not past its top, is replaced as a
  // whole, not side by side.
  return r.right > r.left && r.bottom > r.top ? r : d;
}

SettingsSection KeyListState(const ScreenRect& place,
                             const std::array<int, kKeyListColumns>& widths) {
  SettingsSection state = {{"left", std::to_string(place.left)},
                           {"top", std::to_string(place.top)},
                           {"right", std::to_string(place.right)},
                           {"bottom", std::to_string(place.bottom)}};
  for (int i = 0; i < kKeyListColumns; ++i) {
    state.push_back({std::string(kSpecs[i].key), std::to_string(widths[i])});
  }
  return state;
}

}  // namespace qd
