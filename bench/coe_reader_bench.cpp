// Throughput of the coefficient-file reader: a typical file (rom256.coe
// beside this file) and two large ones, written once into a temporary folder
// that is removed at the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "coe/coe_reader.h"
#include "tests/coe/coe_test_support.h"

namespace {

constexpr std::uint64_t kLargeFileSize = 100'000'000;

void ReadFile(benchmark::State& state, const std::string& path, bool loads) {
  const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
  for (auto _ : state) {
    std::vector<toolkit::FileMessage> messages;
    const auto contents = coe::ReadCoeFile(coetest::DialogContext(path), coetest::Collect(messages));
    if (contents.has_value() != loads) state.SkipWithError("the file was not read as expected");
    benchmark::DoNotOptimize(contents);
  }
  state.SetBytesProcessed(state.iterations() * size);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const testsupport::TempFolder folder;
  const std::string typical = TYPICAL_FILE;
  // Comment lines of 64 characters and CR LF; no values, so the count check refuses the file.
  const std::string comments =
      folder.WriteRepeated("comments.coe", "; " + std::string(62, 'c') + "\r\n", kLargeFileSize);
  // One line of data values that never ends; far too many values.
  const std::string oneLine = folder.WriteRepeated("one_line.coe", "1234, ", kLargeFileSize, "DEFAULT = 0\r\nDATA = ");

  benchmark::RegisterBenchmark("typical file, 256 values", ReadFile, typical, true)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("100 MB of comment lines", ReadFile, comments, false)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("100 MB without line ends", ReadFile, oneLine, false)->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
