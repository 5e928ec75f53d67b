#include "memfile/file_source.h"

#include <cerrno>
#include <cstring>

namespace memfile {

namespace {

// Copies the stream into an unnamed temporary file; nullptr, errno set, when
// it cannot be made or written.
std::FILE* CopyOf(std::istream& in) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return nullptr;
  char block[64 * 1024];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    if (std::fwrite(block, 1, static_cast<std::size_t>(in.gcount()), file) != static_cast<std::size_t>(in.gcount())) {
      break;
    }
  }
  if (std::fflush(file) != 0 || std::ferror(file) || in.bad()) {
    const int number = in.bad() ? EIO : errno;
    std::fclose(file);
    errno = number;
    return nullptr;
  }
  return file;
}

}  // namespace

FileSource::~FileSource() {
  if (copy_ != nullptr) std::fclose(copy_);
}

FileReading FileSource::Read(const std::string& name) {
  if (name != kStandardStream) return ReadThroughTheDialog(name, line_.fields, line_.choices);
  if (copy_ == nullptr) copy_ = CopyOf(in_);
  if (copy_ == nullptr) {
    const std::string why = std::strerror(errno);
    return {.loaded = false, .messages = {{.path = name, .text = "standard input could not be read: " + why}}};
  }
  // The copy is named by its descriptor. It has no extension: it is read as a
  // coefficient file, of the style it claims, unless --from says otherwise.
  // Its messages name "-".
  const std::string copyPath = "/proc/self/fd/" + std::to_string(::fileno(copy_));
  FileChoices choices = line_.choices;
  if (choices.format == nullptr) choices.format = &memformats::AllFormats().front();
  FileReading reading = ReadThroughTheDialog(copyPath, line_.fields, choices);
  for (auto& message : reading.messages) {
    if (message.path == copyPath) message.path = name;
  }
  return reading;
}

}  // namespace memfile
