#include "tests/frontend/process_runner.h"

#include <QProcess>
#include <fstream>
#include <iterator>

namespace testsupport {

std::string ProgramPath(const std::string& program) { return std::string(PROGRAMS_DIR) + "/" + program; }

ProcessResult RunProgram(const std::string& program, const QStringList& arguments,
                         const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QString::fromStdString(ProgramPath(program)), arguments);
  process.closeWriteChannel();
  ProcessResult result;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    result.crashed = true;
  }
  result.crashed = result.crashed || process.exitStatus() == QProcess::CrashExit;
  result.status = process.exitCode();
  result.out = process.readAllStandardOutput().toStdString();
  result.err = process.readAllStandardError().toStdString();
  return result;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace testsupport
