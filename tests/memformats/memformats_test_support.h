// Reading .mif and .mem fixtures written into a temporary folder, with the
// messages the reader gives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "coe/coe_reader.h"
#include "memread/message_sink.h"

namespace memformatstest {

using Reader = std::optional<coe::CoeFileContents> (*)(const memread::ReadContext&, const memread::MessageSink&);

struct ReadResult {
  std::optional<coe::CoeFileContents> contents;
  std::vector<memread::FileMessage> messages;
  std::string path;

  // The one message of a refused file, checked to be about `line`, with its
  // "error on line N of file PATH" prefix removed; "" when there is not exactly one.
  std::string Message(long line) const;
};

// Writes the bytes as a file named `name` and reads it with the reader, in
// whole blocks; then again in reads of 1 to 5 bytes, which must give the same.
// The context is the dialog of brelt right after start-up (address width 5,
// depth 32, data width 8) unless given.
ReadResult Read(Reader reader, const std::string& name, const std::string& bytes,
                std::optional<memread::ReadContext> context = std::nullopt);
ReadResult ReadMif(const std::string& bytes, std::optional<memread::ReadContext> context = std::nullopt);
ReadResult ReadMem(const std::string& bytes, std::optional<memread::ReadContext> context = std::nullopt);

// The first `count` slots.
std::vector<std::string> Slots(const coe::CoeFileContents& contents, std::size_t count);

}  // namespace memformatstest
