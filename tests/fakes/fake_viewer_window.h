// The viewer as the filer's command sees it: each opening is recorded and
// answered from `outcomes` in turn, then cancelled.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "viewer/viewer_window_port.h"

namespace qd::test {

class FakeViewerWindow : public ViewerWindowPort {
 public:
  ViewerOutcome Show(const std::string& path) override {
    shown.push_back(path);
    if (outcomes.empty()) return {};
    const ViewerOutcome next = outcomes.front();
    outcomes.pop_front();
    return next;
  }
  std::vector<std::string> shown;
  std::deque<ViewerOutcome> outcomes;
};

}  // namespace qd::test
