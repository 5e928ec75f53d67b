#include "initvalues/file_label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FileLabel, KeepsTheFirst20AndTheLast15OfALongerCaption) {
  struct Case {
    std::string caption, shown;
  };
  const Case cases[] = {
      {"", ""},
      {"/a/b.coe", "/a/b.coe"},
      {"/0123456789/0123456789/0123456789ab", "/0123456789/0123456789/0123456789ab"},  // 35
      {"/0123456789/0123456789/0123456789abc", "/0123456789/01234567...9/0123456789abc"},
      // Non-ASCII characters are never cut in two.
      {"/d\xc3\xa9j\xc3\xa0/0123456789/0123456789/0123456789", "/d\xc3\xa9j\xc3\xa0/0123456789/012...6789/0123456789"},
      // A text that is not UTF-8 counts bytes.
      {"/d\xe9j\xe0/0123456789/0123456789/0123456789", "/d\xe9j\xe0/0123456789/012...6789/0123456789"},
      // Nor does one with an overlong form (which would otherwise count as one character).
      {"/\xe0\x80\xaf/0123456789/0123456789/0123456789", "/\xe0\x80\xaf/0123456789/0123...6789/0123456789"},
  };
  for (const auto& c : cases) EXPECT_EQ(initvalues::ShortenedForLabel(c.caption), c.shown) << c.caption;
}

// The tooltip holds the whole caption exactly when the label shortens it.
TEST(FileLabel, ItsTooltipShowsTheWholeCaptionWhenTheLabelShortensIt) {
  const std::string whole = "/0123456789/0123456789/0123456789abc";
  const std::string modified = "Modified /0123456789/0123456789/0123456789";
  struct Case {
    std::string caption, shown, toolTip;
  };
  const Case cases[] = {
      {"/a/b.coe", "/a/b.coe", ""},
      {whole, initvalues::ShortenedForLabel(whole), whole},
      {modified, "Modified /0123456789...6789/0123456789", modified},
  };
  toolkit::Form form({.name = "F"});
  toolkit::Control label(form, {.kind = toolkit::ControlKind::Label, .name = "LblFilename"});
  label.setToolTip("left from before");
  for (const auto& c : cases) {
    initvalues::ShowInFileLabel(label, c.caption);
    EXPECT_EQ(label.caption(), c.shown) << c.caption;
    EXPECT_EQ(label.toolTip(), c.toolTip) << c.caption;
  }
}

}  // namespace
