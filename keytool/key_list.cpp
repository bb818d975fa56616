/*
 * Turns one key set of Qd.ini into rows and back, and holds the rules and texts that the QdKey
 * dialogs apply to a row. LoadKeyRows reads the set's index, keys and options sections, and
 * SaveKeyRows writes them again from the rows, with KeyCodeOf deciding the code each row is stored
 * under. Rows stay sorted by key name: LoadKeyRows sorts them and InsertRow keeps that order on
 * each insert. CheckRow maps the settings' own binding check onto the refusals the edit dialog
 * shows, then trims the options the command does not take.
 */
#include "keytool/key_list.h"

#include <algorithm>
#include <set>

#include "common/cp932.h"
#include "settings/command_table.h"
#include "settings/key_sets.h"

namespace qd {

namespace {

// The list keeps its rows in the order of their key names.
bool NameBefore(const KeyRow& a, const KeyRow& b) {
  // The cp932 comparison ignores case, so rows differing only in case sort together; ties keep
  // their order because callers use stable_sort and upper_bound.
  return cp932::CompareNoCase(a.key_name, b.key_name) < 0;
}

const CommandRow* CommandNamed(KeySet set, std::string_view name) {
  for (const CommandRow& row : CommandTableOf(set)) {
    // Group headers of the table are skipped, so a header's name never resolves to a command; the
    // first non-header row with that name wins.
    if (row.value != kGroupHeader && row.name == name) return &row;
  }
  return nullptr;
}

// A section written whole, or taken away when it has nothing left.
bool WriteWhole(SettingsFile& settings, std::string_view section, const SettingsSection& entries) {
  if (!entries.empty()) return settings.WriteSection(section, entries);
  settings.DeleteSection(section);
  // Deleting reports nothing, so success is judged by reading the section back and finding it
  // empty.
  return settings.ReadSection(section).empty();
}

}  // namespace

int KeyCodeOf(const KeyRow& row) {
  const int vk = VirtualKeyOfName(row.key_name);
  // A row with no name, or with a name no virtual key has, falls back to the code it was loaded
  // with; for example, a hand-edited code with no key name is saved under the same code.
  if (row.key_name.empty() || vk == 0) return row.stored_code;
  return MakeKeyCode(vk, row.shift, row.ctrl, row.alt);
}

std::vector<KeyRow> LoadKeyRows(SettingsFile& settings, KeySet set) {
  const KeySetSections& sections = SectionsOf(set);
  const SettingsSection index = settings.ReadSection(sections.index);
  const SettingsSection keys = settings.ReadSection(sections.keys);
  const SettingsSection options = settings.ReadSection(sections.options);
  const CommandTable& table = CommandTableOf(set);
  std::vector<KeyRow> rows;
  std::set<int> seen;
  for (int i = 0;; ++i) {
    // KeySet0, KeySet1 and so on are read until one is missing or 0, since SectionInt gives the
    // default 0 for a missing entry; a gap ends the list.
    const int code = SectionInt(index, "KeySet" + std::to_string(i), 0);
    if (code == 0) break;
    if (!seen.insert(code).second) continue;  // a code listed twice is one binding
    const DecodedKey key = DecodeKeyCode(code);
    KeyRow row;
    row.key_name = std::string(NameOfVirtualKey(key.vk));
    row.shift = key.shift;
    row.ctrl = key.ctrl;
    row.alt = key.alt;
    // A command value the table does not know leaves command_name empty, and the row is still
    // listed.
    const CommandRow* command = table.Find(SectionInt(keys, std::to_string(code), 0));
    if (command) row.command_name = std::string(command->name);
    row.option = SectionValue(options, KeyOptionName(code, 0), "");
    row.option2 = SectionValue(options, KeyOptionName(code, 1), "");
    row.close = SectionValue(options, KeyOptionName(code, 2), "") == "1";
    row.stored_code = code;
    rows.push_back(std::move(row));
  }
  std::stable_sort(rows.begin(), rows.end(), NameBefore);
  return rows;
}

bool SaveKeyRows(SettingsFile& settings, KeySet set, const std::vector<KeyRow>& rows) {
  const KeySetSections& sections = SectionsOf(set);
  SettingsSection keys, options, index;
  for (const KeyRow& row : rows) {
    const int code = KeyCodeOf(row);
    const CommandRow* command = CommandNamed(set, row.command_name);
    // A row whose command name is not in the table is written with command 0.
    keys.push_back({std::to_string(code), std::to_string(command ? command->value : 0)});
    if (!row.option.empty()) options.push_back({KeyOptionName(code, 0), row.option});
    if (!row.option2.empty()) options.push_back({KeyOptionName(code, 1), row.option2});
    if (row.close) options.push_back({KeyOptionName(code, 2), "1"});
    // Index entries are numbered from 0 in row order, so the written list has no gap for
    // LoadKeyRows to stop at.
    index.push_back({"KeySet" + std::to_string(index.size()), std::to_string(code)});
  }
  // The list of codes goes last: until then QdKey lists the old set, and
  // the filer, which reads only the commands and options, has a whole
  // section of each at every moment.
  if (!WriteWhole(settings, sections.keys, keys)) return false;
  if (!WriteWhole(settings, sections.options, options)) return false;
  // The old-style options section is removed only once the new options section is in place.
  settings.DeleteSection(sections.old_options);
  return WriteWhole(settings, sections.index, index);
}

int InsertRow(std::vector<KeyRow>& rows, KeyRow row) {
  // upper_bound places the row after every row with the same name; for example, inserting F into
  // A, F, F, G gives index 3.
  const auto at = std::upper_bound(rows.begin(), rows.end(), row, NameBefore) - rows.begin();
  rows.insert(rows.begin() + at, std::move(row));
  return static_cast<int>(at);
}

int FindSameKey(const std::vector<KeyRow>& rows, const KeyRow& row, int except) {
  const int code = KeyCodeOf(row);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    // Rows are compared by the code they would be written with, so a row keeping a stored code
    // still matches another row with that same code.
    if (i != except && KeyCodeOf(rows[i]) == code) return i;
  }
  return -1;
}

int RowAfterDelete(int deleted, int count_after) {
  if (count_after <= 0) return -1;
  // For example, deleting row 4 of 5 leaves 4 rows and selects row 3, the new last row; deleting
  // row 1 of 5 selects the row that moved into index 1.
  return std::min(deleted, count_after - 1);
}

std::string_view RefusalText(EditRefusal refusal) {
  switch (refusal) {
    case EditRefusal::NoKey:
      return "キーが未設定です。";
    case EditRefusal::NeedsModifier:
      return "Shift・Ctrl・Ａｌｔ をチェックしてください。";
    case EditRefusal::NoCommand:
      return "機能が未選択です。";
    case EditRefusal::NoOption:
      return "オプションが未設定です。";
    case EditRefusal::OptionTooLong:
      return "オプションが長すぎます。259 バイトまでにしてください。";
    case EditRefusal::None:
      break;
  }
  return {};
}

int OptionKindOf(KeySet set, std::string_view command_name) {
  const CommandRow* row = CommandNamed(set, command_name);
  return row ? row->option_kind : 0;
}

// The rules a binding of the set meets are the settings' own; the dialog
// adds the length of the options and drops those the command does not take.
EditRefusal CheckRow(KeySet set, KeyRow& row) {
  if (row.key_name.empty()) return EditRefusal::NoKey;
  const CommandRow* command = CommandNamed(set, row.command_name);
  const KeyBinding binding{KeyCodeOf(row), command ? command->value : 0, row.option, row.option2,
                           row.close};
  // AlreadyBound passes here: the editor's Add asks the user about a key that is already bound, so
  // the dialog does not refuse it.
  switch (CheckBinding(set, binding, false)) {
    case BindingProblem::UnknownKey:
      return EditRefusal::NoKey;
    case BindingProblem::NeedsModifier:
      return EditRefusal::NeedsModifier;
    case BindingProblem::UnknownCommand:
      return EditRefusal::NoCommand;
    case BindingProblem::MissingOption:
      return EditRefusal::NoOption;
    case BindingProblem::None:
    case BindingProblem::AlreadyBound:
      break;
  }
  // Kind 0 takes no option, and only kind 2 takes option 2; for example, kind 1 keeps option and
  // clears option2.
  if (command->option_kind == 0) row.option.clear();
  if (command->option_kind != 2) row.option2.clear();
  // The options go into Qd.ini whole or not at all: never cut inside a
  // character.
  if (row.option.size() > kOptionMax || row.option2.size() > kOptionMax) {
    return EditRefusal::OptionTooLong;
  }
  return EditRefusal::None;
}

// The filer's command values and the viewer's function numbers do not meet.
OptionBrowse BrowseKindOf(KeySet set, std::string_view command_name) {
  const CommandRow* row = CommandNamed(set, command_name);
  // A missing command switches on 0 and so offers nothing to browse.
  switch (row ? row->value : 0) {
    case ViewCmdLaunch:
    case CmdSendWithProgram:
    case CmdLaunchProgram:
      return OptionBrowse::Program;
    case CmdGoTo:
    case CmdGoToTemporary:
    case CmdSendFromFolder:
    case CmdLaunchFromFolder:
      return OptionBrowse::Folder;
    default:
      return OptionBrowse::None;
  }
}

std::vector<std::string_view> MacroEntries(KeySet set) {
  std::vector<std::string_view> entries = {
      "%p ：パス名",     "%s ：パス名（ショートパス）", "%d ：ディレクトリ", "%f ：ファイル名",
      "%n ：ファイル名（拡張子無し）", "%e ：拡張子", "%% ：% そのもの"};
  if (set == KeySet::Viewer) {
    entries.push_back("%l ：行数");
    entries.push_back("%t ：選択文字列");
  }
  return entries;
}

std::string AppendMacro(std::string_view option2, std::string_view entry) {
  // Only the first two characters of an entry are the macro; an entry that does not start with '%'
  // leaves option 2 unchanged.
  if (entry.size() < 2 || entry[0] != '%') return std::string(option2);
  return std::string(option2) + std::string(entry.substr(0, 2));
}

std::string BoundTo(const std::vector<KeyRow>& rows, const KeyRow& row) {
  const int at = FindSameKey(rows, row);
  if (at < 0) return {};
  const std::string& name = rows[at].command_name;
  // A key bound to a row with no command name still counts as bound, and a placeholder stands in
  // for the name.
  return "設定済み：" + (name.empty() ? std::string("（機能なし）") : name);
}

}  // namespace qd
