// The number of words a depth text names, as the listings and memfile count
// them: every depth-list entry by its value, leading zeros and all, and any
// other text by its leading number.
#include "rules/depth_lists.h"

#include <gtest/gtest.h>

namespace {

TEST(DepthCount, EntriesAndOtherTexts) {
  struct Case {
    const char* depth;
    int count;
  };
  const Case cases[] = {
      {"16", 16},
      {"32", 32},
      {"256", 256},
      {"0064", 64},
      {"0000000000000000000048", 48},
      {"272", 256},
      {"99999999999999999999", 256},
      {"0", 0},
      {"", 0},
      {"---", 0},
      {" 64", 64},
      {"64.5", 64},
      {"&H40", 64},
      {"1E2", 100},
      {"-16", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(rules::DepthCount(c.depth), c.count) << '"' << c.depth << '"';
}

}  // namespace
