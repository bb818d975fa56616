// QdKey's window as it is laid out and kept: the columns, a row's cells,
// the place, and what closing writes reading back as it was.
#include "keytool/key_list_layout.h"

#include <gtest/gtest.h>

namespace qd {
namespace {

TEST(KeyListLayout, ColumnsTakeTheSavedWidthsAndOnlyUsableOnes) {
  const auto plain = KeyListColumns(KeySet::Filer, {});
  EXPECT_EQ(plain[0].header, "キー");
  EXPECT_EQ(plain[0].width, 70);
  EXPECT_EQ(plain[7].header, "－");
  EXPECT_EQ(KeyListColumns(KeySet::Viewer, {})[7].header, "閉");

  const auto saved = KeyListColumns(KeySet::Filer, {{"Func", "150"}, {"Key", "0"}, {"Close", "-5"}});
  EXPECT_EQ(saved[4].width, 150);
  EXPECT_EQ(saved[0].width, 70);  // a column of no width could not be found again
  EXPECT_EQ(saved[7].width, 24);
}

TEST(KeyListLayout, ACellPerColumn) {
  KeyRow row{"F5", true, false, true, "再表示", "%p", "", true, 0};
  EXPECT_EQ(KeyRowCells(row),
            (std::array<std::string, kKeyListColumns>{"F5", "S", "", "A", "再表示", "%p", "", "1"}));
}

TEST(KeyListLayout, ThePlaceAndWidthsWrittenAtClosingReadBack) {
  const ScreenRect place{10, 20, 700, 480};
  const std::array<int, kKeyListColumns> widths{71, 21, 22, 23, 201, 301, 202, 25};
  const SettingsSection state = KeyListState(place, widths);
  EXPECT_EQ(KeyListRect(state), place);
  const auto columns = KeyListColumns(KeySet::Filer, state);
  for (int i = 0; i < kKeyListColumns; ++i) EXPECT_EQ(columns[i].width, widths[i]) << i;

  // A place turned inside out or flat is the default one.
  EXPECT_EQ(KeyListRect({}), kDefaultKeyListRect);
  EXPECT_EQ(KeyListRect({{"left", "500"}, {"right", "400"}}), kDefaultKeyListRect);
  EXPECT_EQ(KeyListRect({{"top", "516"}}), kDefaultKeyListRect);
}

}  // namespace
}  // namespace qd
