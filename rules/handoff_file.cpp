/*
 * Builds the key=value lines of the hand-off file and writes them. The *Lines functions give the
 * lines for a cancel, a FIFO or a memory, HandOffBytes joins them, and WriteHandOffFile replaces
 * the file at the path ArgsFilePathFor builds from the command-line text.
 */
#include "rules/handoff_file.h"

#include "toolkit/system.h"

namespace rules {

std::string ArgsFilePathFor(const std::string& commandLineText) {
  return commandLineText + toolkit::kFolderSeparator + "coreargs.dat";
}

std::string HandOffBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    // Every line ends in CR LF, the last included: CancelledLines gives "CANCELLED=1\r\n", and an
    // empty list gives "".
    bytes += "\r\n";
  }
  return bytes;
}

std::vector<std::string> CancelledLines() {
  return {"CANCELLED=1"};
}

std::vector<std::string> FifoGenerateLines(const std::string& componentName, const std::string& dataWidth,
                                           const std::string& memoryDepth, int memoryDepthPower, bool singlePort) {
  // The dual-port line is the opposite of singlePort, and Create_RLOCS_for_TBUFs is always FALSE.
  return {
      "Component_name=" + componentName,
      "Data_Bit_Width=" + dataWidth,
      "Memory_Depth=" + memoryDepth,
      "Memory_Depth_Power=" + std::to_string(memoryDepthPower),
      singlePort ? "Dual_Port_Memory=FALSE" : "Dual_Port_Memory=TRUE",
      "Create_RLOCS_for_TBUFs=FALSE",
  };
}

std::vector<std::string> MemoryGenerateLines(const std::string& componentName, const std::string& dataWidth,
                                             const std::string& depth, const std::string& addressWidth,
                                             const std::array<std::string, 256>& valueTexts) {
  std::vector<std::string> lines = {
      "Component_name=" + componentName, "Width=" + dataWidth,           "Depth=" + depth,
      "AddressWidth=" + addressWidth,    "Create_RLOCS_for_TBUFs=FALSE",
  };
  // One IntMemData line for each of the 256 entries, IntMemData0 through IntMemData255, whatever
  // the depth.
  for (std::size_t k = 0; k < valueTexts.size(); ++k) {
    lines.push_back("IntMemData" + std::to_string(k) + "=" + valueTexts[k]);
  }
  // The component name is written again as the last line.
  lines.push_back("HuSet=" + componentName);
  return lines;
}

bool WriteHandOffFile(toolkit::Platform& platform, const std::string& appTitle, const std::string& path,
                      const std::vector<std::string>& lines) {
  // An empty result means the file was replaced; otherwise it holds the text shown to the user.
  const auto failure = platform.ReplaceFile(path, HandOffBytes(lines));
  if (!failure) return true;
  platform.MessageBox(appTitle, "The parameters could not be handed to the design tool:\n" + *failure);
  // EndProgram is called before returning, so the false result only tells the caller to return
  // without doing more.
  platform.EndProgram(toolkit::ExitStatus::HandOffFailed);
  return false;
}

bool WriteCancelledFile(toolkit::Platform& platform, const std::string& appTitle, const std::string& path) {
  return WriteHandOffFile(platform, appTitle, path, CancelledLines());
}

}  // namespace rules
