// Runs a built program as a host or a script would, and captures what it says.
#pragma once

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"

namespace testsupport {

struct ProcessResult {
  int status = -1;
  bool crashed = false;
  std::string out;
  std::string err;
};

std::string ProgramPath(const std::string& program);

ProcessResult RunProgram(const std::string& program, const QStringList& arguments,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
// A program by its path, as a host starts it.
ProcessResult RunProgramAt(const std::string& path, const QStringList& arguments,
                           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
// The same, from another working folder.
ProcessResult RunProgramIn(const QString& workingFolder, const std::string& program, const QStringList& arguments,
                           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// What RunProgramBytes sets up in the child before the program starts.
struct ChildSetup {
  // Becomes the program's standard error, which is then not captured.
  int standardError = -1;
  // Made the working folder and then removed, so that the program runs in a
  // folder that no longer exists.
  std::string removedWorkingFolder;
  // Becomes the program's standard output, which is then not captured.
  int standardOutput = -1;
  // Becomes the program's standard input (else it inherits the test's).
  int standardInput = -1;
  // The program sees the file system's root read-only (as root, through a
  // mount namespace of its own; others may not write there anyway), so that a
  // fault cannot write there. Where that cannot be set up the child ends with
  // kSetupFailed.
  bool readOnlyRoot = false;
  // The program runs without DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM.
  bool withoutDisplay = false;
};

constexpr int kSetupFailed = 125;

// Runs a program with arguments passed as bytes, unchanged (QProcess would
// pass them as UTF-8).
ProcessResult RunProgramBytes(const std::string& program, const std::vector<std::string>& arguments,
                              const ChildSetup& setup = {});

// The environment without any display, so that host mode cannot open a window.
QProcessEnvironment EnvironmentWithoutDisplay();

// The environment with the fault-injection library preloaded and the given
// variables set (see tests/support/fault_injection.cpp for what they do).
QProcessEnvironment EnvironmentWithFaults(const std::vector<std::pair<QString, QString>>& variables);

// Runs a program as an ordinary user when the tests run as root (root may
// write anywhere); skips nothing, so callers check AsOrdinaryUserWorks first.
ProcessResult RunProgramAsOrdinaryUser(const std::string& program, const QStringList& arguments);
bool AsOrdinaryUserWorks(const std::string& program);

// Standard output of a --json run: one object a line. A line that is not a
// JSON object fails the calling test.
std::vector<QJsonObject> JsonLines(const std::string& out);

}  // namespace testsupport
