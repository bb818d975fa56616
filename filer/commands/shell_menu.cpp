/*
 * Works out which folder's shell menu shows a given folder, and builds the byte block a file drag
 * carries, without calling the shell.
 */
#include "filer/commands/shell_menu.h"

#include <cstdint>

#include "common/cp932.h"
#include "common/path.h"

namespace qd {

namespace {

// Text before and after the last "\" that starts a character.
void SplitAtLast(std::string_view text, std::string_view* before, std::string_view* after) {
  const std::size_t at = cp932::FindLastChar(text, '\\');
  if (at == std::string_view::npos) {
    *before = {};
    *after = text;
    return;
  }
  *before = text.substr(0, at);
  *after = text.substr(at + 1);
}

void PutLittleEndian(std::string& block, std::size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) block[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

MenuTarget FolderMenuTarget(std::string_view folder) {
  std::string_view parent, name;
  SplitAtLast(folder, &parent, &name);
  if (name.empty()) SplitAtLast(parent, &parent, &name);
  if (parent.empty()) return {"", path::WithBackslash(name) + "|"};
  return {path::WithBackslash(parent), std::string(name) + "|"};
}

std::string DropFilesBlock(const std::vector<std::string>& paths) {
  constexpr std::size_t kHeader = 20;
  std::string block(kHeader, '\0');
  // Written little-endian: the first four bytes are 14 00 00 00.
  PutLittleEndian(block, 0, kHeader);  // where the list starts; the rest stays 0
  for (const std::string& p : paths) {
    block += p;
    block += '\0';
  }
  // The extra NUL ends the list; no paths give 21 bytes.
  block += '\0';
  return block;
}

}  // namespace qd
