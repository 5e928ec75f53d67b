// Which libraries a run loads, and how host mode starts the window program:
// batch mode, --help, --version and usage errors load no window library;
// host mode starts the window program next to the program or where the
// install puts it, and says so where it cannot.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "tests/frontend/process_runner.h"

namespace {

namespace fs = std::filesystem;
using testsupport::EnvironmentWithoutDisplay;
using testsupport::ProcessResult;
using testsupport::ReadFile;

// Runs a program by its path, as the host does; the arguments as UTF-8.
ProcessResult RunPath(const std::string& path, const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QString::fromStdString(path), arguments);
  process.closeWriteChannel();
  ProcessResult result;
  result.crashed = !process.waitForFinished(60000) || process.exitStatus() == QProcess::CrashExit;
  result.status = process.exitCode();
  result.out = process.readAllStandardOutput().toStdString();
  result.err = process.readAllStandardError().toStdString();
  return result;
}

bool LoadsALibrary(const std::string& loaderReport, const std::string& library) {
  return loaderReport.find("file=" + library + ".so") != std::string::npos;
}

TEST(WindowLibraries, OnlyHostModeLoadsThem) {
  QTemporaryDir folder;
  const QString coe = QString::fromStdString(fs::path(BENCH_DIR) / "rom256.coe");
  struct Case {
    std::string program;
    QStringList arguments;
    int status;
    bool loadsWindowLibraries;
  };
  const Case cases[] = {
      {"brelt", {"--batch", "--coe", coe, "--state", folder.path()}, 0, false},
      {"quenta", {"--batch", "--json", "--name", "f", folder.path()}, 0, false},
      {"twinox", {"--batch", "--cancel", folder.path()}, 0, false},
      {"clavo", {"--help"}, 0, false},
      {"quenta", {"--version"}, 0, false},
      {"brelt", {"--name", "x", folder.path()}, 2, false},
      {"quenta", {}, 2, false},
      // Host mode without a display: the window program starts, finds no display and says so.
      {"quenta", {folder.path()}, 4, true},
      {"brelt", {"--", folder.path()}, 4, true},
  };
  QProcessEnvironment environment = EnvironmentWithoutDisplay();
  environment.insert("LD_DEBUG", "files");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program + " " + c.arguments.join(' ').toStdString());
    const auto result = testsupport::RunProgram(c.program, c.arguments, environment);
    EXPECT_EQ(result.status, c.status);
    ASSERT_TRUE(LoadsALibrary(result.err, "libc")) << "the loader reported nothing: " << result.err;
    EXPECT_EQ(LoadsALibrary(result.err, "libQt6Widgets"), c.loadsWindowLibraries);
    EXPECT_EQ(LoadsALibrary(result.err, "libQt6Gui"), c.loadsWindowLibraries);
  }
}

// Copies of the built programs in a folder of their own, as an install places them.
class Install {
 public:
  std::string Path(const std::string& relative) const {
    return fs::weakly_canonical(fs::path(root_.path().toStdString()) / relative).string();
  }
  std::string Copy(const std::string& program, const std::string& folder) const {
    fs::create_directories(Path(folder));
    fs::copy_file(testsupport::ProgramPath(program), Path(folder + "/" + program));
    return Path(folder + "/" + program);
  }

 private:
  QTemporaryDir root_;
};

TEST(StartingTheWindowProgram, FindsItNextToTheProgramOrWhereTheInstallPutsIt) {
  for (const std::string& windowFolder : {std::string("bin"), "bin/" + std::string(WINDOW_FOLDER_FROM_PROGRAMS)}) {
    SCOPED_TRACE(windowFolder);
    const Install install;
    install.Copy("coredialogs-window", windowFolder);
    const QTemporaryDir core;
    const auto result = RunPath(install.Copy("quenta", "bin"), {core.path()}, EnvironmentWithoutDisplay());
    // The window program ran: it looked for a display.
    EXPECT_EQ(result.status, 4);
    EXPECT_EQ(result.err.rfind("quenta: no display to open the window on;", 0), 0u) << result.err;
    EXPECT_EQ(ReadFile(core.filePath("coreargs.dat").toStdString()), "CANCELLED=1\r\n");
  }
}

TEST(StartingTheWindowProgram, WhereItCannotStartTheHostFindsTheCancelForm) {
  const Install install;
  const QTemporaryDir core;
  const std::string quenta = install.Copy("quenta", "bin");
  const std::string installed = install.Path("bin/" WINDOW_FOLDER_FROM_PROGRAMS "/coredialogs-window");
  const std::string advice = "; to run without a window use quenta --batch [ACTION ...] FOLDER (see quenta --help)\n";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", ":1");
  testsupport::WriteFile(core.filePath("coreargs.dat").toStdString(), "Component_name=old\r\n");

  auto result = RunPath(quenta, {core.path()}, environment);
  EXPECT_EQ(result.status, 4);
  EXPECT_EQ(result.err,
            "quenta: cannot start the window program " + installed + ": No such file or directory" + advice);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadFile(core.filePath("coreargs.dat").toStdString()), "CANCELLED=1\r\n");

  // One that is there but cannot run is named, not passed over.
  testsupport::WriteFile(install.Path("bin/coredialogs-window"), "");
  result = RunPath(quenta, {"--", core.path()}, environment);
  EXPECT_EQ(result.status, 4);
  EXPECT_EQ(result.err, "quenta: cannot start the window program " + install.Path("bin/coredialogs-window") +
                            ": Permission denied" + advice);

  // The cancel form cannot be written either: that is said first, and the status tells.
  const std::string gone = core.filePath("gone").toStdString();
  result = RunPath(quenta, {QString::fromStdString(gone)}, environment);
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.err.rfind("quenta: cannot create a file in " + gone + ": No such file or directory\n", 0), 0u)
      << result.err;
  EXPECT_FALSE(fs::exists(gone));
}

}  // namespace
