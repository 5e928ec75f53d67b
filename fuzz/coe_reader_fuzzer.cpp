// Reads each input as a coefficient file, through the reader and its checks,
// the way the memory dialog's load command does. The input is the whole file;
// the dialog fields the reader falls back on (address width, data width,
// depth) are picked by a hash of it, most often those right after start-up.
//
// Each file is read twice: in whole blocks, and in short reads of a few bytes
// (as a pipe-like file system may deliver them), which puts block boundaries
// everywhere in a small input. Besides the sanitizers' findings, it stops when
// the two reads differ, on a file that is loaded with a message given, refused
// without one, or loaded with a depth the dialog's depth list cannot hold or an
// empty value, and on a message that is empty or names a line other than the
// one it is about.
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

namespace {

struct DialogFields {
  const char* addressWidth;
  const char* dataWidth;
  const char* depth;
};

// The first is the dialog right after start-up; the others are fields a user
// may have left, legal or not ("---" is the depth while the address width is illegal).
constexpr DialogFields kDialogs[] = {
    {"5", "8", "32"},    {"4", "2", "16"},   {"8", "31", "256"}, {"6", "16", "144"}, {"7", "12", "128"},
    {"05", "008", "32"}, {"9", "32", "---"}, {"3", "1", "---"},  {"", "", "---"},    {"x", "8 ", "---"},
};

std::uint32_t Hash(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

const DialogFields& PickDialog(std::uint32_t hash) {
  const std::size_t count = sizeof kDialogs / sizeof kDialogs[0];
  return hash % 2 == 0 ? kDialogs[0] : kDialogs[hash / 2 % count];
}

// Reads at most shortReadSize bytes a call.
std::size_t shortReadSize = 1;
ssize_t ShortRead(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, std::min(size, shortReadSize));
}

struct Outcome {
  std::optional<coe::CoeFileContents> contents;
  std::vector<std::string> texts;  // each message as "line: text"
};

// A message that begins "error on line N of file PATH" is about line N; any
// other is about a line or the whole file, never a line past the file's end.
void CheckLine(const memread::FileMessage& message, const std::string& path, std::size_t size) {
  if (message.text.empty() || message.line < 0 || static_cast<std::size_t>(message.line) > size + 1) std::abort();
  const std::string start = "error on line ";
  if (message.text.compare(0, start.size(), start) != 0) return;
  const std::string prefix = start + std::to_string(message.line) + " of file " + path + "\n";
  if (message.line == 0 || message.text.compare(0, prefix.size(), prefix) != 0) std::abort();
}

Outcome Read(const memread::ReadContext& context, std::size_t size) {
  Outcome outcome;
  outcome.contents = coe::ReadCoeFile(context, [&](const memread::FileMessage& message) {
    CheckLine(message, context.path, size);
    outcome.texts.push_back(std::to_string(message.line) + ": " + message.text);
  });
  return outcome;
}

bool SameRecord(const coe::HeaderRecord& a, const coe::HeaderRecord& b) {
  return a.line == b.line && a.keyword == b.keyword && a.value == b.value;
}

bool SameContents(const coe::CoeFileContents& a, const coe::CoeFileContents& b) {
  return SameRecord(a.compName, b.compName) && SameRecord(a.addressWidth, b.addressWidth) &&
         SameRecord(a.depth, b.depth) && SameRecord(a.dataWidth, b.dataWidth) && SameRecord(a.radix, b.radix) &&
         SameRecord(a.defaultValue, b.defaultValue) && SameRecord(a.isSigned, b.isSigned) &&
         a.depthInUse == b.depthInUse && a.radixIsHex == b.radixIsHex && a.valuesSigned == b.valuesSigned &&
         a.initValues == b.initValues;
}

// One file in memory for the whole run, rewritten for each input.
int MemoryFile() {
  static const int fd = memfd_create("values.coe", MFD_CLOEXEC);
  if (fd < 0) std::abort();
  return fd;
}

void Rewrite(int fd, const std::uint8_t* data, std::size_t size) {
  if (::ftruncate(fd, 0) != 0) std::abort();
  for (std::size_t done = 0; done < size;) {
    const ssize_t written = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
    if (written <= 0) std::abort();
    done += static_cast<std::size_t>(written);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int fd = MemoryFile();
  Rewrite(fd, data, size);
  const std::uint32_t hash = Hash(data, size);
  const DialogFields& dialog = PickDialog(hash);
  memread::ReadContext context;
  context.path = "/proc/self/fd/" + std::to_string(fd);
  context.reservedName = "BRELT";
  context.addressWidth = dialog.addressWidth;
  context.dataWidth = dialog.dataWidth;
  context.depth = dialog.depth;

  const Outcome whole = Read(context, size);
  if (whole.contents.has_value() == !whole.texts.empty()) std::abort();
  if (whole.contents) {
    const int depth = std::atoi(whole.contents->depthInUse.c_str());
    if (depth < 16 || depth > 256 || std::to_string(depth) != whole.contents->depthInUse) std::abort();
    for (const auto& value : whole.contents->initValues) {
      if (value.empty()) std::abort();
    }
  }

  shortReadSize = 1 + hash / 7 % 5;
  context.read = ShortRead;
  const Outcome pieces = Read(context, size);
  if (pieces.texts != whole.texts || pieces.contents.has_value() != whole.contents.has_value()) std::abort();
  if (whole.contents && !SameContents(*whole.contents, *pieces.contents)) std::abort();
  return 0;
}
