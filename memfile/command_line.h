// memfile's command line:
//   memfile check [--json] [OPTION ...] FILE...
//   memfile show [--json] [OPTION ...] FILE
//   memfile convert [--to FORMAT] [OPTION ...] IN OUT
//   memfile diff [--json] [OPTION ...] A B
//   memfile --help | --version | -v
// OPTIONs: --program with a program of the memory dialog (brelt, twinox,
// clavo), --address-width N, --depth N, --data-width N, --from FORMAT,
// --endian big|little and --offset ADDR, each as "--option VALUE" or
// "--option=VALUE". Options may stand anywhere after the command; "--" ends
// them; only "--" makes an option ("-x" is a file, "-" standard input or
// output), but "--help" or "-h" anywhere before "--" asks for the help.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "frontend/batch/command_line_parser.h"
#include "memformats/file_format.h"
#include "memorymodel/memory_variant.h"
#include "memread/byte_layout.h"

namespace memfile {

enum class Command { Check, Show, Convert, Diff, Help, Version };

// A command as the command line reads it and --help describes it.
struct CommandDefinition {
  std::string name;
  Command command;
  std::string arguments;                // its files, as the usage line names them
  std::vector<std::string> ownOptions;  // options of this command alone
  std::string description;
};

// check, show, convert and diff.
const std::vector<CommandDefinition>& CommandDefinitions();

// Options that stand in place of a command: --help and --version (or -v).
const std::vector<std::string>& StandAloneOptions();

// The options, as the parser reads them and --help lists them.
void DefineOptions(batch::CommandLineParser& parser);

// Whether the option may follow the command: one of the command's own, or
// an option of every command (not --json after convert, not --strict after show).
bool TakesOption(const CommandDefinition& command, const std::string& option);

// What the memory dialog is given before a file is loaded; a field not given
// keeps its start-up value.
struct DialogFields {
  const memorymodel::MemoryVariant* variant = &memorymodel::kBreltVariant;
  std::optional<std::string> addressWidth;
  std::optional<std::string> depth;
  std::optional<std::string> dataWidth;
};

// How a FILE is read beyond the dialog's fields.
struct FileChoices {
  // The format every FILE is read as; none: the one its extension names, a
  // coefficient file for any other (standard input's too).
  const memformats::FileFormat* format = nullptr;
  memread::ByteLayout layout;  // where a firmware image's words lie
};

// The name that stands for standard input as a FILE or IN, standard output as OUT.
inline const std::string kStandardStream = "-";

// The style convert writes a .coe OUT in: the classic keywords the dialogs
// write, or the memory_initialization_vector style.
enum class CoeStyle { Classic, Vector };

struct CommandLine {
  Command command = Command::Help;
  bool json = false;
  bool strict = false;  // check: a warning ends with status 1
  CoeStyle coeStyle = CoeStyle::Classic;
  DialogFields fields;
  FileChoices choices;
  const memformats::FileFormat* to = nullptr;  // convert: OUT's format, whatever its extension
  std::vector<std::string> files;              // check: one or more; show: one; convert: IN and OUT; diff: A and B
};

// The one problem of a command line that is wrong.
struct UsageProblem {
  std::string text;
};

// arguments: everything after the program's name.
std::variant<CommandLine, UsageProblem> ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace memfile
