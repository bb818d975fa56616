// The shell's COM objects take UTF-16; the programs' texts are CP932.
#pragma once

#include <string>

namespace qd {

// The text in UTF-16 by the system's code page; empty when it cannot be
// converted (and for an empty text).
std::wstring WideText(const std::string& text);

}  // namespace qd
