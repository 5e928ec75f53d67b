/*
 * Reads a fixture written to a temporary folder once in whole blocks, then five more times through
 * a read function that returns at most 1 to 5 bytes per call. Each of those passes must give the
 * same messages, the same success and the same slot values as the whole read. Messages go into a
 * ReadResult, whose Message strips the line prefix from a lone refusal.
 */
#include "tests/memformats/memformats_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "mem/mem_reader.h"
#include "mif/mif_reader.h"
#include "tests/coe/coe_test_support.h"

namespace memformatstest {

namespace {

// ShortRead's signature has no room for a size, so Read's loop sets this before each pass; after
// the loop it is left at 6.
std::size_t shortReadSize = 1;
ssize_t ShortRead(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, std::min(size, shortReadSize));
}

ReadResult ReadOnce(Reader reader, const memread::ReadContext& context) {
  ReadResult result;
  result.path = context.path;
  result.contents = reader(context, [&](const memread::FileMessage& message) { result.messages.push_back(message); });
  return result;
}

bool SameMessages(const std::vector<memread::FileMessage>& a, const std::vector<memread::FileMessage>& b) {
  // The four-iterator std::equal also requires equal counts; only line and text are compared.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.line == y.line && x.text == y.text; });
}

}  // namespace

std::string ReadResult::Message(long line) const {
  // Success, or any count of messages but one, gives "", so the caller's comparison fails instead
  // of touching an empty vector.
  if (messages.size() != 1 || contents) return "";
  const memread::FileMessage& message = messages.front();
  EXPECT_EQ(message.line, line) << message.text;
  const std::string prefix = "error on line " + std::to_string(line) + " of file " + path + "\n";
  if (line == 0) return message.text;
  EXPECT_EQ(message.text.substr(0, prefix.size()), prefix);
  // The min keeps substr from throwing when the text is shorter than the prefix.
  return message.text.substr(std::min(prefix.size(), message.text.size()));
}

ReadResult Read(Reader reader, const std::string& name, const std::string& bytes,
                std::optional<memread::ReadContext> context) {
  const testsupport::TempFolder folder;
  memread::ReadContext readContext = context ? *context : coetest::DialogContext("");
  readContext.path = folder.Write(name, bytes);
  ReadResult whole = ReadOnce(reader, readContext);
  // Every reader must give contents exactly when it gives no message.
  EXPECT_EQ(whole.contents.has_value(), whole.messages.empty());
  for (shortReadSize = 1; shortReadSize <= 5; ++shortReadSize) {
    readContext.read = ShortRead;
    const ReadResult pieces = ReadOnce(reader, readContext);
    EXPECT_TRUE(SameMessages(pieces.messages, whole.messages)) << "reads of " << shortReadSize << " bytes";
    EXPECT_EQ(pieces.contents.has_value(), whole.contents.has_value());
    if (pieces.contents && whole.contents) {
      EXPECT_EQ(pieces.contents->initValues, whole.contents->initValues);
    }
  }
  return whole;
}

ReadResult ReadMif(const std::string& bytes, std::optional<memread::ReadContext> context) {
  return Read(mif::ReadMifFile, "values.mif", bytes, std::move(context));
}

ReadResult ReadMem(const std::string& bytes, std::optional<memread::ReadContext> context) {
  return Read(mem::ReadMemFile, "values.mem", bytes, std::move(context));
}

// Count must not exceed the number of slots, since the iterator arithmetic is unchecked.
std::vector<std::string> Slots(const coe::CoeFileContents& contents, std::size_t count) {
  return {contents.initValues.begin(), contents.initValues.begin() + static_cast<long>(count)};
}

}  // namespace memformatstest
