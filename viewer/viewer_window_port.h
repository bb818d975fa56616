// Opening the viewer on a file, as the filer's viewer command does.
#pragma once

#include <string>

namespace qd {

struct ViewerOutcome {
  bool ok = false;  // false: cancelled (Esc, the close box, a close option)
  int result = 0;   // with OK: next or previous file, Enter, or a filer key code
};

class ViewerWindowPort {
 public:
  virtual ~ViewerWindowPort() = default;
  // Shows the file modally until the viewer ends.
  virtual ViewerOutcome Show(const std::string& path) = 0;
};

}  // namespace qd
