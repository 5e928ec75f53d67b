// The built memfile: a file converted to another format and back reads as
// the same widths, depth, radix and values, a file that keeps growing is read
// as it was when opened, and the exit statuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <tuple>

#include "tests/support/process_runner.h"

namespace {

using testsupport::JsonLines;
using testsupport::RunProgram;

class MemfileProcess : public ::testing::Test {
 protected:
  QString Fixture(const QString& name, const std::string& bytes) {
    const QString path = folder.filePath(name);
    testsupport::WriteFile(path.toStdString(), bytes);
    return path;
  }
  QString PathOf(const QString& name) const { return folder.filePath(name); }

  // What check --json says of a file that loads, without its name and file.
  QJsonObject Checked(const QString& path) {
    const auto result = RunProgram("memfile", {"check", "--json", path});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    const auto lines = JsonLines(result.out);
    if (lines.size() != 1) {
      ADD_FAILURE() << result.out;
      return {};
    }
    QJsonObject object = lines[0];
    EXPECT_TRUE(object["loaded"].toBool()) << result.out;
    object.remove("file");
    object.remove("name");
    return object;
  }

  void Convert(const QString& in, const QString& out) {
    const auto result = RunProgram("memfile", {"convert", in, out});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
  }

  QTemporaryDir folder;
};

// Each file converted to the other format and back reads the same: widths,
// depth, radix and values, as memfile check --json reports them.
TEST_F(MemfileProcess, ConvertingThereAndBackKeepsWidthsDepthRadixAndValues) {
  struct Case {
    QString format;  // of the file as written
    QString other;   // the format it goes through
    std::string bytes;
  };
  const Case cases[] = {
      {"coe", "mif",
       "COMPNAME = rom1;\nADDRESSWIDTH = 7;\nDEPTH = 80;\nDATAWIDTH = 12;\nRADIX = 16;\nDEFAULT = 0;\n"
       "DATA = fff, 0, 0, 0, 7, 7, 7, a, 1000;\n"},
      {"coe", "mif", "RADIX = 10;\nDATAWIDTH = 5;\nDEFAULT = -3;\nDATA = -16, 15, 0, -1;\n"},
      {"coe", "mif",
       "ADDRESSWIDTH = 8;\nDEPTH = 256;\nRADIX = 10;\nSIGNED = FALSE;\nDATAWIDTH = 31;\nDEFAULT = 2147483647;\n"
       "DATA = 0, 1;\n"},
      {"mif", "coe",
       "WIDTH = 16;\nDEPTH = 144;\nADDRESS_RADIX = HEX;\nDATA_RADIX = OCT;\nCONTENT BEGIN\n  [0..7F] : 177777;\n"
       "  80 : 1 2 3;\nEND;\n"},
      {"mif", "coe", "WIDTH = 4;\nDEPTH = 16;\nDATA_RADIX = DEC;\nCONTENT BEGIN\n  [0..F] : -8 7;\nEND;\n"},
      {"mif", "coe",
       "WIDTH = 8;\nDEPTH = 32;\nADDRESS_RADIX = UNS;\nDATA_RADIX = UNS;\nCONTENT BEGIN\n  0 : 255;\n  31 : "
       "300;\nEND;\n"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.bytes);
    const QString start = Fixture(QString("start%1.").arg(i) + c.format, c.bytes);
    const QString middle = PathOf(QString("middle%1.").arg(i) + c.other);
    const QString back = PathOf(QString("back%1.").arg(i) + c.format);
    Convert(start, middle);
    Convert(middle, back);
    const QJsonObject read = Checked(start);
    EXPECT_EQ(Checked(middle), read);
    EXPECT_EQ(Checked(back), read);
  }
}

// A file in the vector keyword style converted to a classic coefficient file,
// a memory initialization file and memory text, each back with --coe-style
// vector, reads the same; the vector file written is in radix 16, eight
// values a line.
TEST_F(MemfileProcess, TheVectorStyleRoundTripsThroughEveryFormat) {
  const QString start = Fixture("boot.coe",
                                "; boot\nmemory_initialization_radix = 16;\nmemory_initialization_vector =\n"
                                "00000000, 3c1d8000, 27bd0100,\n0c0000f2, 00000000;\n");
  const QStringList fields = {"--data-width", "31", "--address-width", "4", "--depth", "16"};
  const auto check = [&](const QString& path) {
    const auto result = RunProgram("memfile", QStringList{"check", "--json"} + fields + QStringList{path});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    const auto lines = JsonLines(result.out);
    EXPECT_EQ(lines.size(), 1u) << result.out;
    QJsonObject object = lines.empty() ? QJsonObject() : lines[0];
    object.remove("file");
    return object;
  };
  const QJsonObject read = check(start);
  EXPECT_EQ(read["values"].toArray().at(1).toString(), "3C1D8000");
  for (const QString other : {"classic.coe", "table.mif", "words.mem"}) {
    SCOPED_TRACE(other.toStdString());
    const QString middle = PathOf(other);
    const QString back = PathOf("back_" + other.section('.', 0, 0) + ".coe");
    for (const auto& [in, out, style] : {std::tuple{start, middle, QString("classic")}, {middle, back, "vector"}}) {
      const auto result =
          RunProgram("memfile", QStringList{"convert", "--coe-style", style} + fields + QStringList{in, out});
      EXPECT_EQ(result.status, 0) << result.err;
    }
    EXPECT_EQ(check(back), read);
    QFile written(back);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(),
              "memory_initialization_radix = 16;\nmemory_initialization_vector =\n"
              "0, 3C1D8000, 27BD0100, C0000F2, 0, 0, 0, 0,\n0, 0, 0, 0, 0, 0, 0, 0;\n");
  }
}

// Each reader reads a file as it was when opened, while another process keeps
// making it longer (by a megabyte of NUL bytes at a time, which take no room
// on the disk): the check ends, and says what the file held then.
TEST_F(MemfileProcess, AFileThatKeepsGrowingIsReadAsItWasWhenOpened) {
  struct Case {
    QString name;
    std::string bytes;  // ending in a comment that the NUL bytes lengthen
    std::string said;   // after the file's name
  };
  const Case cases[] = {
      {"grows.coe", "DEFAULT = 0;\nDATA = 1;\n; and then", ": ok (32 words of 8 bits, signed decimal)\n"},
      {"grows.mif", "WIDTH = 8;\nDEPTH = 16;\nCONTENT BEGIN\nEND;\n-- and then",
       ": ok (16 words of 8 bits, hexadecimal)\n"},
      {"grows.mem", "1 2 3\n// and then", ": ok (32 words of 8 bits, hexadecimal)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QString path = Fixture(c.name, c.bytes);
    QProcess grower;
    grower.start("sh", {"-c", "while truncate -s +1M \"$0\"; do :; done", path});
    ASSERT_TRUE(grower.waitForStarted());
    const auto result = RunProgram("memfile", {"check", path});
    grower.kill();
    grower.waitForFinished();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, path.toStdString() + c.said);
  }
}

TEST_F(MemfileProcess, ExitStatusesOfTheProgram) {
  const QString good = Fixture("good.mif", "WIDTH = 8;\nDEPTH = 16;\nCONTENT BEGIN\nEND;\n");
  const QString bad = Fixture("bad.mem", "G\n");
  EXPECT_EQ(RunProgram("memfile", {"check", good}).status, 0);
  const auto refused = RunProgram("memfile", {"check", good, bad});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, good.toStdString() + ": ok (16 words of 8 bits, hexadecimal)\n" + bad.toStdString() +
                             ":1: illegal value \"G\" (must be hexadecimal)\n");
  const auto usage = RunProgram("memfile", {"check"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.err, "memfile: check: give one or more FILEs\nTry 'memfile --help'.\n");
  const auto version = RunProgram("memfile", {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("memfile ", 0), 0u);
}

TEST_F(MemfileProcess, StandardOutputThatCannotBeWrittenEndsWithStatusFive) {
  const std::string good = Fixture("good.mif", "WIDTH = 8;\nDEPTH = 16;\nCONTENT BEGIN\nEND;\n").toStdString();
  const std::string bad = Fixture("bad.mem", "G\n").toStdString();
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  // Status 5 replaces 0 and 1 alike.
  for (const auto& arguments : {std::vector<std::string>{"check", good}, {"show", good}, {"check", bad, good}}) {
    const auto result = testsupport::RunProgramBytes("memfile", arguments, {.standardOutput = full});
    EXPECT_EQ(result.status, 5) << arguments.back();
    EXPECT_EQ(result.err, "memfile: standard output could not be written\n");
  }
  ::close(full);
}

// Runs of memfile that share standard error must not interleave inside a
// line: each write of the program is one packet here, and must end a line.
TEST_F(MemfileProcess, EachMessageGoesToStandardErrorInWholeLines) {
  int sockets[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets), 0);
  const std::string bad = Fixture("bad.coe", "COMPNAME = 1abc;\nDATA = 1;\n").toStdString();
  const std::vector<std::string> runs[] = {{"convert", bad, PathOf("out.mif").toStdString()}, {"check"}};
  for (const auto& arguments : runs) testsupport::RunProgramBytes("memfile", arguments, {.standardError = sockets[1]});
  ::close(sockets[1]);

  std::string all;
  char packet[4096];
  for (ssize_t size; (size = ::recv(sockets[0], packet, sizeof packet, MSG_DONTWAIT)) > 0;) {
    const std::string written(packet, static_cast<std::size_t>(size));
    EXPECT_TRUE(written.ends_with('\n')) << written;
    all += written;
  }
  ::close(sockets[0]);
  EXPECT_EQ(all, bad + ":1: illegal component name \"1abc\" specified; (names must not begin with a number)\n" + bad +
                     ": Too few initialization values specified (or default value omitted) - 32 required\n"
                     "memfile: check: give one or more FILEs\nTry 'memfile --help'.\n");
}

// As cp would: an OUT the user may not write is refused; root may write any.
TEST_F(MemfileProcess, AnOutTheUserMayNotWriteIsRefusedAndKept) {
  const QString in = Fixture("in.coe", "RADIX = 16;\nDEFAULT = 0;\nDATA = 1, 2;\n");
  const QString out = Fixture("rom.mif", "old\n");
  const std::string outPath = out.toStdString();
  ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::Permissions(0x7777)));
  ASSERT_EQ(::chmod(outPath.c_str(), 0444), 0);
  if (testsupport::AsOrdinaryUserWorks("memfile")) {
    const auto refused = testsupport::RunProgramAsOrdinaryUser("memfile", {"convert", in, out});
    EXPECT_EQ(refused.status, 3);
    EXPECT_EQ(refused.err, "memfile: cannot write " + outPath + ": Permission denied\n");
    EXPECT_EQ(testsupport::ReadFile(outPath), "old\n");
  }
  if (::geteuid() != 0) return;
  const auto written = RunProgram("memfile", {"convert", in, out});
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(testsupport::ReadFile(outPath).rfind("WIDTH = 8;\n", 0), 0u);
  struct stat info {};
  ASSERT_EQ(::stat(outPath.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0444u) << "the replacement keeps the permission bits";
}

// A pipe in and a pipe out, as a CI job's shell sets them up.
TEST_F(MemfileProcess, StandardInputAndOutputAreRealPipes) {
  const std::string mif = "WIDTH = 6;\nDEPTH = 16;\nDATA_RADIX = DEC;\nCONTENT BEGIN\n  [0..F] : -3;\nEND;\n";
  int pipeIn[2];
  ASSERT_EQ(::pipe(pipeIn), 0);
  ASSERT_EQ(::write(pipeIn[1], mif.data(), mif.size()), static_cast<ssize_t>(mif.size()));
  ::close(pipeIn[1]);
  const auto piped = testsupport::RunProgramBytes("memfile", {"convert", "--from", "mif", "-", "--to", "coe", "-"},
                                                  {.standardInput = pipeIn[0]});
  ::close(pipeIn[0]);
  EXPECT_EQ(piped.status, 0) << piped.err;
  const QString file = Fixture("rom.mif", mif);
  Convert(file, PathOf("rom.coe"));
  EXPECT_EQ(piped.out, testsupport::ReadFile(PathOf("rom.coe").toStdString()));
}

// The peer tool's Intel HEX, S-record and binary files of memfile's images
// read back as the same values, in both byte orders and from an offset.
TEST_F(MemfileProcess, FirmwareImagesReadBackFromThePeerToolsOutputs) {
  const QString peer = QStandardPaths::findExecutable("srec_cat");
  if (peer.isEmpty()) GTEST_SKIP() << "srec_cat is not installed";
  const QString source = Fixture("rom.coe",
                                 "ADDRESSWIDTH = 6;\nDEPTH = 64;\nDATAWIDTH = 20;\nRADIX = 16;\nDEFAULT = 0;\n"
                                 "DATA = FFFFF, 12345, 0, 0, ABCDE, 1, 80000, 7FFFF;\n");
  const QStringList shape = {"--address-width", "6", "--depth", "64", "--data-width", "20"};
  const QStringList layouts[] = {{}, {"--endian", "little", "--offset", "0x1FFF0"}};
  const struct {
    QString name;
    QStringList peerOptions;  // how the peer reads or writes it
  } formats[] = {{"image.hex", {"-Intel"}}, {"image.srec", {"-Motorola"}}, {"image.bin", {"-binary"}}};
  for (const QStringList& layout : layouts) {
    for (const auto& written : formats) {
      const QString image = PathOf(written.name);
      const auto convert = RunProgram("memfile", QStringList{"convert"} + layout + QStringList{source, image});
      ASSERT_EQ(convert.status, 0) << convert.err;
      for (const auto& peerOutput : formats) {
        SCOPED_TRACE((layout.join(" ") + " " + written.name + " through the peer as " + peerOutput.name).toStdString());
        const QString throughPeer = PathOf("peer-" + peerOutput.name);
        // A binary image has no addresses: the peer takes its zeros before the
        // offset for data unless it crops them.
        const QStringList crop = written.name.endsWith(".bin") && !layout.isEmpty()
                                     ? QStringList{"-crop", layout.last(), "0x100000000"}
                                     : QStringList{};
        const auto converted =
            testsupport::RunProgramAt(peer.toStdString(), QStringList{image} + written.peerOptions + crop +
                                                              QStringList{"-o", throughPeer} + peerOutput.peerOptions);
        ASSERT_EQ(converted.status, 0) << converted.err;
        const auto diff =
            RunProgram("memfile", QStringList{"diff"} + shape + layout + QStringList{source, throughPeer});
        EXPECT_EQ(diff.status, 0) << diff.out;
        EXPECT_EQ(diff.out, "");
      }
    }
  }
}

}  // namespace
