/*
 * Path rules on CP932 byte strings. Backslashes are found with cp932::FindChar and FindLastChar,
 * so a trail byte is never taken for a separator. A drive root keeps its backslash, because a bare
 * "D:" names the drive's current folder. Normalise first builds the root as text, then keeps a
 * stack of the component views that follow it.
 */
#include "common/path.h"

#include <vector>

#include "common/cp932.h"

namespace qd::path {

std::string Normalise(std::string_view absolute) {
  // The root: "C:\" or "\\server\share\".
  std::size_t start = 0;
  std::string root;
  // For a drive path the root is the two-byte drive plus a backslash, whatever follows: "C:a" gets
  // root "C:\" and becomes "C:\a".
  if (DriveNumber(absolute) != 0) {
    root = std::string(absolute.substr(0, 2)) + '\\';
    start = 2;
  } else if (absolute.substr(0, 2) == "\\\\") {
    // The server and the share make the root with the two leading
    // backslashes; further backslashes between them are a run like any
    // other. Without a share there is no root yet, so nothing is added.
    root = "\\\\";
    start = 2;
    // Two passes take the server, then the share. For "\\srv\sh\x" the root grows from "\\" to
    // "\\srv" to "\\srv\sh\", and start stops on the backslash before "x".
    for (int named = 0; named < 2; ++named) {
      while (start < absolute.size() && absolute[start] == '\\') ++start;
      // Running out before the share leaves the root with no trailing backslash, so "\\srv" stays
      // "\\srv".
      if (start == absolute.size()) break;
      std::size_t end = cp932::FindChar(absolute, '\\', start);
      if (end == std::string_view::npos) end = absolute.size();
      if (named == 1) root += '\\';
      root += absolute.substr(start, end - start);
      if (named == 1) root += '\\';
      start = end;
    }
  }
  std::vector<std::string_view> parts;
  // Empty parts from runs of backslashes are dropped, and so is ".". A ".." drops the last kept
  // part and does nothing when there is none, so "C:\..\a" gives "C:\a".
  while (start < absolute.size()) {
    std::size_t slash = cp932::FindChar(absolute, '\\', start);
    if (slash == std::string_view::npos) slash = absolute.size();
    const std::string_view part = absolute.substr(start, slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    // When no backslash is left, slash is the size and start goes one past the end, which ends the
    // loop.
    start = slash + 1;
  }
  std::string out = root;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += '\\';
    out += parts[i];
  }
  return out;
}

bool Holdable(std::string_view path) {
  return !path.empty() && cp932::CharCount(path) < kMaxPath;
}

std::string WithBackslash(std::string_view folder) {
  std::string out(folder);
  if (!cp932::EndsWithBackslash(out)) out += '\\';
  return out;
}

std::string WithoutBackslash(std::string_view folder) {
  std::string out(folder);
  // The size-3 drive test keeps "C:\" whole. Only one backslash is removed, so "C:\a\\" keeps one.
  if (cp932::EndsWithBackslash(out) && !(out.size() == 3 && DriveNumber(out) != 0)) out.pop_back();
  return out;
}

std::string Join(std::string_view folder, std::string_view name) {
  return WithBackslash(folder) + std::string(name);
}

std::string_view LastComponent(std::string_view path) {
  const std::size_t slash = cp932::FindLastChar(path, '\\');
  // A path that ends in a backslash, such as "C:\", is returned whole rather than as an empty
  // name.
  if (slash == std::string_view::npos || slash + 1 == path.size()) return path;
  return path.substr(slash + 1);
}

std::string FolderOf(std::string_view path) {
  const std::size_t slash = cp932::FindLastChar(path, '\\');
  if (slash == std::string_view::npos) return {};
  std::string folder(path.substr(0, slash));
  // Cutting "C:\a.txt" at its backslash leaves "C:", so a backslash is put back to name the root.
  return IsBareDrive(folder) ? folder + '\\' : folder;
}

bool IsBareDrive(std::string_view path) { return path.size() == 2 && DriveNumber(path) != 0; }

std::string DriveAsRoot(std::string_view path) {
  return IsBareDrive(path) ? std::string(path) + '\\' : std::string(path);
}

std::string DriveRoot(std::string_view path) {
  if (DriveNumber(path) == 0) return {};
  return std::string(path.substr(0, 2)) + '\\';
}

int DriveNumber(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return 0;
  const char c = path[0];
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  return 0;
}

char DriveLetter(int number) {
  return number >= 1 && number <= 26 ? static_cast<char>('A' + number - 1) : '\0';
}

std::string HelpFile(std::string_view program_folder,
                     const std::function<bool(const std::string&)>& exists) {
  std::string chm = Join(program_folder, "Qd.chm");
  return exists(chm) ? chm : Join(program_folder, "help\\index.html");
}

}  // namespace qd::path
