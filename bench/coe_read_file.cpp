// Reads one coefficient file as the memory dialog does right after start-up
// and prints its messages: the reader alone, for measuring its peak memory.
// Usage: coe_read_file FILE; exit status 0 when the file loads, else 1.
#include <iostream>

#include "coe/coe_reader.h"
#include "tests/coe/coe_test_support.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: coe_read_file FILE\n";
    return 2;
  }
  const auto contents = coe::ReadCoeFile(coetest::DialogContext(argv[1]), [](const toolkit::FileMessage& message) {
    std::cerr << toolkit::BoxText(message) << "\n";
  });
  return contents ? 0 : 1;
}
