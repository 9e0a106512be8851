// The in-memory backend finds each control by its name's text, wherever that text is stored.
#include <gtest/gtest.h>

#include <string>

#include "app/frmZivra.h"
#include "app/frmZivraDef.h"
#include "platform/memory/MemoryPlatform.h"

namespace zivra {
namespace {

// A caller that builds names in one buffer, as the replay tool does, reuses its address for
// the next name of the same length: "txtZivra" and then "frmZivra" are two controls.
TEST(MemoryPlatform, AReusedNameBufferFindsTheNamedControl) {
  MemoryPlatform platform;
  frmZivra form(platform);
  platform.load(frmZivra::definition(), form);
  std::string name = "txtZivra";
  platform.setText(Control{name}, "42");
  const char* const address = name.data();
  name.replace(0, name.size(), "frmZivra");
  ASSERT_EQ(name.data(), address);
  EXPECT_EQ(platform.text(Control{name}), platform.text(kForm));
  EXPECT_NE(platform.text(Control{name}), "42");
  name.replace(0, name.size(), "txtZivrX");
  EXPECT_THROW(platform.text(Control{name}), std::out_of_range);
  EXPECT_EQ(platform.text(kTxtZivra), "42");
}

}  // namespace
}  // namespace zivra
