// The hand-off file "coreargs.dat": the only result a program gives its host.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/platform.h"

namespace rules {

// The command-line text, the folder separator, then "coreargs.dat".
std::string ArgsFilePathFor(const std::string& commandLineText);

// Each line followed by CR LF.
std::string HandOffBytes(const std::vector<std::string>& lines);

std::vector<std::string> CancelledLines();

std::vector<std::string> FifoGenerateLines(const std::string& componentName, const std::string& dataWidth,
                                           const std::string& memoryDepth, int memoryDepthPower, bool singlePort);

// valueTexts[k] is the text written for address k.
std::vector<std::string> MemoryGenerateLines(const std::string& componentName, const std::string& dataWidth,
                                             const std::string& depth, const std::string& addressWidth,
                                             const std::array<std::string, 256>& valueTexts);

// Replaces the file commit-or-nothing. When that fails the user is told in a
// box titled appTitle and the program ends with status HandOffFailed; the
// result is then false and the caller returns at once.
bool WriteHandOffFile(toolkit::Platform& platform, const std::string& appTitle, const std::string& path,
                      const std::vector<std::string>& lines);

bool WriteCancelledFile(toolkit::Platform& platform, const std::string& appTitle, const std::string& path);

}  // namespace rules
