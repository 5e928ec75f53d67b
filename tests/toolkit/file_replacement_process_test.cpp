// The built programs replacing their files while things go wrong: killed at
// each file call of the replacement, on file systems without unnamed
// temporary files, on a disk that takes no byte; and the folder flushed after
// the rename. coreargs.dat (quenta) and memfile's OUT share the replacement.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "tests/support/process_runner.h"

namespace {

namespace fs = std::filesystem;
using testsupport::EnvironmentWithFaults;
using testsupport::ReadFile;
using testsupport::RunProgram;
using testsupport::WriteFile;

// One program that replaces a file in a folder, and how to run it there.
struct Replacer {
  std::string program;
  std::string target;                         // the file it replaces
  std::map<std::string, std::string> inputs;  // other files it needs
  QStringList (*arguments)(const QString& folder);
};

const Replacer kReplacers[] = {
    {"quenta",
     "coreargs.dat",
     {},
     [](const QString& folder) {
       return QStringList{"--batch", "--name", "f", folder};
     }},
    {"memfile",
     "rom.mif",
     {{"in.coe", "RADIX = 16;\nDEFAULT = 0;\nDATA = 1, 2;\n"}},
     [](const QString& folder) {
       return QStringList{"convert", folder + "/in.coe", folder + "/rom.mif"};
     }},
};

class FileReplacement : public ::testing::Test {
 protected:
  // The folder with the replacer's inputs and an old target.
  QString Prepare(const Replacer& replacer) {
    auto folder = std::make_unique<QTemporaryDir>();
    const QString path = folder->path();
    folders_.push_back(std::move(folder));
    for (const auto& [name, bytes] : replacer.inputs) WriteFile(path.toStdString() + "/" + name, bytes);
    WriteFile(path.toStdString() + "/" + replacer.target, kOld);
    return path;
  }

  static std::set<std::string> Entries(const QString& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.toStdString())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  static std::set<std::string> Expected(const Replacer& replacer) {
    std::set<std::string> names{replacer.target};
    for (const auto& input : replacer.inputs) names.insert(input.first);
    return names;
  }

  // Whether the folder's file system makes unnamed temporary files (O_TMPFILE).
  static bool UnnamedFilesWorkIn(const QString& folder) {
    const int fd = ::open(folder.toStdString().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
  }

  static constexpr const char* kOld = "the old file, whole\n";
  std::vector<std::unique_ptr<QTemporaryDir>> folders_;
};

TEST_F(FileReplacement, AfterAKillAtAnyCallNoTemporaryFileOutlivesTheNextRun) {
  struct KillPoint {
    const char* call;
    bool unnamedFiles;   // whether the file system makes unnamed temporary files
    bool leavesNothing;  // whether the killed run leaves no temporary file at all
  };
  const KillPoint points[] = {{"write", true, true},   {"fsync", true, true},   {"link", true, true},
                              {"rename", true, false}, {"write", false, false}, {"fsync", false, false},
                              {"rename", false, false}};
  for (const Replacer& replacer : kReplacers) {
    for (const KillPoint& point : points) {
      SCOPED_TRACE(replacer.program + " killed at " + point.call + (point.unnamedFiles ? "" : " without O_TMPFILE"));
      const QString folder = Prepare(replacer);
      if (point.unnamedFiles && !UnnamedFilesWorkIn(folder)) continue;
      std::vector<std::pair<QString, QString>> variables{{"FAULT_KILL_AT", point.call}};
      if (!point.unnamedFiles) variables.emplace_back("FAULT_NO_TMPFILE", "1");
      const auto killed = RunProgram(replacer.program, replacer.arguments(folder), EnvironmentWithFaults(variables));
      EXPECT_TRUE(killed.crashed) << killed.err;
      EXPECT_EQ(ReadFile(folder.toStdString() + "/" + replacer.target), kOld);
      if (point.leavesNothing) {
        EXPECT_EQ(Entries(folder), Expected(replacer));
      }
      // What a killed run leaves says whose it is: the file it replaces and the run's process.
      const std::regex temporary("\\." + std::regex_replace(replacer.target, std::regex("\\."), "\\.") +
                                 "\\.[0-9]+\\.[A-Za-z0-9]{6}");
      for (const std::string& name : Entries(folder)) {
        if (Expected(replacer).count(name) == 0) {
          EXPECT_TRUE(std::regex_match(name, temporary)) << name;
        }
      }

      const auto next = RunProgram(replacer.program, replacer.arguments(folder));
      EXPECT_EQ(next.status, 0) << next.err;
      EXPECT_EQ(Entries(folder), Expected(replacer));
    }
  }
}

TEST_F(FileReplacement, TheFolderIsFlushedAfterTheRename) {
  for (const Replacer& replacer : kReplacers) {
    SCOPED_TRACE(replacer.program);
    const QString folder = Prepare(replacer);
    const std::string log = folder.toStdString() + "/calls.log";
    const auto result = RunProgram(replacer.program, replacer.arguments(folder),
                                   EnvironmentWithFaults({{"FAULT_LOG", QString::fromStdString(log)}}));
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> calls;
    std::istringstream lines(ReadFile(log));
    for (std::string line; std::getline(lines, line);) calls.push_back(line);
    const auto rename = std::find(calls.rbegin(), calls.rend(), "rename");
    ASSERT_NE(rename, calls.rend()) << ReadFile(log);
    const std::string flush = "flush-folder " + fs::canonical(folder.toStdString()).string();
    EXPECT_NE(std::find(calls.rbegin(), rename, flush), rename) << ReadFile(log);
  }
}

TEST_F(FileReplacement, ADiskThatTakesNoByteEndsWithStatusThreeAndKeepsTheOldFile) {
  for (const Replacer& replacer : kReplacers) {
    SCOPED_TRACE(replacer.program);
    const QString folder = Prepare(replacer);
    const auto result = RunProgram(replacer.program, replacer.arguments(folder),
                                   EnvironmentWithFaults({{"FAULT_WRITES_TAKE_NOTHING", "1"}}));
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_NE(result.err.find("cannot write " + folder.toStdString() + "/" + replacer.target + ": "), std::string::npos)
        << result.err;
    EXPECT_EQ(ReadFile(folder.toStdString() + "/" + replacer.target), kOld);
    EXPECT_EQ(Entries(folder), Expected(replacer));
  }
}

}  // namespace
