// What the programs take from their process: the arguments after their own
// name, and a path made fit for the name of a kernel object.
#pragma once

#include <string>
#include <string_view>

namespace qd {

// The text after the program name in a process command line, as WinMain
// receives it: the name (quoted or not) and the blanks after it are
// skipped; the rest is kept exactly, quotes and trailing blanks included.
std::string CommandLineTail(std::string_view command_line);

// The kernel takes a backslash in an object name for a namespace separator
// and refuses the name: the path's backslashes (not 0x5C trail bytes) are
// written as "/".
std::string ObjectNamePath(std::string_view path);

}  // namespace qd
