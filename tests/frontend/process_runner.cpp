/*
 * Runs the built programs as child processes through QProcess, waiting at most 60 seconds, and
 * gathers the exit code, a crash flag, standard output and standard error. When the tests run as
 * root, a program can be started through setpriv under the fixed kNobody user and group instead.
 * The file also holds helpers that read and write whole files in binary, and that split a
 * program's output into one JSON object per line.
 */
#include "tests/frontend/process_runner.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>
#include <fstream>
#include <iterator>

namespace testsupport {

// PROGRAMS_DIR comes from the build, so this is the built program's path joined with a slash.
std::string ProgramPath(const std::string& program) { return std::string(PROGRAMS_DIR) + "/" + program; }

namespace {

ProcessResult RunCommand(const QString& command, const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(command, arguments);
  // Closing stdin at once gives the child end-of-input, so a program that reads stdin does not
  // wait forever.
  process.closeWriteChannel();
  ProcessResult result;
  // A program still running after 60000 ms is killed and counted as crashed. Its exit code and
  // output are read after the kill.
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

constexpr const char* kNobody = "65534";

}  // namespace

ProcessResult RunProgram(const std::string& program, const QStringList& arguments,
                         const QProcessEnvironment& environment) {
  return RunCommand(QString::fromStdString(ProgramPath(program)), arguments, environment);
}

ProcessResult RunProgramAsOrdinaryUser(const std::string& program, const QStringList& arguments) {
  // Only a root run needs to drop privileges; any other user runs the program directly.
  if (::geteuid() != 0) return RunProgram(program, arguments);
  // setpriv sets kNobody as both the user and group IDs and clears extra groups, then runs the
  // program with the system environment.
  return RunCommand("setpriv",
                    QStringList{QString("--reuid=") + kNobody, QString("--regid=") + kNobody, "--clear-groups",
                                QString::fromStdString(ProgramPath(program))} +
                        arguments,
                    QProcessEnvironment::systemEnvironment());
}

bool AsOrdinaryUserWorks(const std::string& program) {
  // True only when the program, started this way, answers --version with status 0.
  return RunProgramAsOrdinaryUser(program, {"--version"}).status == 0;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<QJsonObject> JsonLines(const std::string& out) {
  std::vector<QJsonObject> lines;
  for (const QByteArray& line : QByteArray::fromStdString(out).split('\n')) {
    // Empty pieces, such as the one after a final newline, are skipped.
    if (line.isEmpty()) continue;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    EXPECT_TRUE(document.isObject()) << line.toStdString();
    // A line that fails to parse raises a gtest failure but is still pushed, as an empty object,
    // so each nonempty line still gives one entry.
    lines.push_back(document.object());
  }
  return lines;
}

}  // namespace testsupport
