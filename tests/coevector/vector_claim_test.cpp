// Which .coe files the vector-style reader claims: only those whose first
// statement has one of its keywords; every other one stays the classic reader's.
#include "coevector/vector_claim.h"

#include <gtest/gtest.h>

#include <string>

#include "memformats/file_format.h"
#include "tests/support/temp_folder.h"

namespace {

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST(VectorClaim, TheFirstStatementsKeywordDecides) {
  struct Case {
    std::string file;
    bool claimed;
  };
  const Case cases[] = {
      {"memory_initialization_radix = 16;", true},
      {"MEMORY_INITIALIZATION_VECTOR=1,2;", true},
      {"\n  ; a comment; memory_initialization_vector\n\t\n; another\nMemory_Initialization_Vector = 1;", true},
      {"\xEF\xBB\xBFmemory_initialization_radix = 2;", true},
      {"Radix = 16;\nmemory_initialization_vector = 1;", false},
      {"; memory_initialization_radix = 16;", false},
      {"memory_initialization_radixes = 16;", false},
      {"memory_initialization_vector_x = 1;", false},
      {"x memory_initialization_vector = 1;", false},
      {"", false},
      // Long runs of white space and of comment lines, with every kind of line end, a block of
      // the reader ending inside a comment line.
      {std::string(70000, '\n') + " \t\v\f\r\r\nmemory_initialization_radix = 16;", true},
      {Repeated("; a comment\r\n", 8000) + "memory_initialization_vector = 1;", true},
      {Repeated(";\r;\n; cd\r\n", 9000) + "  ; last\nmemory_initialization_radix = 2;", true},
      {Repeated("; comment\n", 8000) + "DEPTH = 16;\nmemory_initialization_vector = 1;", false},
  };
  const testsupport::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = folder.Write("values.coe", c.file);
    EXPECT_EQ(coevector::ClaimsFile(path), c.claimed);
    EXPECT_EQ(memformats::FormatToRead(path).name, c.claimed ? "coevector" : "coe");
  }
  EXPECT_FALSE(coevector::ClaimsFile(folder.path() + "/missing.coe"));
  EXPECT_FALSE(coevector::ClaimsFile(folder.path()));
}

// Only a .coe file is claimed; a vector-style file of another name is read by
// its extension, and a file is written in the classic style.
TEST(VectorClaim, OnlyCoefficientFilesAreClaimed) {
  const testsupport::TempFolder folder;
  const std::string text = "memory_initialization_vector = 1;";
  EXPECT_EQ(memformats::FormatToRead(folder.Write("values.COE", text)).name, "coevector");
  EXPECT_EQ(memformats::FormatToRead(folder.Write("values.mem", text)).name, "mem");
  EXPECT_EQ(memformats::FormatToRead(folder.Write("values.txt", text)).name, "coe");
  EXPECT_EQ(memformats::FormatNamedBy(folder.path() + "/values.coe")->name, "coe");
}

}  // namespace
