/*
 * Tests loading a coefficient file through the load button. The fixture writes CR LF files into a
 * temporary folder and queues the path that the next file dialog returns, then the button is
 * clicked. Snapshot joins the dialog state and every control as JSON, so a test can prove that a
 * load changed nothing. The cases are the dialog's filters, cancelling, a missing path, a good
 * file reaching both the fields and the hand-off file written by Generate, a rejected file that
 * changes only the chosen name, and a read failure reported in one box.
 */
#include "initvalues/load_init_values.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/batch/json_writer.h"
#include "initvalues/file_label.h"
#include "tests/memdialog/started_dialog.h"
#include "tests/support/temp_folder.h"

namespace {

using memtest::StartedDialog;

// Coefficient files written for the test, lines ended by CR LF.
class LoadInitValues : public ::testing::Test {
 protected:
  // Every line, the last included, gets CR LF; the returned path is the one Write reports for the
  // written file.
  std::string Fixture(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return folder_.Write(name, bytes);
  }

  // Answers the next file dialog with path and clicks the load button.
  void LoadThroughTheButton(const std::optional<std::string>& path) {
    // The answer must be queued before the click because the dialog takes it when it opens.
    // std::nullopt stands for cancelling.
    d.platform.fileDialogAnswers.push_back(path);
    d.form().CmdLoadInitValues.click();
  }

  std::string Snapshot() {
    // Both halves are needed: state can change without a control changing, and the reverse.
    return batch::ToJson(d.dialog.StateSnapshot()) + batch::ToJson(toolkit::SnapshotOfControls(d.form()));
  }

  StartedDialog d;
  const testsupport::TempFolder folder_;
};

// The DATA statement continues on the next line. With ADDRESSWIDTH 4 the depth is 16, and the four
// values ff, 1, 80 and 7F fill slots 0 to 3.
const std::vector<std::string> kHexRom = {
    "; a small ROM", "COMPNAME = Rom16", "ADDRESSWIDTH = 4", "DATAWIDTH = 8",
    "RADIX = 16",    "DEFAULT = 0",      "DATA = ff, 1, 80", "  7F",
};

TEST_F(LoadInitValues, TheFileDialogOffersCoefficientFilesFirstAndEveryFile) {
  LoadThroughTheButton(std::nullopt);
  ASSERT_EQ(d.platform.fileDialogsShown.size(), 1u);
  const auto& settings = d.platform.fileDialogsShown[0];
  ASSERT_EQ(settings.filters.size(), 5u);
  EXPECT_EQ(settings.filters[0].description, "All Files (*.*)");
  EXPECT_EQ(settings.filters[0].pattern, "*");
  EXPECT_EQ(settings.filters[1].description, "Coefficient Files (*.coe)");
  EXPECT_EQ(settings.filters[1].pattern, "*.coe");
  EXPECT_EQ(settings.filters[2].description, "Memory Initialization Files (*.mif)");
  EXPECT_EQ(settings.filters[2].pattern, "*.mif");
  EXPECT_EQ(settings.filters[3].description, "Memory Text Files (*.mem)");
  EXPECT_EQ(settings.filters[3].pattern, "*.mem");
  EXPECT_EQ(settings.filters[4].description, "Memory Files (*.coe *.mif *.mem)");
  EXPECT_EQ(settings.filters[4].pattern, "*.coe *.mif *.mem");
  // 2 selects the coefficient filter, so the selected index counts from 1 here.
  EXPECT_EQ(settings.selectedFilter, 2);
  EXPECT_EQ(settings.initialName, "");
}

TEST_F(LoadInitValues, CancellingOrAnEmptyNameDoesNothing) {
  const auto before = Snapshot();
  LoadThroughTheButton(std::nullopt);
  // An empty name is treated like a cancel: no box appears and the snapshot is unchanged.
  LoadThroughTheButton("");
  EXPECT_TRUE(d.platform.boxes.empty());
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(LoadInitValues, AMissingFileOrAFolderIsReported) {
  const auto before = Snapshot();
  const auto missing = folder_.path() + "/missing.coe";
  LoadThroughTheButton(missing);
  // A folder is reported with the same "does not exist" text as a path that is missing.
  LoadThroughTheButton(folder_.path());
  EXPECT_EQ(d.platform.boxes,
            (std::vector<testsupport::ShownBox>{{"clavo", "File \"" + missing + "\" does not exist"},
                                                {"clavo", "File \"" + folder_.path() + "\" does not exist"}}));
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(LoadInitValues, ACleanFileIsCarriedIntoTheDialogAndTheHandOffFile) {
  const auto path = Fixture("rom16.coe", kHexRom);
  LoadThroughTheButton(path);
  ASSERT_TRUE(d.platform.boxes.empty()) << d.platform.boxes[0].text;
  const auto& state = d.state();
  EXPECT_EQ(state.CoeFileName, path);
  EXPECT_EQ(d.form().TxtComponentName.text(), "Rom16");
  EXPECT_EQ(state.AddressWidth, "4");
  EXPECT_EQ(state.Depth, "16");
  // FileDepth stays empty because the file gives an address width and no depth statement.
  EXPECT_EQ(state.FileDepth, "");
  EXPECT_EQ(state.RadixIsHex, true);
  // Values are stored in uppercase hex ("ff" becomes "FF"), and slots past the data take the
  // DEFAULT of 0.
  EXPECT_EQ(state.InitValues[0], "FF");
  EXPECT_EQ(state.InitValues[3], "7F");
  EXPECT_EQ(state.InitValues[4], "0");
  EXPECT_TRUE(d.form().CmdShowInitValues.enabled());

  d.form().CmdGenerate.click();
  const auto& written = d.platform.files[memtest::kHandOff];
  // The hand-off file writes values in decimal: FF, 80 and 7F become 255, 128 and 127.
  EXPECT_NE(written.find("\r\nIntMemData0=255\r\nIntMemData1=1\r\nIntMemData2=128\r\nIntMemData3=127\r\n"),
            std::string::npos);
  EXPECT_EQ(d.platform.ended, toolkit::ExitStatus::Done);
}

TEST_F(LoadInitValues, ARejectedFileChangesNothingButIsRememberedAsTheChosenFile) {
  const auto good = Fixture("good.coe", kHexRom);
  LoadThroughTheButton(good);
  ASSERT_TRUE(d.platform.boxes.empty());
  const auto before = Snapshot();

  // "G" is not a hexadecimal digit, so this file is refused.
  const auto bad = Fixture("bad.coe", {"COMPNAME = other", "RADIX = 16", "DEFAULT = 0", "DATA = 1 2 3", "4 5 6 G"});
  LoadThroughTheButton(bad);
  ASSERT_FALSE(d.platform.boxes.empty());
  EXPECT_EQ(d.state().CoeFileName, bad);
  // Putting the good name back lets the snapshot show that nothing else changed.
  d.state().CoeFileName = good;
  EXPECT_EQ(Snapshot(), before) << "only the chosen file's name changed";

  // The label's next redraw names the chosen file, compared with the values of the loaded one.
  d.state().CoeFileName = bad;
  d.form().TxtComponentName.setText("changed");
  EXPECT_EQ(d.form().LblFilename.caption(), initvalues::ShortenedForLabel("Modified " + bad));
}

TEST_F(LoadInitValues, AFileThatCannotBeReadIsReportedInOneBox) {
  const auto before = Snapshot();
  // The test platform reports the path as existing while the read itself fails.
  d.platform.useRealFileSystem = false;
  const auto vanished = folder_.path() + "/vanished.coe";
  d.platform.existingFiles = {vanished};
  LoadThroughTheButton(vanished);
  ASSERT_EQ(d.platform.boxes.size(), 1u);
  EXPECT_EQ(d.platform.boxes[0].title, "clavo");
  // The box starts with the error-number text and spans more than one line.
  EXPECT_EQ(d.platform.boxes[0].text.rfind("ErrorHandler: Error Number = ", 0), 0u) << d.platform.boxes[0].text;
  EXPECT_NE(d.platform.boxes[0].text.find('\n'), std::string::npos);
  EXPECT_EQ(d.state().CoeFileName, vanished);
  d.state().CoeFileName = "";
  EXPECT_EQ(Snapshot(), before) << "nothing but the chosen file's name changed";
}

}  // namespace
