// Reads each input as memory text, the way the memory dialog's load command
// does, twice (see memory_file_fuzzing.h). A loaded file must keep the
// dialog's depth and give no value beyond it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/memory_file_fuzzing.h"
#include "mem/mem_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  memread::ReadContext context;
  const auto contents = memfuzz::ReadTwice(mem::ReadMemFile, data, size, context);
  if (!contents) return 0;
  if (contents->depthInUse != context.depth) std::abort();
  const std::size_t depth = std::stoul(context.depth);
  for (std::size_t i = depth; i < contents->initValues.size(); ++i) {
    if (contents->initValues[i] != "0") std::abort();
  }
  return 0;
}
