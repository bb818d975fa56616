// QdKey's list of one key set: the bindings as rows, loaded from and written
// to Qd.ini, kept in the order of their key names, and the rules a binding
// must meet before it goes into the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/key_codes.h"
#include "settings/settings_file.h"

namespace qd {

// One binding as the list shows it.
struct KeyRow {
  std::string key_name;  // empty for a code no key name has (a hand-edited file)
  bool shift = false, ctrl = false, alt = false;
  std::string command_name;  // empty when the set's table has no such command
  std::string option, option2;
  bool close = false;
  int stored_code = 0;  // the code it was loaded with; kept for a key without a name
  bool operator==(const KeyRow&) const = default;
};

// The key code a row is written with: its key name's with the modifiers'
// bands; a row whose key has no name keeps the code it was loaded with.
int KeyCodeOf(const KeyRow& row);

// The set as QdKey lists it: the codes of KeySet0, KeySet1, ... up to the
// first missing or 0 one, each once, with their command and options; in
// the order of their key names.
std::vector<KeyRow> LoadKeyRows(SettingsFile& settings, KeySet set);

// Writes the set from the rows, each section whole: the commands and the
// options first, then the list of codes, so that a write cut anywhere
// leaves every section the old one or the new one and a filer never finds
// its key table empty. False when a write failed.
bool SaveKeyRows(SettingsFile& settings, KeySet set, const std::vector<KeyRow>& rows);

// Where the row goes among rows kept in key-name order: after the rows of
// the same name (so that the row just added is the one selected).
int InsertRow(std::vector<KeyRow>& rows, KeyRow row);
// The row with the same key and modifiers, or -1.
int FindSameKey(const std::vector<KeyRow>& rows, const KeyRow& row, int except = -1);
// The row to select once row `deleted` is gone: the one now at its index,
// or the last; -1 when none is left.
int RowAfterDelete(int deleted, int count_after);

// What the edit dialog's OK refuses, in the order it tests.
enum class EditRefusal { None, NoKey, NeedsModifier, NoCommand, NoOption, OptionTooLong };
std::string_view RefusalText(EditRefusal refusal);

// The longest option the dialog takes.
inline constexpr std::size_t kOptionMax = 259;

// Tests a row as the edit dialog's OK does and, when it passes, drops the
// options its command does not take (option 2 unless its kind is 2).
EditRefusal CheckRow(KeySet set, KeyRow& row);

// The option kind of the command named in the set's table (0 for none).
int OptionKindOf(KeySet set, std::string_view command_name);

// What 参照 offers for the command named: a program for the commands that
// start one, a folder for those that move to one, nothing for the rest.
enum class OptionBrowse { None, Program, Folder };
OptionBrowse BrowseKindOf(KeySet set, std::string_view command_name);

// The macro list of the edit dialog; the viewer's has two more.
std::vector<std::string_view> MacroEntries(KeySet set);
// Option 2 with the macro of an entry ("%f ：ファイル名") appended.
std::string AppendMacro(std::string_view option2, std::string_view entry);

// What a key already does in the rows, for the add dialog: "Ctrl+F: 検索"
// style text, empty when the key is free.
std::string BoundTo(const std::vector<KeyRow>& rows, const KeyRow& row);

}  // namespace qd
