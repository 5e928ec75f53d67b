// A coefficient file as the memory image every format gives: the header
// records become the fields they state, the radix and signedness one radix.
#pragma once

#include <optional>

#include "coe/coe_reader.h"
#include "memread/memory_image.h"

namespace coe {

memread::MemoryImage ImageOf(const CoeFileContents& contents);

// Reads the file as ReadCoeFile does, with the same messages and failures.
std::optional<memread::MemoryImage> ReadCoeImage(const memread::ReadContext& context, const memread::MessageSink& sink);

}  // namespace coe
