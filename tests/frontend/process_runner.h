// Runs a built program as a host or a script would, and captures what it says.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <string>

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

std::string ReadFile(const std::string& path);

}  // namespace testsupport
