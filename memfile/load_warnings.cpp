#include "memfile/load_warnings.h"

#include "coe/coe_reader.h"
#include "initvalues/load_init_values.h"
#include "memfile/loaded_file.h"
#include "memformats/file_format.h"
#include "memread/address_runs.h"
#include "memread/digits.h"
#include "memread/read_failure.h"
#include "rules/depth_lists.h"

namespace memfile {

namespace {

toolkit::FileMessage Warning(const std::string& path, const std::string& text) {
  return {.path = path, .text = text, .severity = toolkit::FileMessage::Severity::Warning};
}

// A classic coefficient file with more data values than its depth and no
// DEFAULT (with one it is refused) loads its first values, as the dialogs
// define: the address after the last one loaded, when values lie there. Read again to see them, with
// the shape the dialog took from it.
std::optional<std::uint32_t> FirstAddressPastTheDepth(const FileReading& reading) {
  if (reading.format == nullptr || reading.format->name != "coe") return std::nullopt;
  const auto& state = reading.state;
  const int depth = rules::DepthCount(state.Depth);
  if (depth <= 0 || depth >= 256) return std::nullopt;
  const memread::ReadContext context = initvalues::DialogReadContext(state, reading.path);
  try {
    const auto contents = coe::ReadCoeFile(context, nullptr);
    // With a DEFAULT its line fills the addresses after the values.
    if (!contents || contents->defaultValue.given()) return std::nullopt;
    if (contents->valueLines[static_cast<std::size_t>(depth)] == 0) return std::nullopt;
  } catch (const memread::ReadFailure&) {
    return std::nullopt;  // changed since the dialog read it
  }
  return static_cast<std::uint32_t>(depth);
}

}  // namespace

std::vector<toolkit::FileMessage> LoadWarnings(const std::string& path, const FileReading& reading) {
  std::vector<toolkit::FileMessage> warnings;
  if (!reading.loaded) return warnings;
  const auto tooWide = TooWideAddresses(reading.state);
  if (!tooWide.empty()) {
    const std::vector<std::uint32_t> addresses(tooWide.begin(), tooWide.end());
    warnings.push_back(Warning(path, std::to_string(tooWide.size()) +
                                         (tooWide.size() == 1 ? " value is" : " values are") +
                                         " too wide for the data width (Generate refuses them), at address " +
                                         memread::AddressRuns(addresses)));
  }
  if (const auto past = FirstAddressPastTheDepth(reading)) {
    warnings.push_back(Warning(path, "the values from address " + memread::DigitsText(*past, 16) +
                                         " on lie past the depth " + reading.state.Depth + " and are not loaded"));
  }
  return warnings;
}

}  // namespace memfile
