// Reads each input as a coefficient file, through the reader and its checks,
// the way the memory dialog's load command does. The input is the whole file;
// the dialog fields the reader falls back on (address width, data width,
// depth) are picked by a hash of it, most often those right after start-up.
//
// Besides the sanitizers' findings, it stops on a file that is loaded with a
// message shown, refused without one, or loaded with a depth the dialog's depth
// list cannot hold or an empty value.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "coe/coe_reader.h"

namespace {

// Boxes are counted and their titles checked, nothing else.
class CountingPlatform : public toolkit::Platform {
 public:
  explicit CountingPlatform(std::string title) : title_(std::move(title)) {}

  void MessageBox(const std::string& title, const std::string& text) override {
    if (title != title_ || text.empty()) std::abort();
    ++boxes;
  }
  void Beep() override {}
  std::optional<std::string> ShowOpenFileDialog(const toolkit::FileDialogSettings&) override { return std::nullopt; }
  bool IsExistingRegularFile(const std::string&) override { return true; }
  std::string CommandLineText() override { return ""; }
  std::optional<std::string> ReplaceFile(const std::string&, const std::string&) override { return std::nullopt; }
  void EndProgram(toolkit::ExitStatus) override {}

  int boxes = 0;

 private:
  std::string title_;
};

struct DialogFields {
  const char* addressWidth;
  const char* dataWidth;
  const char* depth;
};

// The first is the dialog right after start-up; the others are fields a user
// may have left, legal or not ("---" is the depth while the address width is illegal).
constexpr DialogFields kDialogs[] = {
    {"5", "8", "32"},    {"4", "2", "16"},    {"8", "31", "256"}, {"6", "16", "144"}, {"7", "12", "128"},
    {"05", "008", "32"}, {"9", "32", "---"},  {"3", "1", "---"},  {"", "", "---"},    {"x", "8 ", "---"},
};

const DialogFields& PickDialog(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  const std::size_t count = sizeof kDialogs / sizeof kDialogs[0];
  return hash % 2 == 0 ? kDialogs[0] : kDialogs[hash / 2 % count];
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
  const DialogFields& dialog = PickDialog(data, size);
  coe::CoeReadContext context;
  context.path = "/proc/self/fd/" + std::to_string(fd);
  context.appTitle = "brelt";
  context.reservedName = "BRELT";
  context.addressWidth = dialog.addressWidth;
  context.dataWidth = dialog.dataWidth;
  context.depth = dialog.depth;

  CountingPlatform platform(context.appTitle);
  const auto contents = coe::ReadCoeFile(context, platform);
  if (contents.has_value() == (platform.boxes > 0)) std::abort();
  if (contents) {
    const int depth = std::atoi(contents->depthInUse.c_str());
    if (depth < 16 || depth > 256 || std::to_string(depth) != contents->depthInUse) std::abort();
    for (const auto& value : contents->initValues) {
      if (value.empty()) std::abort();
    }
  }
  return 0;
}
