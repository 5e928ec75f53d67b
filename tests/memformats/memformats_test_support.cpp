#include "tests/memformats/memformats_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "mem/mem_reader.h"
#include "mif/mif_reader.h"
#include "tests/coe/coe_test_support.h"

namespace memformatstest {

namespace {

std::size_t shortReadSize = 1;
ssize_t ShortRead(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, std::min(size, shortReadSize));
}

ReadResult ReadOnce(Reader reader, const memread::ReadContext& context) {
  ReadResult result;
  result.path = context.path;
  result.contents = reader(context, [&](const toolkit::FileMessage& message) { result.messages.push_back(message); });
  return result;
}

}  // namespace

std::string ReadResult::Message(long line) const {
  if (messages.size() != 1 || contents) return "";
  const toolkit::FileMessage& message = messages.front();
  EXPECT_EQ(message.line, line) << message.text;
  EXPECT_EQ(message.path, path);
  EXPECT_EQ(message.boxNamesLine, line > 0) << "the box names the line it is about";
  return message.text;
}

ReadResult Read(Reader reader, const std::string& name, const std::string& bytes,
                std::optional<memread::ReadContext> context) {
  const testsupport::TempFolder folder;
  memread::ReadContext readContext = context ? *context : coetest::DialogContext("");
  readContext.path = folder.Write(name, bytes);
  ReadResult whole = ReadOnce(reader, readContext);
  EXPECT_EQ(whole.contents.has_value(), whole.messages.empty());
  for (shortReadSize = 1; shortReadSize <= 5; ++shortReadSize) {
    readContext.read = ShortRead;
    const ReadResult pieces = ReadOnce(reader, readContext);
    EXPECT_EQ(pieces.messages, whole.messages) << "reads of " << shortReadSize << " bytes";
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

std::vector<std::string> Slots(const coe::CoeFileContents& contents, std::size_t count) {
  return {contents.initValues.begin(), contents.initValues.begin() + static_cast<long>(count)};
}

}  // namespace memformatstest
