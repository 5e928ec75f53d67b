// The built quenta as scripts and hosts run it: exit statuses, the hand-off
// file byte for byte, and the JSON it prints.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "tests/support/process_runner.h"

namespace {

using testsupport::JsonLines;
using testsupport::ReadFile;
using testsupport::RunProgram;

// Each test gets its own fresh temporary folder, and HandOff reads the coreargs.dat that the
// program wrote there.
class QuentaBatch : public ::testing::Test {
 protected:
  std::string HandOff() const { return ReadFile(folder.filePath("coreargs.dat").toStdString()); }
  QString Folder() const { return folder.path(); }
  QTemporaryDir folder;
};

// Every hand-off line ends in CRLF. The data width "016" is written as typed, and
// Memory_Depth_Power=8 because 2^8 is 256.
TEST_F(QuentaBatch, GeneratesTheSixLines) {
  const auto result = RunProgram(
      "quenta", {"--batch", "--name", "myfifo", "--data-width", "016", "--depth", "256", "--dual-port", Folder()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(HandOff(),
            "Component_name=myfifo\r\nData_Bit_Width=016\r\nMemory_Depth=256\r\nMemory_Depth_Power=8\r\n"
            "Dual_Port_Memory=TRUE\r\nCreate_RLOCS_for_TBUFs=FALSE\r\n");
  // Without --json, a successful batch run prints nothing on standard output.
  EXPECT_EQ(result.out, "");
}

// Actions apply left to right, so the later --single-port and the second --name win. "--" marks
// the next argument as the folder.
TEST_F(QuentaBatch, ActionsRunInTheOrderGiven) {
  const auto result =
      RunProgram("quenta", {"--batch", "--dual-port", "--single-port", "--name", "a", "--name", "b", "--", Folder()});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(HandOff().find("Component_name=b\r\n"), std::string::npos);
  EXPECT_NE(HandOff().find("Dual_Port_Memory=FALSE\r\n"), std::string::npos);
}

// Both problems appear in one message, joined in its text, and a second JSON line gives the
// result. A refused Generate ends with status 1 and replaces the hand-off with the cancel marker.
TEST_F(QuentaBatch, RefusedGenerateReportsEveryFailureAndKeepsTheMarker) {
  const auto result = RunProgram("quenta", {"--batch", "--json", "--name", "FiFo", "--data-width", "81", Folder()});
  EXPECT_EQ(result.status, 1);
  const auto lines = JsonLines(result.out);
  ASSERT_EQ(lines.size(), 2u) << result.out;
  EXPECT_EQ(lines[0]["title"].toString(), "Error: FIFO");
  EXPECT_EQ(
      lines[0]["text"].toString(),
      "component name \"FiFo\" is a reserved keyword\nand illegal data width specified\n (range is 4 through 80 bits)");
  EXPECT_EQ(lines[1], QJsonObject({{"result", "refused"}}));
  EXPECT_EQ(HandOff(), "CANCELLED=1\r\n");
}

// Without --json, the message goes to standard error as its title, its text and a blank line.
TEST_F(QuentaBatch, MessagesGoToStandardErrorWithoutJson) {
  const auto result = RunProgram("quenta", {"--batch", Folder()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Error: FIFO\ncomponent name not specified\n\n");
  EXPECT_EQ(result.out, "");
}

// Cancelling is not an error: the status is 0, and the last JSON line reports "cancelled".
TEST_F(QuentaBatch, CancelWritesTheMarker) {
  const auto result = RunProgram("quenta", {"--batch", "--json", "--name", "ok", "--cancel", Folder()});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(JsonLines(result.out).back(), QJsonObject({{"result", "cancelled"}}));
  EXPECT_EQ(HandOff(), "CANCELLED=1\r\n");
}

// --state prints the snapshot as the first JSON line. The --cancel after it ends the run with
// status 0 instead of generating. No --depth is given here, so MemoryDepthPower is the value the
// program starts with.
TEST_F(QuentaBatch, StatePrintsEveryFieldAndControl) {
  const auto result = RunProgram("quenta", {"--batch", "--json", "--name", "9x", "--state", "--cancel", Folder()});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto snapshot = JsonLines(result.out).front();
  const QJsonObject state = snapshot["state"].toObject();
  EXPECT_EQ(state["ComponentName"].toString(), "9x");
  EXPECT_EQ(state["MemoryDepthPower"].toInt(), 5);
  // The colour values are compared as the exact numbers the snapshot prints.
  EXPECT_EQ(state["NormalColor"].toDouble(), 2147483656.0);
  EXPECT_EQ(state["DepthPowerTable"].toArray().size(), 16);
  EXPECT_EQ(state["ArgsFilePath"].toString(), Folder() + "/coreargs.dat");
  const QJsonObject controls = snapshot["controls"].toObject();
  EXPECT_EQ(controls["TxtComponentName"].toObject(), QJsonObject({{"text", "9x"}, {"foreColor", 255}}));
  EXPECT_EQ(controls["CboDataWidth"]["foreColor"].toInt(), 0);
  // The depth list has 16 items, one per entry of the DepthPowerTable checked above.
  EXPECT_EQ(controls["CboMemoryDepth"]["items"].toArray().size(), 16);
  EXPECT_EQ(controls["OptSinglePortRAM"].toObject(), QJsonObject({{"selected", true}}));
  EXPECT_EQ(controls["Frame1"]["backColor"].toInt(), 12632256);
  EXPECT_EQ(controls["CmdGenerate"].toObject(), QJsonObject({{"enabled", true}}));
  EXPECT_EQ(controls["LblFifoDepth"]["caption"].toString(), "FIFO Depth:");
}

// Every usage error ends with status 2, and standard error must contain the given text.
TEST_F(QuentaBatch, UsageErrors) {
  struct Case {
    QStringList arguments;
    std::string says;
  };
  const Case cases[] = {
      {{"--batch", "--depth", "33", Folder()}, "the entries are: 16, 32, 48"},
      {{"--batch", "--coe", "x.coe", Folder()}, "Unknown option 'coe'"},
      {{"--batch"}, "FOLDER"},
      {{"--batch", Folder(), "extra"}, "FOLDER"},
  };
  for (const auto& c : cases) {
    const auto result = RunProgram("quenta", c.arguments);
    EXPECT_EQ(result.status, 2) << c.arguments.join(' ').toStdString();
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
}

// Status 2 means that nothing was written: the whole command line is checked
// before start-up writes the cancel form.
TEST_F(QuentaBatch, AUsageErrorLeavesThePreviousParametersAndSaysWhyInJson) {
  // The hand-off is rewritten before each case, so each case shows on its own that nothing was
  // written.
  const std::string previous = "Component_name=old\r\n";
  const std::string entries =
      "the entries are: 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 256";
  struct Case {
    QStringList arguments;
    std::string text;
  };
  const Case cases[] = {
      {{"--batch", "--json", "--depth", "7", Folder()}, "--depth 7 is not an entry of the list; " + entries},
      {{"--batch", "--json", "--name", "f", "--depth", "64", "--state", "--depth", "7", "--cancel", Folder()},
       "--depth 7 is not an entry of the list; " + entries},
      {{"--batch", "--json", "--nme", "x", Folder()}, "Unknown option 'nme'."},
      {{"--json", "--batch", "--dual-port=yes", Folder()}, "Unexpected value after '--dual-port'."},
      {{"--batch", "--json", Folder(), "extra"}, "give exactly one FOLDER, last"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    testsupport::WriteFile(folder.filePath("coreargs.dat").toStdString(), previous);
    const auto result = RunProgram("quenta", c.arguments);
    EXPECT_EQ(result.status, 2);
    // Standard output must hold exactly one JSON line, the usage error with the same text that
    // goes to standard error.
    EXPECT_EQ(
        JsonLines(result.out),
        std::vector<QJsonObject>{QJsonObject({{"result", "usage error"}, {"text", QString::fromStdString(c.text)}})});
    // Standard error holds the program's name, the problem and a pointer to --help.
    EXPECT_EQ(result.err, "quenta: " + c.text + "\nTry 'quenta --help'.\n");
    EXPECT_EQ(HandOff(), previous);
  }
}

TEST_F(QuentaBatch, HelpAndVersion) {
  const auto help = RunProgram("quenta", {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--data-width <TEXT>"), std::string::npos);
  const auto version = RunProgram("quenta", {"--version"});
  EXPECT_EQ(version.status, 0);
  // The version line must start with the program name and a blank.
  EXPECT_EQ(version.out.rfind("quenta ", 0), 0u);
}

TEST_F(QuentaBatch, AnUnwritableFolderEndsWithStatusThreeAndLeavesNothing) {
  // The first target does not exist and the second is a plain file, so neither can hold the
  // hand-off.
  for (const QString& target : {Folder() + "/missing", Folder() + "/plainfile"}) {
    // The plain file is written again on each pass, so it exists whichever target is tried.
    std::ofstream((Folder() + "/plainfile").toStdString()) << "x";
    const auto result = RunProgram("quenta", {"--batch", "--json", "--name", "f", target});
    EXPECT_EQ(result.status, 3) << target.toStdString();
    const auto lines = JsonLines(result.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["title"].toString(), "quenta");
    EXPECT_EQ(lines[1], QJsonObject({{"result", "failed"}}));
  }
  // Only plainfile remains in the folder. No hand-off or other file was left behind by either
  // failed run.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(Folder().toStdString()), std::filesystem::directory_iterator()),
      1);
}

TEST_F(QuentaBatch, AReadOnlyFolderEndsWithStatusThreeAndKeepsTheOldFile) {
  // The test needs a user who is not root, because root is not stopped by the folder's permission
  // bits.
  if (!testsupport::AsOrdinaryUserWorks("quenta")) GTEST_SKIP() << "no ordinary user can run the build here";
  const std::string handOff = Folder().toStdString() + "/coreargs.dat";
  std::ofstream(handOff) << "Component_name=old\r\n";
  // The write bits are removed, so the old hand-off can be read but not replaced.
  std::filesystem::permissions(Folder().toStdString(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                   std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  const auto result = testsupport::RunProgramAsOrdinaryUser("quenta", {"--batch", "--name", "f", Folder()});
  EXPECT_EQ(result.status, 3);
  EXPECT_NE(result.err.find("Permission denied"), std::string::npos) << result.err;
  EXPECT_EQ(HandOff(), "Component_name=old\r\n");
  // Owner access is given back so that the temporary folder can be removed.
  std::filesystem::permissions(Folder().toStdString(), std::filesystem::perms::owner_all);
}

TEST_F(QuentaBatch, HostModeWithoutADisplaySaysSoAndWritesTheMarker) {
  // The host's folder text is every argument joined by single blanks.
  const std::filesystem::path spaced = (Folder() + "/my folder").toStdString();
  std::filesystem::create_directory(spaced);
  std::ofstream(spaced / "coreargs.dat") << "Component_name=old\r\n";
  // The program runs once with no DISPLAY at all and once with DISPLAY set to a value.
  for (const char* display : {"", ":7319"}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three variables are removed, so only the DISPLAY inserted below can reach the program.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(variable);
    if (*display != '\0') environment.insert("DISPLAY", display);
    // The path "my folder" is given as two arguments. Host mode joins them with a blank and finds
    // the real folder.
    const auto result = RunProgram("quenta", {Folder() + "/my", "folder"}, environment);
    EXPECT_FALSE(result.crashed);
    // Status 4 ends host mode without a display. Standard error points the user to --batch, and
    // the old hand-off is replaced by the cancel marker.
    EXPECT_EQ(result.status, 4) << display;
    EXPECT_NE(result.err.find("--batch"), std::string::npos) << result.err;
    EXPECT_EQ(ReadFile(spaced / "coreargs.dat"), "CANCELLED=1\r\n");
  }
}

}  // namespace
