// The text pane cases on the fake the viewer's tests run against.
#include <gtest/gtest.h>

#include "tests/contracts/text_pane_cases.h"
#include "tests/fakes/fake_text_pane.h"

namespace qd {
namespace {

class FakeTextPaneSandbox : public test::TextPaneSandbox {
 public:
  TextPanePort& pane() override { return pane_; }
  void Load(const std::string& text) override { pane_.Load(text); }

 private:
  test::FakeTextPane pane_;
};

TEST(FakeTextPane, AnswersEveryCaseAsTheRichEditControlDoes) {
  test::RunTextPaneCases([] { return std::make_unique<FakeTextPaneSandbox>(); });
}

}  // namespace
}  // namespace qd
