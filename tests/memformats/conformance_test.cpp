// What every reader in the format table keeps to, whatever its format: a new
// format is held to it by being in the table. Each clean file is the one the
// format's own writer writes; each fixture is read whole and again in reads
// of 1 to 5 bytes, which must give the same messages and memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "memformats/file_format.h"
#include "memread/read_failure.h"
#include "tests/memread/read_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

using memformats::FileFormat;
using memread::MemoryImage;

// Every line end of the text as `lineEnd`.
std::string WithLineEnds(const std::string& text, const std::string& lineEnd) {
  std::string converted;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      converted += lineEnd;
    } else {
      converted += text[i];
    }
  }
  return converted;
}

// A read that works for the first block and then fails with failureErrno.
int readCalls = 0;
int failureErrno = 0;
ssize_t FailingSecondRead(int fd, void* buffer, std::size_t size) {
  if (++readCalls == 2) {
    errno = failureErrno;
    return -1;
  }
  return ::read(fd, buffer, size);
}

// The same shape, values, their lines and radix as far as the format keeps them.
void ExpectSameMemory(const MemoryImage& read, const MemoryImage& written, const memformats::Keeps& keeps) {
  if (keeps.name) {
    EXPECT_EQ(read.name.text, written.name.text);
  }
  if (keeps.shape) {
    EXPECT_EQ(read.addressWidth.text, written.addressWidth.text);
    EXPECT_EQ(read.dataWidth.text, written.dataWidth.text);
  }
  EXPECT_EQ(read.depth.text, written.depth.text);
  if (keeps.radix) {
    EXPECT_EQ(read.radix, written.radix);
  }
  if (keeps.radix || written.radix == MemoryImage::Radix::Hex) {
    EXPECT_EQ(read.values, written.values);
  }
}

// The memory as the dialog holds it once it has loaded the image: its own
// widths where the file states none.
MemoryImage AsLoaded(MemoryImage image, const memread::ReadContext& dialog) {
  if (!image.addressWidth.stated()) image.addressWidth.text = dialog.addressWidth;
  if (!image.dataWidth.stated()) image.dataWidth.text = dialog.dataWidth;
  return image;
}

class MemoryFileConformance : public ::testing::TestWithParam<const FileFormat*> {
 protected:
  const FileFormat& format() const { return *GetParam(); }

  // The dialog reading a file of the image: a format that keeps no shape is
  // read with the image's.
  static memread::ReadContext ContextFor(const MemoryImage& image) {
    memread::ReadContext context = readtest::DialogContext("");
    context.addressWidth = image.addressWidth.text;
    context.dataWidth = image.dataWidth.text;
    context.depth = image.depth.text;
    return context;
  }

  readtest::ReadResult Read(const std::string& bytes, const MemoryImage& image = Sample()) const {
    return readtest::Read(format().read, "values" + std::string(format().extensions.front()), bytes, ContextFor(image));
  }

  // 16 words of 8 bits; address 3 holds 9 bits.
  static MemoryImage Sample() { return readtest::Image16(MemoryImage::Radix::Hex, {"FF", "1A", "0", "100", "7"}); }
  std::string CleanFile() const { return format().write(Sample()); }
  MemoryImage CleanImage() const {
    const auto result = Read(CleanFile());
    EXPECT_TRUE(result.image) << (result.messages.empty() ? "" : result.messages.front().text);
    return result.image.value_or(MemoryImage{});
  }

  // Reads the path, which must fail with the given error, and checks that no
  // message was given and nothing was left open.
  void ExpectReadFailure(const std::string& path, int errorNumber, const std::string& description,
                         memread::ReadFunction read = nullptr) const {
    SCOPED_TRACE(path);
    std::vector<toolkit::FileMessage> messages;
    memread::ReadContext context = ContextFor(Sample());
    context.path = path;
    context.read = read;
    const int before = readtest::OpenDescriptors();
    try {
      format().read(context, readtest::Collect(messages));
      ADD_FAILURE() << "the file was read";
    } catch (const memread::ReadFailure& failure) {
      EXPECT_EQ(failure.errorNumber, errorNumber);
      EXPECT_EQ(failure.what(), description);
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(readtest::OpenDescriptors(), before);
  }
};

TEST_P(MemoryFileConformance, WritesAFileItReadsBack) {
  for (const auto& image : readtest::SampleImages()) {
    SCOPED_TRACE(image.depth.text);
    const auto result = Read(format().write(image), image);
    ASSERT_TRUE(result.image) << result.messages.front().text;
    ExpectSameMemory(*result.image, image, format().keeps);
  }
}

TEST_P(MemoryFileConformance, ConvertedToAnotherFormatAndBackKeepsWhatBothKeep) {
  for (const FileFormat& other : memformats::Formats()) {
    if (&other == &format()) continue;
    SCOPED_TRACE(other.name);
    const memformats::Keeps both = {.name = format().keeps.name && other.keeps.name,
                                    .shape = format().keeps.shape && other.keeps.shape,
                                    .radix = format().keeps.radix && other.keeps.radix};
    for (const auto& image : readtest::SampleImages()) {
      SCOPED_TRACE(image.depth.text);
      const memread::ReadContext dialog = ContextFor(image);
      const auto there = Read(format().write(image), image);
      ASSERT_TRUE(there.image);
      const auto otherRead = readtest::Read(other.read, "values" + std::string(other.extensions.front()),
                                            other.write(AsLoaded(*there.image, dialog)), dialog);
      ASSERT_TRUE(otherRead.image);
      const auto back = Read(format().write(AsLoaded(*otherRead.image, dialog)), image);
      ASSERT_TRUE(back.image);
      ExpectSameMemory(*back.image, image, both);
    }
  }
}

// CR LF, a lone CR and a lone LF each end a line, and the memory read has the
// same lines whichever ends them.
TEST_P(MemoryFileConformance, ReadsTheSameWhateverEndsItsLines) {
  const MemoryImage clean = CleanImage();
  ASSERT_GT(clean.valueLines[0], 0) << "each value has its line";
  for (const std::string lineEnd : {"\n", "\r", "\r\n"}) {
    SCOPED_TRACE(::testing::PrintToString(lineEnd));
    const auto result = Read(WithLineEnds(CleanFile(), lineEnd));
    ASSERT_TRUE(result.image);
    EXPECT_EQ(*result.image, clean);
  }
}

// A word over the length limit of any meaning is refused on its line, however
// the lines before it end; the message quotes its first 200 characters.
TEST_P(MemoryFileConformance, AMessageNamesTheLineItIsAbout) {
  const std::string word(300, '1');
  const std::string quoted = "\"" + std::string(200, '1') + "...\"";
  struct Case {
    std::string before;  // the line ends before the word's line
    long line;
  };
  const Case cases[] = {
      {"", 1},
      {"\n\n", 3},
      {"\r\r", 3},
      {"\r\n\r\n", 3},
      {"\n\r\r\n", 4},  // LF, then CR, then CR LF: three line ends
      // A CR LF split between two read blocks of 64 KiB is one line end.
      {std::string(64 * 1024 - 1, ' ') + "\r\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.before.substr(0, 8)));
    const auto result = Read(c.before + word + "\n" + CleanFile());
    ASSERT_FALSE(result.image);
    const toolkit::FileMessage& message = result.messages.front();
    EXPECT_EQ(message.path, result.path);
    EXPECT_EQ(message.line, c.line);
    EXPECT_TRUE(message.boxNamesLine);
    EXPECT_NE(message.text.find(quoted), std::string::npos) << message.text;
  }
}

// A line of a megabyte is read in bounded pieces and quoted in 200 characters.
TEST_P(MemoryFileConformance, AWordOverTheLengthLimitIsRefusedWithoutKeepingIt) {
  memread::ReadContext context = ContextFor(Sample());
  const testsupport::TempFolder folder;
  context.path = folder.Write("values", "\n" + std::string(1 << 20, '1') + "\n" + CleanFile());
  const auto result = readtest::ReadOnce(format().read, context);
  ASSERT_FALSE(result.image);
  EXPECT_EQ(result.messages.front().line, 2);
  EXPECT_NE(result.messages.front().text.find("\"" + std::string(200, '1') + "...\""), std::string::npos);
}

// Editors on some desktops start a UTF-8 file with a byte order mark: it is
// no part of the contents. Only the dialogs' own format, the first, is read
// exactly as it always was: the mark is an unknown keyword of line 1.
TEST_P(MemoryFileConformance, AByteOrderMarkAtTheStartIsPassedOver) {
  const auto result = Read("\xEF\xBB\xBF" + CleanFile());
  if (&format() == &memformats::Formats().front()) {
    ASSERT_FALSE(result.image);
    EXPECT_EQ(result.messages.front().line, 1);
    return;
  }
  ASSERT_TRUE(result.image) << result.messages.front().text;
  EXPECT_EQ(*result.image, CleanImage());
}

TEST_P(MemoryFileConformance, APathThatNamesNoRegularFileIsAFailure) {
  // A named pipe without a writer would hold the open forever; a device such
  // as /dev/zero would never end.
  const testsupport::TempFolder folder;
  const std::string pipe = folder.path() + "/values";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
  ExpectReadFailure(pipe, EINVAL, memread::kNotARegularFile);
  ExpectReadFailure("/dev/zero", EINVAL, memread::kNotARegularFile);
  ExpectReadFailure(folder.path(), EISDIR, std::strerror(EISDIR));
  ExpectReadFailure(folder.path() + "/missing", ENOENT, std::strerror(ENOENT));
}

TEST_P(MemoryFileConformance, AReadThatFailsHalfWayIsAFailure) {
  const testsupport::TempFolder folder;
  // Two read blocks: the file, then empty lines.
  const std::string path = folder.WriteRepeated("values", "\n", 100 * 1024, CleanFile());

  readCalls = 0;
  failureErrno = EIO;
  ExpectReadFailure(path, EIO, std::strerror(EIO), FailingSecondRead);
  EXPECT_EQ(readCalls, 2);

  // An interrupted read is tried again.
  readCalls = 0;
  failureErrno = EINTR;
  memread::ReadContext context = ContextFor(Sample());
  context.path = path;
  context.read = FailingSecondRead;
  const int before = readtest::OpenDescriptors();
  const auto result = readtest::ReadOnce(format().read, context);
  ASSERT_TRUE(result.image);
  EXPECT_EQ(*result.image, CleanImage());
  EXPECT_EQ(readtest::OpenDescriptors(), before);
}

std::vector<const FileFormat*> EveryFormat() {
  std::vector<const FileFormat*> formats;
  for (const FileFormat& format : memformats::Formats()) formats.push_back(&format);
  return formats;
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, MemoryFileConformance, ::testing::ValuesIn(EveryFormat()),
                         [](const ::testing::TestParamInfo<const FileFormat*>& format) {
                           return std::string(format.param->name);
                         });

}  // namespace
