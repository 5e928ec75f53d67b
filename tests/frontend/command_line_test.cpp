// The command line around any dialog, in process: batch mode finds Generate
// and Cancel by the form's flags, and no exception ends a program.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>

#include "frontend/batch/batch_mode.h"
#include "frontend/qt/host_mode.h"
#include "programs/dialog_program.h"
#include "tests/frontend/planted_dialog.h"
#include "tests/support/process_runner.h"

namespace {

using testsupport::PlantedDialogFactory;
using testsupport::ReadFile;

// Each test gets a fresh fixture, so the temporary folder, the captured standard output and
// standard error, and the hand-off file all start empty.
class CommandLineInProcess : public ::testing::Test {
 protected:
  std::string Folder() const { return folder.path().toStdString(); }
  std::string HandOff() const { return ReadFile(Folder() + "/coreargs.dat"); }
  // The factory takes the failure text. The tests pass a non-empty text to make the planted dialog
  // fail with it, and pass nothing for a clean run.
  int Batch(const std::vector<std::string>& arguments, const std::string& failure = "") {
    return batch::RunBatch(arguments, "planted", PlantedDialogFactory(failure), out, err);
  }

  QTemporaryDir folder;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(CommandLineInProcess, BatchModeRunsTheDefaultAndTheCancelButton) {
  EXPECT_EQ(Batch({"planted", "--batch", "--json", Folder()}), 0) << err.str();
  EXPECT_EQ(out.str(), "{\"result\": \"generated\"}\n");
  EXPECT_EQ(HandOff(), "GENERATED=1\r\n");

  // Standard output is cleared so that the second run's JSON is compared on its own. Standard
  // error is only printed when an expectation fails.
  out.str("");
  EXPECT_EQ(Batch({"planted", "--batch", "--json", "--cancel", Folder()}), 0) << err.str();
  EXPECT_EQ(out.str(), "{\"result\": \"cancelled\"}\n");
  EXPECT_EQ(HandOff(), "CANCELLED=1\r\n");
}

TEST_F(CommandLineInProcess, AnUnexpectedErrorInBatchModeIsReportedAndLeavesTheFileAsItWas) {
  testsupport::WriteFile(Folder() + "/coreargs.dat", "Component_name=old\r\n");
  // Status 6 goes with the unexpected failure. Its quotes are escaped as \" in the JSON line but
  // appear raw on standard error.
  EXPECT_EQ(Batch({"planted", "--batch", "--json", Folder()}, "planted \"fault\""), 6);
  EXPECT_EQ(out.str(), "{\"result\": \"error\", \"text\": \"unexpected error: planted \\\"fault\\\"\"}\n");
  EXPECT_EQ(err.str(), "planted: unexpected error: planted \"fault\"\n");
  // The old content survives, so a failed run does not overwrite the hand-off file.
  EXPECT_EQ(HandOff(), "Component_name=old\r\n");
}

// The last guard of every program's entry point, in both modes.
TEST_F(CommandLineInProcess, NoExceptionLeavesTheProgram) {
  testsupport::WriteFile(Folder() + "/coreargs.dat", "Component_name=old\r\n");
  // The same fault runs once with --batch (three arguments) and once without it (two arguments).
  // The trace names the mode by that count.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"planted", "--batch", Folder()}, std::vector<std::string>{"planted", Folder()}}) {
    SCOPED_TRACE(arguments.size() == 3 ? "batch mode" : "host mode");
    std::vector<char*> argv;
    // The pointers come from the strings in arguments, which outlives the call. The trailing null
    // ends argv as C expects.
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // RunDialogProgram writes to the process's own standard error, not to the fixture's streams,
    // so gtest captures it here.
    testing::internal::CaptureStderr();
    const int status = programs::RunDialogProgram(static_cast<int>(arguments.size()), argv.data(), "planted",
                                                  PlantedDialogFactory("planted fault"), qtfrontend::RunHost);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 6);
    // find is used rather than equality, so other text on standard error in either mode does not
    // fail the check.
    EXPECT_NE(said.find("planted: unexpected error: planted fault\n"), std::string::npos) << said;
    EXPECT_EQ(HandOff(), "Component_name=old\r\n");
  }
}

}  // namespace
