/*
 * Splits CP932 paths into drive, folder, name and extension, and turns paths into command-line
 * arguments. ExpandMacros walks a template character by character, filling macros from SplitPath's
 * parts and, for %s, from ShortPathArgument; SendParameters strings short-path arguments together.
 * The file system is asked only for short paths.
 */
#include "filer/commands/macros.h"

#include "common/cp932.h"

namespace qd {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  std::size_t at = 0;
  // Only the first character's being single-byte is checked, not that it is a letter: "1:x" gives
  // the drive "1:".
  if (path.size() >= 2 && path[1] == ':' &&
      !cp932::IsLeadByte(static_cast<unsigned char>(path[0]))) {
    parts.drive = std::string(path.substr(0, 2));
    at = 2;
  }
  // The folder ends after the last separator that starts a character.
  std::size_t name_start = at;
  // Stepping by whole characters keeps a trail byte 5C from ending the folder; "C:\a\b.txt" gives
  // folder "\a\" and file "b.txt".
  for (std::size_t i = at; i < path.size(); i += cp932::CharLength(path, i)) {
    if (IsSeparator(path[i])) name_start = i + 1;
  }
  parts.folder = std::string(path.substr(at, name_start - at));
  const std::string_view file = path.substr(name_start);
  // Only the last dot counts: "a.b.c" gives name "a.b" and ext ".c", and ".ini" gives an empty
  // name with ext ".ini".
  const std::size_t dot = cp932::FindLastChar(file, '.');
  if (dot == std::string_view::npos) {
    parts.name = std::string(file);
  } else {
    parts.name = std::string(file.substr(0, dot));
    parts.ext = std::string(file.substr(dot));
  }
  return parts;
}

std::string ShortPathArgument(FileSystemPort& fs, const std::string& path) {
  const std::string short_form = fs.ShortPath(path);
  // The file system hands the path itself back when it has no 8.3 form.
  if (!short_form.empty() && short_form != path) return short_form;
  if (path.find(' ') != std::string::npos) return "\"" + path + "\"";
  return path;
}

std::string SendParameters(FileSystemPort& fs, const std::vector<std::string>& paths) {
  std::string line;
  for (const std::string& path : paths) {
    // Each argument brings its own leading blank: two paths give " A B".
    line += ' ';
    line += ShortPathArgument(fs, path);
  }
  return line;
}

std::string ExpandMacros(std::string_view text, const std::string& path, FileSystemPort& fs) {
  const PathParts parts = SplitPath(path);
  std::string out;
  out.reserve(text.size() + path.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t n = cp932::CharLength(text, i);
    if (n != 1 || text[i] != '%') {
      out.append(text.substr(i, n));
      i += n;
      continue;
    }
    if (i + 1 >= text.size()) break;  // a last "%" alone is dropped
    const std::size_t m = cp932::CharLength(text, i + 1);
    const char macro = m == 1 ? text[i + 1] : '\0';  // a double-byte character is no macro
    i += 1 + m;
    switch (macro) {
      case 'p':
        out += path;
        break;
      case 'f':
        out += parts.name + parts.ext;
        break;
      case 'd': {
        // The trailing "\" is dropped, a root's too: "C:\a\b.txt" gives "C:\a", and "C:\x.txt"
        // gives "C:".
        std::string folder = parts.drive + parts.folder;
        if (cp932::EndsWithBackslash(folder)) folder.pop_back();
        out += folder;
        break;
      }
      case 's':
        out += ShortPathArgument(fs, path);
        break;
      case 'n':
        out += parts.name;
        break;
      case 'e':
        out += parts.ext;
        break;
      case '%':
        out += '%';
        break;
      default:
        break;  // "%" and the character after it are dropped
    }
  }
  return out;
}

}  // namespace qd
