#include "coevector/vector_writer.h"

#include <gtest/gtest.h>

#include "tests/memread/read_test_support.h"

namespace {

using memread::MemoryImage;

// Eight values a line, the last ending the vector; decimal values in two's
// complement of the data width (the conformance suite reads them back).
TEST(VectorWriter, WritesRadix16EightValuesALine) {
  EXPECT_EQ(coevector::VectorText(readtest::Image16(MemoryImage::Radix::Hex, {"FF", "1A", "0", "100", "7"})),
            "memory_initialization_radix = 16;\n"
            "memory_initialization_vector =\n"
            "FF, 1A, 0, 100, 7, 0, 0, 0,\n"
            "0, 0, 0, 0, 0, 0, 0, 0;\n");
  EXPECT_EQ(coevector::VectorText(readtest::Image16(MemoryImage::Radix::SignedDecimal, {"-1", "-128", "12"})),
            "memory_initialization_radix = 16;\n"
            "memory_initialization_vector =\n"
            "FF, 80, C, 0, 0, 0, 0, 0,\n"
            "0, 0, 0, 0, 0, 0, 0, 0;\n");
}

}  // namespace
