// Reads each input as a memory initialization file, the way the memory
// dialog's load command does, twice (see memory_file_fuzzing.h). A loaded file
// must also give a data width of 2 to 31 bits and a depth that its address
// width's depth list holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/memory_file_fuzzing.h"
#include "mif/mif_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  memread::ReadContext context;
  const auto contents = memfuzz::ReadTwice(mif::ReadMifFile, data, size, context);
  if (!contents) return 0;
  const int dataWidth = std::atoi(contents->dataWidth.value.c_str());
  const int depth = std::atoi(contents->depthInUse.c_str());
  const int addressWidth = std::atoi(contents->addressWidth.value.c_str());
  if (dataWidth < 2 || dataWidth > 31 || std::to_string(dataWidth) != contents->dataWidth.value) std::abort();
  if (addressWidth < 4 || addressWidth > 8 || depth % 16 != 0 || depth > (1 << addressWidth)) std::abort();
  if (addressWidth > 4 && depth <= (1 << addressWidth) / 2) std::abort();
  if (addressWidth == 4 && depth != 16) std::abort();
  return 0;
}
