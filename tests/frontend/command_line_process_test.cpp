// The command line's edges as a user at a terminal and a script meet them:
// options in host mode, bytes that are not UTF-8, the locale, standard output
// that cannot be written, and what goes to standard error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QJsonObject>
#include <QTemporaryDir>
#include <clocale>
#include <filesystem>
#include <sstream>

#include "tests/support/process_runner.h"

namespace {

using testsupport::EnvironmentWithoutDisplay;
using testsupport::JsonLines;
using testsupport::ReadFile;
using testsupport::RunProgram;
using testsupport::RunProgramBytes;

const QJsonObject kGenerated{{"result", "generated"}};

// std::getline adds no empty element for a final "\n", so "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class CommandLine : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const {
    return folder.filePath(QString::fromStdString(name)).toStdString();
  }
  QTemporaryDir folder;
};

TEST_F(CommandLine, WithoutAFolderHostModeWritesNothingAndShowsTheUsage) {
  // Only a root hand-off that did not exist before the test counts against it.
  const bool atTheRootBefore = std::filesystem::exists("/coreargs.dat");
  for (const QStringList& arguments : {QStringList{}, QStringList{"--"}}) {
    // An empty list and a lone "--" both leave host mode without a folder.
    const auto result = RunProgram("quenta", arguments, EnvironmentWithoutDisplay());
    EXPECT_EQ(result.status, 2) << arguments.join(' ').toStdString();
    EXPECT_EQ(Lines(result.err).size(), 2u) << result.err;
    EXPECT_EQ(result.err.rfind("quenta: no FOLDER given", 0), 0u) << result.err;
    EXPECT_TRUE(result.err.ends_with("\nTry 'quenta --help'.\n")) << result.err;
    if (!atTheRootBefore) {
      EXPECT_FALSE(std::filesystem::exists("/coreargs.dat"));
    }
  }
}

// An empty FOLDER would put the hand-off file at the file system's root; the
// programs run with the root read-only, so that a fault cannot write there.
TEST_F(CommandLine, AnEmptyFolderIsRefusedAsNoFolderAndNothingIsWritten) {
  const bool atTheRootBefore = std::filesystem::exists("/coreargs.dat");
  struct Case {
    std::string program;
    std::vector<std::string> arguments;
    std::string says;
  };
  const Case cases[] = {
      {"quenta", {"--batch", "--name", "ff", ""}, "quenta: give exactly one FOLDER"},
      {"quenta", {"--batch", "--name", "ff", "--", ""}, "quenta: give exactly one FOLDER"},
      {"brelt", {"--", ""}, "brelt: no FOLDER given"},
      {"clavo", {""}, "clavo: no FOLDER given"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program + " with " + std::to_string(c.arguments.size()) + " arguments");
    // The root is made read-only, so a hand-off written to "" would fail instead of landing at /.
    const auto result = RunProgramBytes(c.program, c.arguments, {.readOnlyRoot = true, .withoutDisplay = true});
    // Where the sandbox cannot be built, the test is skipped instead of failing.
    if (result.status == testsupport::kSetupFailed) GTEST_SKIP() << "the root cannot be made read-only here";
    EXPECT_EQ(result.status, 2);
    const auto lines = Lines(result.err);
    ASSERT_EQ(lines.size(), 2u) << result.err;
    EXPECT_EQ(lines[0].rfind(c.says, 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "Try '" + c.program + " --help'.");
    EXPECT_EQ(result.out, "");
  }
  if (!atTheRootBefore) {
    EXPECT_FALSE(std::filesystem::exists("/coreargs.dat"));
  }
}

// Batch mode reads the folder after "--" and options after the folder.
TEST_F(CommandLine, BatchModeTakesTheFolderAfterTwoDashesAndOptionsAfterIt) {
  struct Case {
    QStringList arguments;
    std::string folder;
    std::string name;
  };
  const Case cases[] = {
      {{"--batch", "--name", "f", "--", "-x"}, "-x", "f"},
      {{"--batch", "--name", "f", "--", "--json"}, "--json", "f"},
      {{"--batch", "cores", "--name", "g"}, "cores", "g"},
      {{"--batch", "--name", "f", "cores", "--json", "--name", "h"}, "cores", "h"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // Each case starts from an empty folder of its own name, so an old hand-off cannot pass the
    // check.
    std::filesystem::remove_all(Path(c.folder));
    std::filesystem::create_directory(Path(c.folder));
    // The program runs in the temporary folder, so relative names such as "cores" and "-x" resolve
    // inside it.
    const auto result = testsupport::RunProgramIn(folder.path(), "quenta", c.arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadFile(Path(c.folder + "/coreargs.dat")).rfind("Component_name=" + c.name + "\r\n", 0), 0u);
  }
}

TEST_F(CommandLine, AFirstArgumentThatStartsWithADashIsAnOptionInHostMode) {
  std::filesystem::create_directory(Path("cores"));
  struct Case {
    QStringList arguments;
    int status;
    std::string says;
  };
  // Host mode refuses a known option by naming it, and an unknown one as unknown. Both end with
  // status 2 and point to --batch.
  const Case cases[] = {
      {{"--name", "x", "cores/f"}, 2, "twinox: --name is an option; to run without a window add --batch"},
      {{"-x"}, 2, "twinox: Unknown option 'x'; to run without a window add --batch"},
      {{"--json", "cores"}, 2, "twinox: --json is an option; to run without a window add --batch"},
      {{"--state", "--bogus", "cores"}, 2, "twinox: Unknown option 'bogus'; to run without a window add --batch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const auto result = testsupport::RunProgramIn(folder.path(), "twinox", c.arguments, EnvironmentWithoutDisplay());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err.rfind(c.says, 0), 0u) << result.err;
    EXPECT_EQ(Lines(result.err).size(), 2u) << result.err;
    EXPECT_EQ(result.out, "");
  }
  // Nothing was written anywhere.
  EXPECT_TRUE(std::filesystem::is_empty(Path("cores")));
  // The arguments were not joined into a folder name and written to, as host mode does for a real
  // folder.
  EXPECT_FALSE(std::filesystem::exists(Path("--name x cores/f")));
}

TEST_F(CommandLine, AFolderThatStartsWithADashIsReachedAsDotSlashOrAfterTwoDashes) {
  std::filesystem::create_directory(Path("-x"));
  for (const QStringList& arguments : {QStringList{"./-x"}, QStringList{"--", "-x"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    // The hand-off is removed first, so the marker read below comes from this case.
    std::filesystem::remove(Path("-x/coreargs.dat"));
    // Without a display host mode writes the cancel form and ends with status 4.
    const auto result = testsupport::RunProgramIn(folder.path(), "quenta", arguments, EnvironmentWithoutDisplay());
    EXPECT_EQ(result.status, 4) << result.err;
    EXPECT_EQ(ReadFile(Path("-x/coreargs.dat")), "CANCELLED=1\r\n");
  }
}

TEST_F(CommandLine, BatchMayComeAfterJson) {
  const auto result = RunProgram("quenta", {"--json", "--batch", "--name", "f", folder.path()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(JsonLines(result.out), std::vector<QJsonObject>{kGenerated});
}

TEST_F(CommandLine, HelpAndVersionAnswerInHostModeToo) {
  // The short forms -h and -v answer as the long ones do, even without a display.
  for (const char* help : {"-h", "--help"}) {
    const auto result = RunProgram("quenta", {help}, EnvironmentWithoutDisplay());
    EXPECT_EQ(result.status, 0) << help;
    EXPECT_NE(result.out.find("--batch"), std::string::npos);
  }
  for (const char* version : {"-v", "--version"}) {
    const auto result = RunProgram("quenta", {version}, EnvironmentWithoutDisplay());
    EXPECT_EQ(result.status, 0) << version;
    EXPECT_EQ(result.out.rfind("quenta ", 0), 0u) << result.out;
  }
}

TEST_F(CommandLine, HelpEndsWithTheExitStatusesAndTwoExamples) {
  const auto help = RunProgram("brelt", {"--help"});
  ASSERT_EQ(help.status, 0);
  // The statuses are looked for only after the "Exit status:" heading, so a number elsewhere in
  // the help does not count.
  const auto statuses = help.out.find("\nExit status:\n");
  ASSERT_NE(statuses, std::string::npos) << help.out;
  for (const char* status : {"  0  ", "  1  ", "  2  ", "  3  ", "  4  ", "  5  ", "  6  "}) {
    EXPECT_NE(help.out.find(status, statuses), std::string::npos) << status;
  }
  // The examples run as written in an empty folder: the folder is made first,
  // and the file the batch example loads is written before it.
  const auto lines = Lines(help.out);
  // The last five lines are the heading and the four example commands, in order.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[lines.size() - 5], "Examples:");
  EXPECT_EQ(lines[lines.size() - 4], "  mkdir -p core1");
  EXPECT_EQ(lines[lines.size() - 3], "  brelt core1");
  EXPECT_EQ(lines[lines.size() - 2].rfind("  printf ", 0), 0u) << lines[lines.size() - 2];
  EXPECT_NE(lines[lines.size() - 2].find("' > values.coe"), std::string::npos) << lines[lines.size() - 2];
  EXPECT_EQ(lines.back().rfind("  brelt --batch --name ", 0), 0u) << lines.back();
  EXPECT_NE(help.out.find("./-"), std::string::npos) << "the help tells how to name a folder that starts with -";

  // Status 1 names a file that was not loaded only where the program loads one.
  EXPECT_NE(help.out.find("  1  batch mode: Generate refused the parameters, or a memory file was not loaded\n"),
            std::string::npos);
  // quenta loads no memory file, so its status 1 line stops after "refused the parameters".
  EXPECT_NE(RunProgram("quenta", {"--help"}).out.find("  1  batch mode: Generate refused the parameters\n"),
            std::string::npos);
}

TEST_F(CommandLine, AUsageErrorNamesTheOneProblemAndPointsToHelp) {
  struct Case {
    QStringList arguments;
    std::string problem;
  };
  const Case cases[] = {
      {{"--batch", "--nme", "x", folder.path()}, "quenta: Unknown option 'nme'."},
      {{"--batch"}, "quenta: give exactly one FOLDER, last"},
      {{"--batch", "--depth", "20", folder.path()}, "quenta: --depth 20 is not an entry of the list; the entries are"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const auto result = RunProgram("quenta", c.arguments);
    EXPECT_EQ(result.status, 2);
    const auto lines = Lines(result.err);
    ASSERT_EQ(lines.size(), 2u) << result.err;
    EXPECT_EQ(lines[0].rfind(c.problem, 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "Try 'quenta --help'.");
  }
}

TEST_F(CommandLine, EveryLineOnStandardErrorNamesTheProgram) {
  // The --coe file does not exist, so the run ends with status 1. Each of the two lines on
  // standard error must start with "twinox: ".
  const auto result = RunProgram("twinox", {"--batch", "--json", "--show-init-values", "--coe",
                                            QString::fromStdString(Path("missing.coe")), folder.path()});
  EXPECT_EQ(result.status, 1);
  const auto lines = Lines(result.err);
  ASSERT_EQ(lines.size(), 2u) << result.err;
  for (const auto& line : lines) EXPECT_EQ(line.rfind("twinox: ", 0), 0u) << line;
}

TEST_F(CommandLine, AFailedWriteToStandardOutputEndsWithStatusFive) {
  // A write to /dev/full fails with ENOSPC.
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  ::close(pipeEnds[0]);  // nobody reads
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    int standardOutput;
  };
  const std::string target = folder.path().toStdString();
  const Case cases[] = {
      {"--version to a full disk", {"--version"}, full},
      {"--help to a full disk", {"--help"}, full},
      {"--json to a closed pipe", {"--batch", "--json", "--name", "f", target}, pipeEnds[1]},
      {"--state to a closed pipe", {"--batch", "--state", "--cancel", target}, pipeEnds[1]},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = RunProgramBytes("quenta", c.arguments, {.standardOutput = c.standardOutput});
    EXPECT_FALSE(result.crashed);
    EXPECT_EQ(result.status, 5);
    EXPECT_EQ(result.err, "quenta: standard output could not be written\n");
  }
  ::close(full);
  ::close(pipeEnds[1]);
}

// Status 5 replaces the status of a refused run as well as of one that ran well.
TEST_F(CommandLine, ARefusedRunWhoseJsonCannotBeWrittenEndsWithStatusFive) {
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  const std::string target = folder.path().toStdString();
  struct Case {
    std::string program;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {"quenta", {"--batch", "--json", target}},
      {"brelt", {"--batch", "--json", "--name", "r", "--coe", Path("missing.coe"), target}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    // The same command gives status 1 when standard output can be written, and that status is
    // replaced by 5 below.
    EXPECT_EQ(RunProgramBytes(c.program, c.arguments).status, 1);
    const auto result = RunProgramBytes(c.program, c.arguments, {.standardOutput = full});
    EXPECT_EQ(result.status, 5);
    EXPECT_TRUE(result.err.ends_with(c.program + ": standard output could not be written\n")) << result.err;
  }
  ::close(full);
}

// Paths and texts reach the dialog byte for byte, whatever their encoding.
TEST_F(CommandLine, ArgumentsThatAreNotUtf8ArriveByteForByte) {
  // Qt would read the name as UTF-8: it is made here byte for byte.
  const std::string latin1Folder = folder.path().toStdString() + "/caf\xe9";
  std::filesystem::create_directory(latin1Folder);
  const auto quenta = RunProgramBytes("quenta", {"--batch", "--name", "n\xe9", latin1Folder});
  EXPECT_EQ(quenta.status, 0) << quenta.err;
  // 19 bytes are the 15 of "Component_name=", then n, the byte e9, CR and LF.
  EXPECT_EQ(ReadFile(latin1Folder + "/coreargs.dat").substr(0, 19), "Component_name=n\xe9\r\n");

  const std::string coe = latin1Folder + "/r\xe9.coe";
  // The hand-off line IntMemData1=7 checked below shows that this file, read through its non-UTF-8
  // path, was loaded.
  testsupport::WriteFile(coe, "RADIX = 10\r\nDEFAULT = 7\r\nDATA = 1\r\n");
  const auto twinox =
      RunProgramBytes("twinox", {"--batch", "--json", "--name", "r", "--coe", coe, "--state", latin1Folder});
  EXPECT_EQ(twinox.status, 0) << twinox.out << twinox.err;
  const auto lines = JsonLines(twinox.out);
  ASSERT_EQ(lines.size(), 2u) << twinox.out;
  // A byte that is not UTF-8 is shown as the character of the same code.
  EXPECT_EQ(lines[0]["state"]["CoeFileName"].toString(), QString::fromLatin1(coe.c_str()));
  EXPECT_EQ(lines[1], kGenerated);
  EXPECT_NE(ReadFile(latin1Folder + "/coreargs.dat").find("IntMemData1=7\r\n"), std::string::npos);
  std::filesystem::remove_all(latin1Folder);  // QTemporaryDir cannot name it
}

// The window toolkit adopts the user's locale at start-up; a comma-decimal one
// must not change how a width is read.
TEST_F(CommandLine, NumbersReadTheSameUnderACommaDecimalLocale) {
  // The test's own locale is saved, the German one is tried only to see whether it exists, and the
  // saved one is put back.
  const std::string current = std::setlocale(LC_ALL, nullptr);
  const bool available = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  std::setlocale(LC_ALL, current.c_str());
  if (!available) GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (scripts/install-dependencies.sh makes it)";
  struct Case {
    const char* dataWidth;
    int status;
  };
  // Each width must give the same status in both locales. "3.9E1" is read as 39, and "80.5" is
  // refused.
  const Case cases[] = {{"80.5", 1}, {"3.9E1", 0}, {"16", 0}};
  for (const char* locale : {"C", "de_DE.UTF-8"}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL sets the locale only for the child process; the test's own locale stays as it was.
    environment.insert("LC_ALL", locale);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(locale) + ", data width " + c.dataWidth);
      const auto result =
          RunProgram("quenta", {"--batch", "--name", "f", "--data-width", c.dataWidth, folder.path()}, environment);
      EXPECT_EQ(result.status, c.status) << result.err;
    }
  }
}

TEST_F(CommandLine, WithoutADisplayAMissingFolderEndsWithTheWriteFailure) {
  const QString missing = folder.filePath("missing");
  // The folder does not exist and there is no display, so host mode cannot write the cancel
  // marker.
  const auto result = RunProgram("quenta", {missing}, EnvironmentWithoutDisplay());
  EXPECT_EQ(result.status, 3);
  const auto lines = Lines(result.err);
  ASSERT_EQ(lines.size(), 2u) << result.err;
  // The write failure comes first, then the line about the missing display, and the missing folder
  // is not created.
  EXPECT_EQ(lines[0], "quenta: cannot create a file in " + missing.toStdString() + ": No such file or directory");
  EXPECT_EQ(lines[1].rfind("quenta: no display", 0), 0u) << lines[1];
  EXPECT_FALSE(std::filesystem::exists(missing.toStdString()));
}

}  // namespace
