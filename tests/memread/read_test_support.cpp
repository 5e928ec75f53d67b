/*
 * Runs any reader against a fixture: a context like the dialog's, the bytes written to a temporary
 * file, and a read of the whole file followed by reads through a function that returns at most 1
 * to 5 bytes per call, with messages and image compared across the runs. Also builds sample images
 * and counts this process's open descriptors.
 */
#include "tests/memread/read_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "rules/depth_lists.h"
#include "tests/support/temp_folder.h"

namespace readtest {

namespace {

// Shared by ShortRead and the loop in Read; ShortRead is a plain function pointer and cannot
// capture, so Read sets this before each pass.
std::size_t shortReadSize = 1;
ssize_t ShortRead(int fd, void* buffer, std::size_t size) {
  // Returns fewer bytes than asked for, so a reader must handle partial reads, including a CR LF
  // or a word split between two reads.
  return ::read(fd, buffer, std::min(size, shortReadSize));
}

}  // namespace

const rules::WidthTables& Tables() {
  // Built once on first use; each context keeps a pointer to it, and as a function-local static it
  // lives as long as the program.
  static const rules::WidthTables tables = rules::FilledWidthTables();
  return tables;
}

memread::ReadContext DialogContext(const std::string& path) {
  memread::ReadContext context;
  context.path = path;
  context.reservedName = "BRELT";
  context.addressWidth = "5";
  context.dataWidth = "8";
  context.depth = "32";
  context.tables = &Tables();
  return context;
}

memread::ReadContext ImageContext(const std::string& depth, const std::string& dataWidth, std::uint32_t offset,
                                  bool littleEndian) {
  memread::ReadContext context = DialogContext("");
  context.depth = depth;
  context.dataWidth = dataWidth;
  context.layout = {.offset = offset, .littleEndian = littleEndian};
  return context;
}

memread::MessageSink Collect(std::vector<toolkit::FileMessage>& messages) {
  return [&messages](const toolkit::FileMessage& message) { messages.push_back(message); };
}

int OpenDescriptors() {
  int count = 0;
  // The entries of /proc/self/fd include the descriptor the iterator itself holds while it walks,
  // so counts are meant to be compared with each other rather than read as exact.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

std::string ReadResult::Message(long line) const {
  // Gives "" when the file loaded or when there is not exactly one message, so a caller's equality
  // check fails rather than reading a wrong message.
  if (messages.size() != 1 || image) return "";
  const toolkit::FileMessage& message = messages.front();
  EXPECT_EQ(message.line, line) << message.text;
  EXPECT_EQ(message.path, path);
  EXPECT_EQ(message.boxNamesLine, line > 0) << "the box names the line it is about";
  return message.text;
}

ReadResult ReadOnce(Reader reader, const memread::ReadContext& context) {
  ReadResult result;
  result.path = context.path;
  result.image = reader(context, Collect(result.messages));
  return result;
}

ReadResult Read(Reader reader, const std::string& name, const std::string& bytes,
                std::optional<memread::ReadContext> context) {
  const testsupport::TempFolder folder;
  memread::ReadContext readContext = context ? *context : DialogContext("");
  readContext.path = folder.Write(name, bytes);
  ReadResult whole = ReadOnce(reader, readContext);
  // Warnings may come with a file that loads; an error never does.
  EXPECT_EQ(whole.image.has_value(),
            std::none_of(whole.messages.begin(), whole.messages.end(), [](const toolkit::FileMessage& message) {
              // Only an error stops the image from loading, so the image is there exactly when no
              // message is an error.
              return message.severity == toolkit::FileMessage::Severity::Error;
            }));
  // The same context, now with the short reads; the file on disk is unchanged.
  readContext.read = ShortRead;
  // Reads of 1 to 5 bytes split each token and each CR LF at every offset nearby.
  for (shortReadSize = 1; shortReadSize <= 5; ++shortReadSize) {
    const ReadResult pieces = ReadOnce(reader, readContext);
    EXPECT_EQ(pieces.messages, whole.messages) << "reads of " << shortReadSize << " bytes";
    EXPECT_EQ(pieces.image, whole.image) << "reads of " << shortReadSize << " bytes";
  }
  // Only the whole-file result is returned; the short reads just add expectations.
  return whole;
}

std::vector<std::string> Slots(const memread::MemoryImage& image, std::size_t count) {
  // `count` must not exceed the size of values.
  return {image.values.begin(), image.values.begin() + static_cast<long>(count)};
}

memread::MemoryImage Image16(memread::MemoryImage::Radix radix, std::initializer_list<std::string> first) {
  memread::MemoryImage image;
  image.addressWidth.text = "4";
  image.dataWidth.text = "8";
  image.depth.text = "16";
  image.radix = radix;
  image.values.fill("0");
  std::size_t i = 0;
  for (const auto& value : first) image.values[i++] = value;
  image.values[16] = "99";
  return image;
}

namespace {

memread::MemoryImage Image(const std::string& addressWidth, const std::string& depth, const std::string& dataWidth,
                           memread::MemoryImage::Radix radix, const std::vector<std::string>& values) {
  memread::MemoryImage image;
  image.name.text = "Table7";
  image.addressWidth.text = addressWidth;
  image.dataWidth.text = dataWidth;
  image.depth.text = depth;
  image.radix = radix;
  image.values.fill("0");
  // Slots up to the depth cycle through `values`: at depth 16 with five values, slot 15 gets
  // values[0]; the slots after that stay "0".
  const int count = rules::DepthCount(depth);
  for (int i = 0; i < count; ++i) {
    image.values[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i) % values.size()];
  }
  return image;
}

}  // namespace

std::vector<memread::MemoryImage> SampleImages() {
  using Radix = memread::MemoryImage::Radix;
  return {
      Image("4", "16", "8", Radix::Hex, {"FF", "0", "1A", "100", "7"}),
      Image("5", "32", "2", Radix::SignedDecimal, {"-2", "1", "0", "-1", "5"}),
      Image("6", "48", "31", Radix::UnsignedDecimal, {"2147483647", "0", "3", "3", "3"}),
      Image("8", "256", "16", Radix::SignedDecimal, {"-32768", "32767", "-1", "0", "12", "12"}),
      Image("7", "112", "12", Radix::Hex, {"ABC", "0", "0"}),
  };
}

}  // namespace readtest
