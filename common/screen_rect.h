// A rectangle in screen coordinates, as the programs keep a window's place.
#pragma once

namespace qd {

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const ScreenRect&) const = default;
};

}  // namespace qd
