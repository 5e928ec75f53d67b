// The format table: the choice of format by extension, and the texts that
// name the formats to users, which must read as they always have.
#include "memformats/file_format.h"

#include <gtest/gtest.h>

#include <string>

#include "memformats/format_texts.h"

namespace {

TEST(FileFormat, TheExtensionChoosesTheFormatInAnyLetterCase) {
  struct Case {
    std::string path;
    bool named;          // by its extension
    std::string format;  // read as: the coefficient file unless named
  };
  const Case cases[] = {
      {"a.coe", true, "coe"}, {"b.MIF", true, "mif"},  {"/x.y/c.Mem", true, "mem"}, {"h.mif.coe", true, "coe"},
      {"mif", false, "coe"},  {"g.txt", false, "coe"}, {"", false, "coe"},          {"d.mif/f", false, "coe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(memformats::FormatNamedBy(c.path) != nullptr, c.named);
    EXPECT_EQ(memformats::FormatToRead(c.path).name, c.format);
  }
}

TEST(FileFormat, TheTextsNamingTheFormats) {
  EXPECT_EQ(memformats::ExtensionList(), ".coe, .mif or .mem");
  EXPECT_EQ(memformats::ReadingByExtension("any other"),
            "a .mif file as a memory initialization file, a .mem file as memory text (either extension in any letter "
            "case), any other as a coefficient file");
  const auto filters = memformats::FileFilters();
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(filters[0].description, "Coefficient Files (*.coe)");
  EXPECT_EQ(filters[0].pattern, "*.coe");
  EXPECT_EQ(filters[1].description, "Memory Initialization Files (*.mif)");
  EXPECT_EQ(filters[2].description, "Memory Text Files (*.mem)");
  EXPECT_EQ(filters[2].pattern, "*.mem");
}

}  // namespace
