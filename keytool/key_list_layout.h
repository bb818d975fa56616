// How QdKey's window shows a set: its title, its eight columns with the
// widths kept in section QdKey, the cells of a row, and what the window
// keeps of itself there when it closes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen_rect.h"
#include "keytool/key_list.h"
#include "settings/settings_file.h"

namespace qd {

inline constexpr std::string_view kKeyListSection = "QdKey";
inline constexpr int kKeyListColumns = 8;
inline constexpr ScreenRect kDefaultKeyListRect{226, 253, 798, 516};

// The window's title for a set: also how a second start finds the first.
std::string KeyListTitle(KeySet set);

struct KeyColumn {
  std::string_view header;
  int width;
};
// The columns as saved; a width of 0 or less is the default, since a column
// of no width could not be found again. The viewer set's close column is "閉".
std::array<KeyColumn, kKeyListColumns> KeyListColumns(KeySet set, const SettingsSection& saved);

// What each column shows of a binding.
std::array<std::string, kKeyListColumns> KeyRowCells(const KeyRow& row);

// The window's place as saved; one turned inside out is the default.
ScreenRect KeyListRect(const SettingsSection& saved);

// The section written at closing: the place, then the column widths.
SettingsSection KeyListState(const ScreenRect& place,
                             const std::array<int, kKeyListColumns>& widths);

}  // namespace qd
