// Reading memory-file fixtures with any reader: the dialog's context, the
// file written into a temporary folder, read whole and in short reads.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "memread/memory_image.h"
#include "memread/message_sink.h"
#include "memread/read_context.h"
#include "rules/width_tables.h"

namespace readtest {

using Reader = std::optional<memread::MemoryImage> (*)(const memread::ReadContext&, const memread::MessageSink&);

const rules::WidthTables& Tables();

// The dialog of brelt right after start-up: address width 5, depth 32, data width 8.
memread::ReadContext DialogContext(const std::string& path);

// The dialog's context with this depth and data width, and the words of a
// byte image at this byte offset in this byte order.
memread::ReadContext ImageContext(const std::string& depth, const std::string& dataWidth, std::uint32_t offset = 0,
                                  bool littleEndian = false);

// A sink that appends each message to the list.
memread::MessageSink Collect(std::vector<toolkit::FileMessage>& messages);

// The number of file descriptors this process has open.
int OpenDescriptors();

struct ReadResult {
  std::optional<memread::MemoryImage> image;
  std::vector<toolkit::FileMessage> messages;
  std::string path;

  // The text of the one message of a refused file, checked to be about
  // `line` (its box naming the line) or, for 0, the whole file; "" when there
  // is not exactly one.
  std::string Message(long line) const;
};

// Reads the file at the context's path once, with the context's reads.
ReadResult ReadOnce(Reader reader, const memread::ReadContext& context);

// Writes the bytes as a file named `name` and reads it with the reader, in
// whole blocks; then again in reads of 1 to 5 bytes, which must give the same
// messages and memory. The context is DialogContext's unless given.
ReadResult Read(Reader reader, const std::string& name, const std::string& bytes,
                std::optional<memread::ReadContext> context = std::nullopt);

// The first `count` slots.
std::vector<std::string> Slots(const memread::MemoryImage& image, std::size_t count);

// 16 words of 8 bits (address width 4) holding `first` from address 0, "0"
// after them, and "99" at address 16, beyond the depth: never written.
memread::MemoryImage Image16(memread::MemoryImage::Radix radix, std::initializer_list<std::string> first);

// Images the dialog can hold, named "Table7": every radix a file is written
// in, the smallest and largest shapes, a value too wide for the data width
// among them.
std::vector<memread::MemoryImage> SampleImages();

}  // namespace readtest
