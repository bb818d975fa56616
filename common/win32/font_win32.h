// Fonts made from a face name and a size.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "common/point_font.h"
#include "common/win32/handles_win32.h"

namespace qd {

// A font of `face` at `tenths` of a point on the screen (the character
// height, whatever the sign of `tenths`); empty when it cannot be made.
UniqueFont CreatePointFont(std::string_view face, int tenths);

}  // namespace qd
