/*
 * Converts in two calls, one to measure with the terminator and one to fill. An n of 0 (failure)
 * or 1 (empty text) returns empty.
 */
#include "common/win32/wide_text_win32.h"

#include <windows.h>

namespace qd {

std::wstring WideText(const std::string& text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  if (n <= 1) return {};
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), n);
  wide.resize(static_cast<std::size_t>(n - 1));
  return wide;
}

}  // namespace qd
