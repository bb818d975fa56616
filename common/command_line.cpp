/*
 * Takes the arguments that follow a program's own name on a command line, and turns a path's
 * backslashes into slashes so the path can name a kernel object.
 */
#include "common/command_line.h"

#include "common/cp932.h"

namespace qd {

std::string CommandLineTail(std::string_view cl) {
  std::size_t i = 0;
  if (i < cl.size() && cl[i] == '"') {
    ++i;
    while (i < cl.size() && cl[i] != '"') ++i;
    if (i < cl.size()) ++i;  // the closing quote
  } else {
    while (i < cl.size() && cl[i] != ' ' && cl[i] != '\t') ++i;
  }
  while (i < cl.size() && (cl[i] == ' ' || cl[i] == '\t')) ++i;
  return std::string(cl.substr(i));
}

std::string ObjectNamePath(std::string_view path) {
  std::string name(path);
  // Stepping by whole characters leaves a 0x5C trail byte, as in 表 (95 5C), as it is.
  for (std::size_t i = 0; i < name.size(); i += cp932::CharLength(name, i)) {
    if (name[i] == '\\') name[i] = '/';
  }
  return name;
}

}  // namespace qd
