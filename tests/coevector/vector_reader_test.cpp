#include "coevector/vector_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/memread/read_test_support.h"

namespace {

using readtest::DialogContext;
using readtest::Slots;

// By default the context is DialogContext(""), whose depth of 32 is the one the image takes.
readtest::ReadResult ReadVector(const std::string& bytes, const memread::ReadContext& context = DialogContext("")) {
  return readtest::Read(coevector::ReadVectorFile, "values.coe", bytes, context);
}

TEST(VectorReader, FillsTheDialogsMemoryFromAddressZeroInItsShape) {
  const auto result = ReadVector(
      "; a boot table\n"
      "\n"
      "Memory_Initialization_Radix = 16;\n"
      "memory_initialization_vector =\n"
      "00000000, 3c1d8000,27bd0100 0c0000F2\n"
      "\t,ab ;\n"
      "; the end\n");
  ASSERT_TRUE(result.image) << result.Message(0);
  const auto& image = *result.image;
  // The file has no width or depth statements, so none is stated and the depth text comes from the
  // dialog.
  EXPECT_FALSE(image.addressWidth.stated());
  EXPECT_FALSE(image.dataWidth.stated());
  EXPECT_FALSE(image.depth.stated());
  EXPECT_EQ(image.depth.text, "32");  // the dialog's
  EXPECT_EQ(image.radix, memread::MemoryImage::Radix::Hex);
  // "00000000" becomes "0" and "0c0000F2" becomes "C0000F2". Slots 6 and 7, past the five values,
  // read "0".
  EXPECT_EQ(Slots(image, 7), (std::vector<std::string>{"0", "3C1D8000", "27BD0100", "C0000F2", "AB", "0", "0"}));
  EXPECT_EQ(image.values[31], "0");
  EXPECT_EQ((std::vector<long>(image.valueLines.begin(), image.valueLines.begin() + 6)),
            (std::vector<long>{5, 5, 5, 5, 6, 0}));
}

// Values as the dialog stores them, in 8 bits: decimal ones from -128 to 255
// fit it, anything beyond stays too wide.
TEST(VectorReader, EachRadixGivesHexadecimalValues) {
  struct Case {
    std::string file;
    std::vector<std::string> values;
  };
  // Without a radix statement the values are read as decimal. For example -1 gives 256 - 1 = 255 =
  // FF, -129 gives 512 - 129 = 383 = 17F, and binary 111111111 = 511 = 1FF.
  const Case cases[] = {
      {"memory_initialization_vector = 1, 255, -1, -128, 256, -129, 0;", {"1", "FF", "FF", "80", "100", "17F", "0"}},
      {"memory_initialization_radix=10;memory_initialization_vector=007,-0;", {"7", "0", "0"}},
      {"memory_initialization_radix = 2;\nmemory_initialization_vector = 1010, 00001 , 111111111;", {"A", "1", "1FF"}},
      {"memory_initialization_radix = 16; memory_initialization_vector = fF, 0001, 100", {"FF", "1", "100"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto result = ReadVector(c.file);
    ASSERT_TRUE(result.image) << result.Message(0);
    EXPECT_EQ(Slots(*result.image, c.values.size()), c.values);
  }
}

TEST(VectorReader, AMissingFinalSemicolonOrATrailingCommaIsAccepted) {
  // Every ending leaves the two values, and an empty ending means no final semicolon at all.
  for (const std::string end : {"", ",", ",\n", ";", ",;", "\n;\n"}) {
    SCOPED_TRACE(end);
    const auto result = ReadVector("memory_initialization_radix = 16;\nmemory_initialization_vector = 1, 2" + end);
    ASSERT_TRUE(result.image) << result.Message(0);
    EXPECT_EQ(Slots(*result.image, 3), (std::vector<std::string>{"1", "2", "0"}));
  }
}

TEST(VectorReader, FillsTheWholeDepthAndRefusesMoreValuesGivingBothNumbers) {
  std::string values;
  for (int i = 0; i < 32; ++i) values += std::to_string(i) + (i % 8 == 7 ? ",\n" : ", ");
  const std::string head = "memory_initialization_vector =\n";
  const auto full = ReadVector(head + values);
  ASSERT_TRUE(full.image) << full.Message(0);
  EXPECT_EQ(full.image->values[31], "1F");
  EXPECT_EQ(full.image->valueLines[31], 5);
  EXPECT_EQ(ReadVector(head + values + "1,\n2, 3;").Message(6), "the file has 35 values, more than the depth 32");
}

TEST(VectorReader, RefusesTheFirstProblemWithOneMessageAboutItsLine) {
  struct Case {
    std::string file;
    long line;
    std::string message;
  };
  // Each case gives the line its single message is keyed to. A statement spread over lines, as in
  // "MEMORY_INITIALIZATION_VECTOR\n1, 2;", is keyed to its first line.
  const Case cases[] = {
      {"memory_initialization_radix = 16;\nwidth = 8;", 2, "unknown keyword \"width\""},
      {"memory_initialization_vector = 1;\nradix = 16;", 2, "unknown keyword \"radix\""},
      {"memory_initialization_radix = 8;", 1, "illegal radix \"8\" (must be 2, 10 or 16)"},
      {"memory_initialization_radix = 16\nmemory_initialization_vector = 1;", 1,
       "\";\" is missing in the statement of memory_initialization_radix"},
      {"memory_initialization_radix\n= ;", 1, "a radix is missing in the statement of memory_initialization_radix"},
      {"memory_initialization_radix 16;", 1, "\"=\" is missing in the statement of memory_initialization_radix"},
      {"MEMORY_INITIALIZATION_VECTOR\n1, 2;", 1, "\"=\" is missing in the statement of memory_initialization_vector"},
      {"memory_initialization_radix = 16;\n\nmemory_initialization_vector = 1, 2g;", 3,
       "illegal value \"2g\" for radix 16"},
      {"memory_initialization_vector = 1, 0x2;", 1, "illegal value \"0x2\" for radix 10"},
      {"memory_initialization_vector = 1, -;", 1, "illegal value \"-\" for radix 10"},
      {"memory_initialization_radix = 16;\nmemory_initialization_vector = -1;", 2, "illegal value \"-1\" for radix 16"},
      {"memory_initialization_vector = 1,\n, 2;", 2, "a value is missing before \",\""},
      {"memory_initialization_vector = , 2;", 1, "a value is missing before \",\""},
      {"memory_initialization_vector = 1 = 2;", 1, "\"=\" among the values"},
      {"memory_initialization_vector = 1;\nmemory_initialization_radix = 16;", 2,
       "memory_initialization_radix must come before memory_initialization_vector"},
      {"memory_initialization_radix = 16;\nmemory_initialization_radix = 2;", 2,
       "memory_initialization_radix is given twice"},
      {"memory_initialization_vector = 1;\n, 2;", 2, "\",\" where a keyword should be"},
      {"memory_initialization_radix = 16", 1, "\";\" is missing in the statement of memory_initialization_radix"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto result = ReadVector(c.file);
    // A refused file yields no image at all.
    EXPECT_FALSE(result.image);
    EXPECT_EQ(result.Message(c.line), c.message);
  }
  EXPECT_EQ(ReadVector("memory_initialization_radix = 2;\n; no vector\n").Message(0),
            "no memory_initialization_vector in file");
}

TEST(VectorReader, RefusesWithoutReadingWhenTheDialogShowsNoUsableDepth) {
  // Each of these dialog depths is refused when the file states none, and the message names the
  // dialog's text.
  for (const std::string depth : {"---", "", "0", "512"}) {
    SCOPED_TRACE(depth);
    auto context = DialogContext("");
    context.depth = depth;
    EXPECT_EQ(ReadVector("memory_initialization_vector = 1;", context).Message(0),
              "no depth in file and illegal depth \"" + depth + "\" in dialog");
  }
}

}  // namespace
