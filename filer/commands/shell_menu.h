// What the shell's menus are shown for, and the block a drag of files
// carries: the decisions of the menus and the drag, apart from the shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qd {

// The folder whose menu lists `names` (each followed by "|").
struct MenuTarget {
  std::string folder;
  std::string names;
  bool operator==(const MenuTarget&) const = default;
};

// The menu of a folder comes from its parent: "C:\work\十申" is the item
// 十申 of C:\work\, a drive root or a drive row ("D:\", "D:") the item
// "D:\" of the shell's root "". Split by characters: a trail byte 5C is no
// separator.
MenuTarget FolderMenuTarget(std::string_view folder);

// The DROPFILES block of a drag: a 20-byte header (the list at offset 20,
// the point (0, 0), not in a non-client area, narrow characters), then
// each path with its NUL, then one more NUL.
std::string DropFilesBlock(const std::vector<std::string>& paths);

}  // namespace qd
