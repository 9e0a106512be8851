// The names a screen reader gives the main window's controls: every key and display has one,
// in Swedish, each key its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/KeyTable.h"
#include "app/frmZivra.h"

namespace zivra {
namespace {

TEST(AccessibleNames, EveryKeyHasItsOwnName) {
  std::set<std::string_view> names;
  int keys = 0;
  for (const ControlDef& d : frmZivra::definition().controls) {
    if (d.kind != ControlKind::PushButton) continue;
    ++keys;
    SCOPED_TRACE(std::string(d.caption));
    ASSERT_FALSE(d.accessibleName.empty());
    EXPECT_TRUE(names.insert(d.accessibleName).second) << "named twice: " << d.accessibleName;
    // A digit key is named by its digit; every other key by a word, not its symbol.
    if (d.index <= 9) {
      EXPECT_EQ(d.accessibleName, d.caption);
    } else {
      EXPECT_NE(d.accessibleName, d.caption);
    }
  }
  EXPECT_EQ(keys, kKeyCount);
}

TEST(AccessibleNames, DisplaysAreNamed) {
  std::set<std::string_view> named;
  for (const ControlDef& d : frmZivra::definition().controls) {
    if (d.kind == ControlKind::TextBox) named.insert(d.accessibleName);
  }
  EXPECT_EQ(named, (std::set<std::string_view>{"Resultat", "Pågående beräkning"}));
}

}  // namespace
}  // namespace zivra
