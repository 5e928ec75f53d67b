/*
 * Tests the listing that the show button produces in message boxes. Each box opens with a header
 * naming the radix, then lists "Addr#n = value" with n counting from 1, four to a line, with each
 * value's mark appended. A box holds 48 entries in twelve lines. Once a marked value has been
 * listed, that page and every later page end with a footnote. Without a usable depth the listing
 * is refused in a single box.
 */
#include "initvalues/init_values_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/memdialog/started_dialog.h"

namespace {

using memtest::StartedDialog;

const std::string kFootnote = "\n(* indicates coefficients that are too wide for the current data width)";

// The size test comes first, so compare is never given a start position before the beginning of
// text.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(InitValuesListing, OnePageOfSixteenHexadecimalValues) {
  StartedDialog d;
  d.form().CboAddressWidth.setText("4");
  d.state().RadixIsHex = true;
  // Each slot holds the single hexadecimal digit of its own index, so slot 10 holds "A".
  for (std::size_t slot = 0; slot < 16; ++slot) d.state().InitValues[slot] = std::string(1, "0123456789ABCDEF"[slot]);
  d.form().CmdShowInitValues.setEnabled(true);
  d.form().CmdShowInitValues.click();
  ASSERT_EQ(d.platform.boxes.size(), 1u);
  EXPECT_EQ(d.platform.boxes[0].title, "clavo");
  EXPECT_EQ(d.platform.boxes[0].text,
            "all initialization values shown are HEXADECIMAL\n\n"
            "Addr#1 = 0\tAddr#2 = 1\tAddr#3 = 2\tAddr#4 = 3\n"
            "Addr#5 = 4\tAddr#6 = 5\tAddr#7 = 6\tAddr#8 = 7\n"
            "Addr#9 = 8\tAddr#10 = 9\tAddr#11 = A\tAddr#12 = B\n"
            "Addr#13 = C\tAddr#14 = D\tAddr#15 = E\tAddr#16 = F\n");
}

TEST(InitValuesListing, OnceAMarkIsListedEveryLaterPageCarriesTheFootnote) {
  StartedDialog d;
  // Depth 256 splits into five full pages of 48 and a sixth of 16. The mark in slot 9 shows as
  // Addr#10 on page one, so all six pages carry the footnote.
  d.form().CboAddressWidth.setText("8");
  d.state().InitValueMarks[9] = " *";
  initvalues::CmdShowInitValues_Click(d.model());
  const auto pages = d.platform.texts();
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_NE(pages[0].find("\tAddr#10 = 0 *\tAddr#11 = 0\tAddr#12 = 0\n"), std::string::npos);
  for (const auto& page : pages) {
    EXPECT_EQ(page.rfind("all initialization values shown are UNSIGNED DECIMAL\n\n", 0), 0u);
    EXPECT_TRUE(EndsWith(page, "\n" + kFootnote)) << page;
  }
  // The last page starts at Addr#241, because 5 × 48 = 240 entries come before it.
  EXPECT_NE(pages[5].find("Addr#241 = 0\t"), std::string::npos);
  EXPECT_TRUE(EndsWith(pages[5], "Addr#256 = 0\n" + kFootnote));
}

TEST(InitValuesListing, TheFootnoteStartsOnThePageOfTheFirstMark) {
  StartedDialog d;
  // Depth 64 gives two pages. The mark in slot 59 appears as Addr#60 on page two, so page one,
  // ending at Addr#48, has no footnote.
  d.form().CboAddressWidth.setText("6");
  d.state().InitValueMarks[59] = " *";
  initvalues::CmdShowInitValues_Click(d.model());
  const auto pages = d.platform.texts();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(EndsWith(pages[0], "Addr#48 = 0\n"));
  EXPECT_TRUE(EndsWith(pages[1], "Addr#64 = 0\n" + kFootnote));
  EXPECT_NE(pages[1].find("Addr#60 = 0 *"), std::string::npos);
}

TEST(InitValuesListing, PagesHold48Entries) {
  struct Case {
    std::string addressWidth;
    int depthEntry;  // list entry to pick
    std::size_t pages;
  };
  // Depths 48, 80 and 128 split into 1, 2 and 3 pages of at most 48 entries. For example, 128 = 48
  // + 48 + 32.
  const Case cases[] = {{"6", 0, 1}, {"7", 0, 2}, {"7", 3, 3}};  // 48, 80, 128
  for (const auto& c : cases) {
    StartedDialog d;
    d.form().CboAddressWidth.setText(c.addressWidth);
    d.form().CboDepth.pick(c.depthEntry);
    initvalues::CmdShowInitValues_Click(d.model());
    EXPECT_EQ(d.platform.boxes.size(), c.pages) << d.state().Depth;
    // The first page has two newlines from its header plus one for each of its twelve rows. No
    // footnote is added because nothing is marked.
    EXPECT_EQ(std::count(d.platform.boxes[0].text.begin(), d.platform.boxes[0].text.end(), '\n'), 2 + 12)
        << d.state().Depth;
  }
}

TEST(InitValuesListing, SignedValuesShowTheirSign) {
  StartedDialog d;
  d.state().ValuesSigned = true;
  // With ValuesSigned set, the header says SIGNED DECIMAL and the stored text is listed with its
  // minus sign.
  d.state().InitValues[1] = "-128";
  initvalues::CmdShowInitValues_Click(d.model());
  ASSERT_EQ(d.platform.boxes.size(), 1u);
  EXPECT_EQ(d.platform.boxes[0].text.rfind(
                "all initialization values shown are SIGNED DECIMAL\n\nAddr#1 = 0\tAddr#2 = -128\t", 0),
            0u);
}

TEST(InitValuesListing, WithoutADepthItRefuses) {
  StartedDialog d;
  d.form().CboAddressWidth.setText("");
  initvalues::CmdShowInitValues_Click(d.model());
  // Comparing the whole list of boxes proves that the refusal is the only box shown.
  EXPECT_EQ(d.platform.boxes, (std::vector<testsupport::ShownBox>{{"clavo", "cannot display initialization values"}}));
}

}  // namespace
