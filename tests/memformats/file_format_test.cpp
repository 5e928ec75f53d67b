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

namespace {

// The firmware images are entries of the table that memfile alone reads and
// writes: the dialogs' list, their file dialog and their choice by extension
// leave them out.
TEST(FileFormat, FirmwareImagesAreInTheTableForMemfileAlone) {
  std::vector<std::string> all, dialogs;
  for (const auto& format : memformats::AllFormats()) all.emplace_back(format.name);
  for (const auto& format : memformats::Formats()) dialogs.emplace_back(format.name);
  EXPECT_EQ(all, (std::vector<std::string>{"coe", "mif", "mem", "coevector", "ihex", "srec", "bin"}));
  EXPECT_EQ(dialogs, (std::vector<std::string>{"coe", "mif", "mem", "coevector"}));
  for (const auto& format : memformats::AllFormats()) {
    EXPECT_EQ(memformats::IsFirmwareImage(format), format.write == nullptr) << format.name;
    EXPECT_EQ(memformats::FormatCalled(format.name), &format);
  }
  const struct {
    std::string path;
    std::string format;  // as memfile reads it by its name; "" for none
  } cases[] = {
      {"a.hex", "ihex"}, {"a.IHEX", "ihex"}, {"a.srec", "srec"}, {"a.S19", "srec"}, {"a.s28", "srec"},
      {"a.s37", "srec"}, {"a.bin", "bin"},   {"a.mif", "mif"},   {"a.s38", ""},     {"hex", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto* named = memformats::AnyFormatNamedBy(c.path);
    EXPECT_EQ(named != nullptr ? std::string(named->name) : "", c.format);
    EXPECT_EQ(memformats::FormatToRead(c.path).name, c.format == "mif" ? "mif" : "coe") << "the dialogs' choice";
  }
  EXPECT_EQ(memformats::FormatCalled("hex"), nullptr);
}

}  // namespace
