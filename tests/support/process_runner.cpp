/*
 * Starts built programs and captures their exit status, whether they crashed, and their standard
 * output and error. Most runners go through QProcess in RunCommand. RunProgramBytes instead forks
 * and execs directly, so arguments pass as raw bytes and the child can be set up first: a removed
 * working folder, a read-only root, redirected descriptors and no display variables. Other helpers
 * build an environment without a display or with the fault-injection library preloaded, run a
 * program as an unprivileged user when the tests run as root, and parse JSON-lines output.
 */
#include "tests/support/process_runner.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonDocument>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {

std::string ProgramPath(const std::string& program) {
  // Joins PROGRAMS_DIR and the name with a slash; nothing checks that the file exists.
  return std::string(PROGRAMS_DIR) + "/" + program;
}

namespace {

ProcessResult RunCommand(const QString& command, const QStringList& arguments, const QProcessEnvironment& environment,
                         const QString& workingFolder = QString()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
  process.start(command, arguments);
  // Closing the write channel gives the child end-of-file on its input, so a program that reads
  // input does not wait for it.
  process.closeWriteChannel();
  ProcessResult result;
  // After 60 seconds the process is killed and waited for, so the status read below is final, and
  // the run is counted as crashed.
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    result.crashed = true;
  }
  // The crashed flag stays set from a timeout, and a crash exit also sets it. The exit code means
  // something only for a normal exit.
  result.crashed = result.crashed || process.exitStatus() == QProcess::CrashExit;
  result.status = process.exitCode();
  result.out = process.readAllStandardOutput().toStdString();
  result.err = process.readAllStandardError().toStdString();
  return result;
}

// Used both as the user id and the group id given to setpriv.
constexpr const char* kNobody = "65534";

const char* const kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// This process's environment, without the display variables when asked.
std::vector<char*> ChildEnvironment(bool withoutDisplay) {
  std::vector<char*> environment;
  // Entries are copied as pointers into environ, not as strings. The list is built before fork, so
  // the child need not allocate.
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    const bool display = std::any_of(std::begin(kDisplayVariables), std::end(kDisplayVariables),
                                     [&](const char* name) { return entry.starts_with(std::string(name) + '='); });
    if (!(withoutDisplay && display)) environment.push_back(*variable);
  }
  // execve needs a null pointer to end the list.
  environment.push_back(nullptr);
  return environment;
}

// In the child: the root read-only in a mount namespace of its own.
bool MakeRootReadOnly() {
  // Without root nothing changes and the call reports success. As root, / is first made
  // recursively private so that the read-only remount stays inside the new mount namespace.
  if (::geteuid() != 0) return true;
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("/", "/", nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

std::string ReadAll(std::FILE* file) {
  std::string bytes;
  // Parent and child share the file's offset through the dup'd descriptor, so it sits at the end
  // and must be rewound. The file is closed, so each can be read only once.
  std::rewind(file);
  for (int c = std::getc(file); c != EOF; c = std::getc(file)) bytes += static_cast<char>(c);
  std::fclose(file);
  return bytes;
}

}  // namespace

ProcessResult RunProgram(const std::string& program, const QStringList& arguments,
                         const QProcessEnvironment& environment) {
  return RunProgramAt(ProgramPath(program), arguments, environment);
}

ProcessResult RunProgramAt(const std::string& path, const QStringList& arguments,
                           const QProcessEnvironment& environment) {
  return RunCommand(QString::fromStdString(path), arguments, environment);
}

ProcessResult RunProgramIn(const QString& workingFolder, const std::string& program, const QStringList& arguments,
                           const QProcessEnvironment& environment) {
  return RunCommand(QString::fromStdString(ProgramPath(program)), arguments, environment, workingFolder);
}

ProcessResult RunProgramBytes(const std::string& program, const std::vector<std::string>& arguments,
                              const ChildSetup& setup) {
  const std::string path = ProgramPath(program);
  // argv[0] is the full path. The const_casts suit execve's signature, and the strings stay alive
  // in this frame until exec.
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> environment = ChildEnvironment(setup.withoutDisplay);
  // The temporary files are made before fork so that the child inherits their descriptors.
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (out == nullptr || err == nullptr) ADD_FAILURE() << "no temporary file";
  // The parent creates the folder and the child removes it after entering it, so the program
  // starts in a deleted working folder. Exit code 126 marks a failure of that step, and 127 a
  // failed execve.
  if (!setup.removedWorkingFolder.empty()) std::filesystem::create_directory(setup.removedWorkingFolder);
  const pid_t child = ::fork();
  if (child == 0) {
    // Only calls that are safe between fork and exec.
    if (!setup.removedWorkingFolder.empty() &&
        (::chdir(setup.removedWorkingFolder.c_str()) != 0 || ::rmdir(setup.removedWorkingFolder.c_str()) != 0)) {
      ::_exit(126);
    }
    if (setup.readOnlyRoot && !MakeRootReadOnly()) ::_exit(kSetupFailed);
    // Any descriptor given in the setup replaces the capture file, so that stream is not captured.
    if (setup.standardInput >= 0) ::dup2(setup.standardInput, STDIN_FILENO);
    ::dup2(setup.standardOutput >= 0 ? setup.standardOutput : ::fileno(out), STDOUT_FILENO);
    ::dup2(setup.standardError >= 0 ? setup.standardError : ::fileno(err), STDERR_FILENO);
    ::execve(path.c_str(), argv.data(), environment.data());
    ::_exit(127);
  }
  ProcessResult result;
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) ADD_FAILURE() << "cannot run " << path;
  // Death by a signal counts as a crash, with status -1.
  result.crashed = !WIFEXITED(status);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  return result;
}

QProcessEnvironment EnvironmentWithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : kDisplayVariables) environment.remove(variable);
  return environment;
}

QProcessEnvironment EnvironmentWithFaults(const std::vector<std::pair<QString, QString>>& variables) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LD_PRELOAD", FAULT_INJECTION_LIBRARY);
  // A sanitized build wants its runtime first; the library only passes calls on.
  const QString asan = environment.value("ASAN_OPTIONS");
  // The setting is added to any existing ASAN_OPTIONS after a ':' separator.
  environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "verify_asan_link_order=0");
  // The given variables are inserted last, so each replaces a value set above or inherited.
  for (const auto& [name, value] : variables) environment.insert(name, value);
  return environment;
}

ProcessResult RunProgramAsOrdinaryUser(const std::string& program, const QStringList& arguments) {
  if (::geteuid() != 0) return RunProgram(program, arguments);
  // setpriv sets the real and effective user and group ids and clears supplementary groups. It
  // then runs the program with the caller's arguments appended.
  return RunCommand("setpriv",
                    QStringList{QString("--reuid=") + kNobody, QString("--regid=") + kNobody, "--clear-groups",
                                QString::fromStdString(ProgramPath(program))} +
                        arguments,
                    QProcessEnvironment::systemEnvironment());
}

bool AsOrdinaryUserWorks(const std::string& program) {
  // A successful --version run serves as the probe for whether switching users works here.
  return RunProgramAsOrdinaryUser(program, {"--version"}).status == 0;
}

std::vector<QJsonObject> JsonLines(const std::string& out) {
  std::vector<QJsonObject> lines;
  for (const QByteArray& line : QByteArray::fromStdString(out).split('\n')) {
    // The trailing newline leaves an empty last piece, which is skipped along with blank lines.
    if (line.isEmpty()) continue;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    EXPECT_TRUE(document.isObject()) << line.toStdString();
    // A line that fails the checks above still adds an object, empty when the document is not an
    // object, so indices keep following line order.
    lines.push_back(document.object());
  }
  return lines;
}

}  // namespace testsupport
