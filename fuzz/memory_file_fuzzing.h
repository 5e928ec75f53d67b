// What the fuzz targets of the .mif and .mem readers share: the input as a
// file in memory, the dialog fields picked by a hash of it, and the two reads
// that must agree. Besides the sanitizers' findings, a target stops (aborts)
// when the two reads differ, or on a file that is loaded with a message,
// refused without exactly one, or refused with a message whose prefix does not
// name its line.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "coe/coe_reader.h"
#include "memread/message_sink.h"

namespace memfuzz {

using Reader = std::optional<coe::CoeFileContents> (*)(const memread::ReadContext&, const memread::MessageSink&);

struct DialogFields {
  const char* addressWidth;
  const char* dataWidth;
  const char* depth;
};

// The first is the dialog right after start-up; the others are fields a user
// may have left, legal or not ("---" is the depth while the address width is illegal).
constexpr DialogFields kDialogs[] = {
    {"5", "8", "32"}, {"4", "2", "16"}, {"8", "31", "256"}, {"6", "16", "64"}, {"7", "12", "112"}, {"9", "32", "---"},
};

inline std::uint32_t Hash(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

// Reads at most shortReadSize bytes a call.
inline std::size_t shortReadSize = 1;
inline ssize_t ShortRead(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, std::min(size, shortReadSize));
}

struct Outcome {
  std::optional<coe::CoeFileContents> contents;
  std::vector<memread::FileMessage> messages;
};

inline Outcome Read(Reader reader, const memread::ReadContext& context) {
  Outcome outcome;
  outcome.contents = reader(context, [&](const memread::FileMessage& message) { outcome.messages.push_back(message); });
  return outcome;
}

inline bool SameRecord(const coe::HeaderRecord& a, const coe::HeaderRecord& b) {
  return a.line == b.line && a.keyword == b.keyword && a.value == b.value;
}

inline bool SameContents(const coe::CoeFileContents& a, const coe::CoeFileContents& b) {
  return SameRecord(a.compName, b.compName) && SameRecord(a.addressWidth, b.addressWidth) &&
         SameRecord(a.depth, b.depth) && SameRecord(a.dataWidth, b.dataWidth) && SameRecord(a.radix, b.radix) &&
         SameRecord(a.defaultValue, b.defaultValue) && SameRecord(a.isSigned, b.isSigned) &&
         a.depthInUse == b.depthInUse && a.radixIsHex == b.radixIsHex && a.valuesSigned == b.valuesSigned &&
         a.initValues == b.initValues;
}

inline bool SameMessages(const std::vector<memread::FileMessage>& a, const std::vector<memread::FileMessage>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.line == y.line && x.text == y.text; });
}

// One file in memory for the whole run, rewritten for each input.
inline int MemoryFile() {
  static const int fd = memfd_create("values", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  return fd;
}

inline void Rewrite(int fd, const std::uint8_t* data, std::size_t size) {
  if (::ftruncate(fd, 0) != 0) std::abort();
  for (std::size_t done = 0; done < size;) {
    const ssize_t written = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
    if (written <= 0) std::abort();
    done += static_cast<std::size_t>(written);
  }
}

// Reads the input twice, checks what every reader promises and returns the
// whole-block read's contents for the target's own checks.
inline std::optional<coe::CoeFileContents> ReadTwice(Reader reader, const std::uint8_t* data, std::size_t size,
                                                     memread::ReadContext& context) {
  const int fd = MemoryFile();
  Rewrite(fd, data, size);
  const std::uint32_t hash = Hash(data, size);
  const DialogFields& dialog =
      hash % 2 == 0 ? kDialogs[0] : kDialogs[hash / 2 % (sizeof kDialogs / sizeof kDialogs[0])];
  context.path = "/proc/self/fd/" + std::to_string(fd);
  context.addressWidth = dialog.addressWidth;
  context.dataWidth = dialog.dataWidth;
  context.depth = dialog.depth;

  Outcome whole = Read(reader, context);
  if (whole.contents.has_value() != whole.messages.empty()) std::abort();
  if (!whole.contents) {
    const memread::FileMessage& message = whole.messages.front();
    if (whole.messages.size() != 1 || message.line < 0 || message.text.empty()) std::abort();
    const std::string prefix = "error on line " + std::to_string(message.line) + " of file " + context.path + "\n";
    if (message.line > 0 && message.text.compare(0, prefix.size(), prefix) != 0) std::abort();
  }
  if (whole.contents) {
    for (const auto& value : whole.contents->initValues) {
      if (value.empty()) std::abort();
    }
  }

  shortReadSize = 1 + hash / 7 % 5;
  context.read = ShortRead;
  const Outcome pieces = Read(reader, context);
  context.read = nullptr;
  if (!SameMessages(pieces.messages, whole.messages) || pieces.contents.has_value() != whole.contents.has_value()) {
    std::abort();
  }
  if (whole.contents && !SameContents(*whole.contents, *pieces.contents)) std::abort();
  return std::move(whole.contents);
}

}  // namespace memfuzz
