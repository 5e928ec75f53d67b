// Reads each input as a file of one format of the table (MEMORY_FORMAT, its
// name), through its reader, the way the memory dialog's load command does.
// The input is the whole file; the dialog fields a reader falls back on
// (address width, data width, depth) are picked by a hash of it, most often
// those right after start-up.
//
// Each file is read twice: in whole blocks, and in short reads of a few bytes
// (as a pipe-like file system may deliver them), which puts block boundaries
// everywhere in a small input. Besides the sanitizers' findings, it stops
// (aborts) when the two reads differ in their messages or memory; on a file
// that is loaded with an error, or refused without one; on messages out of
// line order (but the classic coefficient reader's); on a message that is empty, about another file, about a line
// past the file's end, or whose box names no line; and on a loaded memory with an empty value, a value from a
// line past the end, a depth no depth list holds, a stated depth or address
// width whose list does not hold the depth, or a stated data width the dialog
// cannot take.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "memformats/file_format.h"
#include "rules/depth_lists.h"
#include "rules/field_rules.h"

namespace {

struct DialogFields {
  const char* addressWidth;
  const char* dataWidth;
  const char* depth;
};

// The first is the dialog right after start-up; the others are fields a user
// may have left, legal or not ("---" is the depth while the address width is illegal).
constexpr DialogFields kDialogs[] = {
    {"5", "8", "32"},   {"4", "2", "16"},   {"8", "31", "256"}, {"6", "16", "64"},
    {"6", "16", "144"}, {"7", "12", "112"}, {"7", "12", "128"}, {"05", "008", "32"},
    {"9", "32", "---"}, {"3", "1", "---"},  {"", "", "---"},    {"x", "8 ", "---"},
};

const memformats::FileFormat& FormatFuzzed() {
  static const memformats::FileFormat* format = [] {
    for (const auto& candidate : memformats::Formats()) {
      if (candidate.name == MEMORY_FORMAT) return &candidate;
    }
    std::abort();
  }();
  return *format;
}

std::uint32_t Hash(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

// Reads at most shortReadSize bytes a call.
std::size_t shortReadSize = 1;
ssize_t ShortRead(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, std::min(size, shortReadSize));
}

struct Outcome {
  std::optional<memread::MemoryImage> image;
  std::vector<toolkit::FileMessage> messages;
};

Outcome Read(const memread::ReadContext& context) {
  Outcome outcome;
  outcome.image =
      FormatFuzzed().read(context, [&](const toolkit::FileMessage& message) { outcome.messages.push_back(message); });
  return outcome;
}

bool IsLine(long line, std::size_t size) {
  return line >= 0 && static_cast<std::size_t>(line) <= size + 1;
}

void CheckMessage(const toolkit::FileMessage& message, const std::string& path, std::size_t size) {
  if (message.text.empty() || message.path != path || !IsLine(message.line, size)) std::abort();
  if (message.boxNamesLine && message.line == 0) std::abort();
}

bool IsDecimal(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void CheckImage(const memread::MemoryImage& image, const memread::ReadContext& context, std::size_t size) {
  for (std::size_t i = 0; i < image.values.size(); ++i) {
    if (image.values[i].empty() || !IsLine(image.valueLines[i], size)) std::abort();
  }
  const int depth = rules::DepthCount(image.depth.text);
  if (depth < 16 || depth % 16 != 0 || std::to_string(depth) != image.depth.text) std::abort();
  if (image.depth.stated() || image.addressWidth.stated()) {
    const std::string& addressWidth = image.addressWidth.stated() ? image.addressWidth.text : context.addressWidth;
    const double width = rules::LeadingNumberValue(addressWidth);
    if (!IsDecimal(addressWidth) || width < context.minAddressWidth || width > context.maxAddressWidth) std::abort();
    const auto depths = rules::DepthsOfAddressWidth(static_cast<int>(width));
    if (std::find(depths.begin(), depths.end(), depth) == depths.end()) std::abort();
  }
  if (image.dataWidth.stated()) {
    const double width = rules::LeadingNumberValue(image.dataWidth.text);
    if (!IsDecimal(image.dataWidth.text) || width < context.minDataWidth || width > context.maxDataWidth) std::abort();
  }
}

// One file in memory for the whole run, rewritten for each input.
int MemoryFile() {
  static const int fd = memfd_create("values", MFD_CLOEXEC);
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
  const DialogFields& dialog = hash % 2 == 0 ? kDialogs[0] : kDialogs[hash / 2 % std::size(kDialogs)];
  memread::ReadContext context;
  context.path = "/proc/self/fd/" + std::to_string(fd);
  context.reservedName = "BRELT";
  context.addressWidth = dialog.addressWidth;
  context.dataWidth = dialog.dataWidth;
  context.depth = dialog.depth;

  const Outcome whole = Read(context);
  const bool error = std::any_of(whole.messages.begin(), whole.messages.end(), [](const toolkit::FileMessage& message) {
    return message.severity == toolkit::FileMessage::Severity::Error;
  });
  if (whole.image.has_value() == error) std::abort();
  // The classic coefficient reader shows its boxes in its own order, as it always has.
  const auto byLine = [](const toolkit::FileMessage& a, const toolkit::FileMessage& b) { return a.line < b.line; };
  const bool classic = &FormatFuzzed() == &memformats::Formats().front();
  if (!classic && !std::is_sorted(whole.messages.begin(), whole.messages.end(), byLine)) std::abort();
  for (const auto& message : whole.messages) CheckMessage(message, context.path, size);
  if (whole.image) CheckImage(*whole.image, context, size);

  shortReadSize = 1 + hash / 7 % 5;
  context.read = ShortRead;
  const Outcome pieces = Read(context);
  if (pieces.messages != whole.messages || pieces.image != whole.image) std::abort();
  return 0;
}
