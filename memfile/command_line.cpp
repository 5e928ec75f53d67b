/*
 * Turns the arguments after the program's name into a CommandLine, or into the one UsageProblem
 * that stops it. ParseCommandLine answers help and version first and picks the command from the
 * first argument. It then lets the batch parser split the rest using the options DefineOptions
 * declares. Take checks each parsed argument against the command and routes it to the field, file
 * or command-only handler, and CountProblem checks the files last. The tables here
 * (CommandDefinitions, kCommandOptions, the program and format lists) also feed the help text,
 * which keeps option names, choices and help in step.
 */
#include "memfile/command_line.h"

#include <algorithm>

#include "frontend/batch/help_layout.h"
#include "memformats/file_format.h"
#include "memformats/format_texts.h"
#include "memread/digits.h"

namespace memfile {

namespace {

using Argument = batch::CommandLineParser::Argument;

// Only ASCII digits, and at least one of them: a sign, a space or an empty value is refused, so
// "-3" and "" both fail.
bool IsWholeNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Used as a filter for the extension lists; it selects the formats that carry no widths or depth
// of their own.
bool KeepsNoShape(const memformats::FileFormat& format) {
  return !format.keeps.shape;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The programs --program may name: those of the memory dialog, the default marked.
std::vector<std::string> ProgramNames(bool markTheDefault) {
  std::vector<std::string> names;
  for (const memorymodel::MemoryVariant* variant : memorymodel::MemoryVariants()) {
    // The default is the variant a default-constructed DialogFields holds, so the mark follows
    // that member's initializer.
    const bool isDefault = variant == DialogFields().variant;
    names.push_back(variant->AppTitle + (markTheDefault && isDefault ? " (the default)" : ""));
  }
  return names;
}

// The command names in CommandDefinitions order, joined with "and" for the no-command and
// unknown-command problems.
std::string CommandNames() {
  std::vector<std::string> names;
  for (const CommandDefinition& command : CommandDefinitions()) names.push_back(command.name);
  return batch::ListedWith(names, "and");
}

// The widths the memory dialog takes; a file written or judged with any other
// would be one the dialog refuses.
struct WidthRange {
  int min;
  int max;
};

// Depth has no range here and is only checked as a whole number; address-width and data-width get
// the bounds below.
std::optional<WidthRange> RangeOf(const std::string& name) {
  if (name == "address-width") return WidthRange{4, 8};
  if (name == "data-width") return WidthRange{2, 31};
  return std::nullopt;
}

// Options of one command that its usage line does not show.
struct CommandOption {
  const char* name;
  Command command;
  const char* commandName;
};
// Neither option is in any command's ownOptions, so Take and TakesOption look them up here
// separately.
constexpr CommandOption kCommandOptions[] = {{"strict", Command::Check, "check"},
                                             {"coe-style", Command::Convert, "convert"}};

// Linear search that returns nullptr for every name not in kCommandOptions.
const CommandOption* CommandOptionNamed(const std::string& name) {
  for (const CommandOption& option : kCommandOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

bool IsFieldOption(const std::string& name) {
  return name == "program" || name == "address-width" || name == "depth" || name == "data-width";
}

// Takes one of the field options; returns a problem, or "" when it was taken.
std::string TakeFieldOption(const std::string& name, const std::string& value, CommandLine& line) {
  if (name == "program") {
    const auto& variants = memorymodel::MemoryVariants();
    // The value must match an AppTitle exactly, letter case included. The problem lists the titles
    // without the default mark, which is the same list SetChoices gives the parser.
    const auto variant = std::find_if(variants.begin(), variants.end(),
                                      [&](const memorymodel::MemoryVariant* v) { return v->AppTitle == value; });
    if (variant == variants.end())
      return "--program " + value + ": give " + batch::ListedWith(ProgramNames(false), "or");
    line.fields.variant = *variant;
    return "";
  }
  // A name other than program that passed IsFieldOption can only be one of these three.
  std::optional<std::string>* field = name == "address-width" ? &line.fields.addressWidth
                                      : name == "depth"       ? &line.fields.depth
                                                              : &line.fields.dataWidth;
  if (!IsWholeNumber(value)) return "--" + name + " " + value + ": give a whole number";
  if (const auto range = RangeOf(name)) {
    // The size check keeps stoi from throwing on long digit strings and turns them down as out of
    // range. For example, "123" fails on length, while "09" passes it, gives 9 and is rejected for
    // --address-width (4 through 8).
    const bool inRange = value.size() <= 2 && std::stoi(value) >= range->min && std::stoi(value) <= range->max;
    if (!inRange) {
      return "--" + name + " " + value + ": give " + std::to_string(range->min) + " through " +
             std::to_string(range->max);
    }
  }
  *field = value;
  return "";
}

bool IsFileOption(const std::string& name) {
  return name == "from" || name == "to" || name == "endian" || name == "offset";
}

// The formats users name, by --from or --to or an extension: a format with a
// claim goes by the name of the one whose extension it shares.
std::vector<const memformats::FileFormat*> OfferedFormats() {
  std::vector<const memformats::FileFormat*> formats;
  for (const memformats::FileFormat& format : memformats::AllFormats()) {
    if (format.claims == nullptr) formats.push_back(&format);
  }
  return formats;
}

// The names --from and --to take: "coe", "mif", ..., "bin".
std::vector<std::string> FormatNames() {
  std::vector<std::string> names;
  for (const memformats::FileFormat* format : OfferedFormats()) names.emplace_back(format->name);
  return names;
}

std::string FormatNameList() {
  return batch::ListedWith(FormatNames(), "or");
}

// The extensions of the offered formats that pass `which` (every one when
// none is given): ".coe, ..., .bin".
std::string AnyExtensionList(bool (*which)(const memformats::FileFormat&) = nullptr) {
  std::vector<std::string> extensions;
  for (const memformats::FileFormat* offered : OfferedFormats()) {
    const memformats::FileFormat& format = *offered;
    if (which != nullptr && !which(format)) continue;
    for (const std::string_view extension : format.extensions) extensions.emplace_back(extension);
  }
  return batch::ListedWith(extensions, "or");
}

// A byte address in decimal, or in hexadecimal after "0x"; none past 0xFFFFFFFF.
std::optional<std::uint32_t> ByteAddress(const std::string& text) {
  // Hex needs at least one character after "0x". A bare "0x" is read as decimal and fails on the
  // 'x'.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const std::string digits = hex ? text.substr(2) : text;
  const int base = hex ? 16 : 10;
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = memread::DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    // The value is at most 0xFFFFFFFF before this step, so the 64-bit product cannot overflow. The
    // check below stops at the first digit that passes the limit, for example the ninth digit of
    // "0x100000000".
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFF) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// Takes --from, --to, --endian or --offset; returns a problem, or "" when it was taken.
std::string TakeFileOption(const std::string& name, const std::string& value, CommandLine& line) {
  if (name == "from" || name == "to") {
    const auto format = memformats::FormatCalled(value);
    // FormatCalled may return a format with a claim; it is refused like an unknown name because
    // only offered formats may be named.
    if (format == nullptr || format->claims != nullptr) return "--" + name + " " + value + ": give " + FormatNameList();
    (name == "from" ? line.choices.format : line.to) = format;
    return "";
  }
  if (name == "endian") {
    if (value != "big" && value != "little") return "--endian " + value + ": give big or little";
    line.choices.layout.littleEndian = value == "little";
    return "";
  }
  // Reached only for --offset: IsFileOption admits four names, and the other three returned above.
  const auto offset = ByteAddress(value);
  if (!offset) return "--offset " + value + ": give a byte address, decimal or 0x hexadecimal, at most 0xFFFFFFFF";
  line.choices.layout.offset = *offset;
  return "";
}

// Takes one argument after the command; returns a problem, or "" when it was taken.
std::string Take(const Argument& argument, const CommandDefinition& command, CommandLine& line) {
  // Positional arguments go to files in order; CountProblem checks how many there are.
  if (argument.kind == Argument::Kind::Positional) {
    line.files.push_back(argument.value);
    return "";
  }
  const std::string& name = argument.name;
  // An option the parser knows, that this command does not own but another command does, is
  // refused by name. For example, --to after check gives "--to is an option of convert only".
  if (argument.kind != Argument::Kind::UnknownOption && !Contains(command.ownOptions, name)) {
    std::vector<std::string> owners;
    for (const CommandDefinition& owner : CommandDefinitions()) {
      if (Contains(owner.ownOptions, name)) owners.push_back(owner.name);
    }
    if (!owners.empty()) return "--" + name + " is an option of " + batch::ListedWith(owners, "and") + " only";
  }
  // strict and coe-style are in no ownOptions, so the check above misses them; this check refuses
  // them for any other command in the same words.
  const CommandOption* commandOption = CommandOptionNamed(name);
  if (argument.kind != Argument::Kind::UnknownOption && commandOption != nullptr &&
      commandOption->command != command.command) {
    return "--" + name + " is an option of " + commandOption->commandName + " only";
  }
  // Options that no command owns (the field and file options) are accepted after every command.
  const bool isOption =
      Contains(command.ownOptions, name) || IsFieldOption(name) || IsFileOption(name) || commandOption != nullptr;
  if (argument.kind == Argument::Kind::UnknownOption || !isOption) return "unknown option --" + name;
  // Value problems are reported only after the option is known to fit this command, so a wrong
  // command wins over a missing value.
  switch (argument.kind) {
    case Argument::Kind::UnexpectedValue:
      return "--" + name + " takes no value";
    case Argument::Kind::MissingValue:
      return argument.text + " needs a value";
    default:
      break;
  }
  if (name == "json") {
    line.json = true;
    return "";
  }
  // This runs before strict and coe-style. --to is both a file option and owned by convert, and
  // the owner check above has already limited it to convert.
  if (IsFileOption(name)) return TakeFileOption(name, argument.value, line);
  if (name == "strict") {
    line.strict = true;
    return "";
  }
  if (name == "coe-style") {
    if (argument.value != "classic" && argument.value != "vector") {
      return "--coe-style " + argument.value + ": give classic or vector";
    }
    line.coeStyle = argument.value == "vector" ? CoeStyle::Vector : CoeStyle::Classic;
    return "";
  }
  // Only field options are left at this point.
  return TakeFieldOption(name, argument.value, line);
}

std::string CountProblem(const CommandLine& line) {
  const std::size_t count = line.files.size();
  // An empty name is refused before any count is checked, for every command.
  if (std::find(line.files.begin(), line.files.end(), "") != line.files.end()) return "a FILE name is empty";
  switch (line.command) {
    case Command::Check:
      if (count == 0) return "check: give one or more FILEs";
      break;
    case Command::Show:
      if (count != 1) return "show: give exactly one FILE";
      break;
    case Command::Convert:
      if (count != 2) return "convert: give IN and OUT";
      // Standard output has no extension, so --to must name the format.
      if (line.files[1] == kStandardStream && !line.to) return "convert: - as OUT (standard output) needs --to FORMAT";
      // Without --to, the format must come from OUT's name, and the message lists every offered
      // extension.
      if (!line.to && !memformats::AnyFormatNamedBy(line.files[1])) {
        return "convert: " + line.files[1] + ": OUT must end in " + AnyExtensionList() +
               ", or --to must name its format";
      }
      // The format here cannot be null, because the checks above guarantee it: --to when given,
      // otherwise the one OUT's name selects. For example, "convert a.coe b.mif --coe-style
      // vector" is refused here.
      if (line.coeStyle == CoeStyle::Vector &&
          (line.to != nullptr ? line.to : memformats::AnyFormatNamedBy(line.files[1]))->name != "coe") {
        return "convert: " + line.files[1] + ": --coe-style vector writes a .coe OUT only";
      }
      // Convert returns before the standard-stream count below, so "convert - -" reads standard
      // input and writes standard output.
      return "";
    case Command::Diff:
      if (count != 2) return "diff: give A and B";
      break;
    case Command::Help:
    case Command::Version:
      break;
  }
  // For check, show and diff, "-" may appear only once, since standard input can be read only
  // once.
  if (std::count(line.files.begin(), line.files.end(), kStandardStream) > 1) {
    return "- (standard input) may stand for one FILE only";
  }
  return "";
}

// "--help" or "-h" anywhere before "--", even where an option's value stands.
bool AsksForHelp(const std::vector<std::string>& arguments) {
  // Anything after "--" is a file name, so "--help" there is a file and not a request for help.
  const auto dashes = std::find(arguments.begin(), arguments.end(), "--");
  return std::find(arguments.begin(), dashes, "--help") != dashes ||
         std::find(arguments.begin(), dashes, "-h") != dashes;
}

}  // namespace

// Built once, on the first call, including the extension lists in convert's description; every
// later call returns the same vector.
const std::vector<CommandDefinition>& CommandDefinitions() {
  static const std::vector<CommandDefinition> commands = {
      {"check",
       Command::Check,
       "FILE...",
       {"json"},
       "Prints each problem as FILE:LINE: message (FILE: message when it is about no line), and FILE: ok (DEPTH "
       "words of WIDTH bits, RADIX) for a file that loads."},
      {"show",
       Command::Show,
       "FILE",
       {"json"},
       "Prints FILE's values: address in decimal and hexadecimal, the value as the dialog holds it, its unsigned "
       "decimal value, and * where it is too wide for the data width."},
      {"convert",
       Command::Convert,
       "IN OUT",
       {"to"},
       "Writes IN's contents to OUT in the format OUT's extension names (" + memformats::ExtensionList() +
           "), replacing OUT whole or not at all. A firmware image's extension names its format too (" +
           AnyExtensionList(memformats::IsFirmwareImage) +
           "), --to FORMAT names one whatever the extension, and - as OUT is standard output."},
      {"diff",
       Command::Diff,
       "A B",
       {"json"},
       "Compares A and B value by value, as unsigned numbers, and lists ADDR: A-value B-value for the first 20 "
       "differences (each value as its file holds it), then how many more there are."},
  };
  return commands;
}

const std::vector<std::string>& StandAloneOptions() {
  static const std::vector<std::string> options = {"help", "version"};
  return options;
}

// A command's own options come first. A command-only option is accepted only for its command. Any
// other option is accepted unless some command owns it, so TakesOption(convert, "json") is false
// because check owns json.
bool TakesOption(const CommandDefinition& command, const std::string& option) {
  if (Contains(command.ownOptions, option)) return true;
  if (const CommandOption* owned = CommandOptionNamed(option)) return owned->command == command.command;
  return std::none_of(CommandDefinitions().begin(), CommandDefinitions().end(),
                      [&](const CommandDefinition& other) { return Contains(other.ownOptions, option); });
}

void DefineOptions(batch::CommandLineParser& parser) {
  parser.AddOption({"json"}, "check: one JSON object a line per file; show and diff: one JSON object.");
  parser.AddOption({"strict"},
                   "check: a warning (values too wide for the data width, addresses given again, x or z digits, "
                   "values past the depth) ends with status 1, as a file not loaded does.");
  parser.AddOption({"coe-style"},
                   "convert: the style of a .coe OUT: classic (the default), the keywords the dialogs read and "
                   "write, or vector, memory_initialization_radix = 16 and memory_initialization_vector with eight "
                   "values a line.",
                   "STYLE");
  parser.SetChoices("coe-style", {"classic", "vector"});
  parser.AddOption({"program"},
                   "The dialog to read with: " + batch::ListedWith(ProgramNames(true), "or") +
                       "; the component name a file may not take is the program's name.",
                   "NAME");
  // The choices carry no default mark, so the accepted values are the bare program titles.
  parser.SetChoices("program", ProgramNames(false));
  parser.AddOptionGroup({{"address-width", "N"}, {"depth", "N"}, {"data-width", "N"}},
                        "The dialog's fields before the file is loaded; a field not given keeps its start-up value "
                        "(address width 5, depth 32, data width 8). The file's own widths and depth replace them; a " +
                            memformats::ExtensionList(KeepsNoShape) +
                            " file has none. The address width is 4 through 8, the depth an entry of its depth list, "
                            "the data width 2 through 31.");
  parser.AddOption({"from"},
                   "Reads every FILE as FORMAT, whatever its name: " + FormatNameList() +
                       ". Without it a FILE is read by its extension (" + AnyExtensionList() +
                       ", in any letter case), any other as a coefficient file; so is - (standard input).",
                   "FORMAT");
  parser.AddOption({"to"}, "convert: writes OUT as FORMAT, whatever its name.", "FORMAT");
  // Both options take the FormatNames list, which holds only the formats without a claim.
  parser.SetChoices("from", FormatNames());
  parser.SetChoices("to", FormatNames());
  parser.AddOptionGroup({{"endian", "ORDER"}, {"offset", "ADDR"}},
                        "Firmware images (ihex, srec, bin) carry no widths: a word is ceil(data width / 8) bytes, "
                        "the most significant first unless ORDER is little (big is the default), and word 0 lies at "
                        "byte address ADDR (decimal or 0x hexadecimal; 0 is the default). A byte before it or past "
                        "the depth is an error; a byte no record gives holds 0.");
  parser.SetChoices("endian", {"big", "little"});
  parser.AddOption({"help"}, "Prints this text.");
  // "v" is the short form, which ParseCommandLine honours only as the first argument.
  parser.AddOption({"v", "version"}, "Prints the version.");
}

std::variant<CommandLine, UsageProblem> ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  // Help wins over everything, even a missing command or a bad option, and returns a default line
  // whose command is Help.
  if (AsksForHelp(arguments)) return line;
  // Version counts only as the first argument. After a command, --version falls through Take as an
  // unknown option.
  if (!arguments.empty() && (arguments.front() == "--version" || arguments.front() == "-v")) {
    line.command = Command::Version;
    return line;
  }
  if (arguments.empty()) return UsageProblem{"no command given; the commands are " + CommandNames()};
  const auto& commands = CommandDefinitions();
  const auto command = std::find_if(commands.begin(), commands.end(),
                                    [&](const CommandDefinition& c) { return c.name == arguments.front(); });
  if (command == commands.end()) {
    return UsageProblem{"unknown command " + arguments.front() + "; the commands are " + CommandNames()};
  }
  line.command = command->command;

  batch::CommandLineParser parser(batch::CommandLineParser::SingleDash::Positional);
  DefineOptions(parser);
  parser.Parse(arguments);  // the command stands where a program's path would and is skipped
  // Arguments are taken in order, so a repeated option keeps its last value, and the first bad
  // argument is the problem reported.
  for (const Argument& argument : parser.Arguments()) {
    if (const std::string problem = Take(argument, *command, line); !problem.empty()) return UsageProblem{problem};
  }
  // File counts are checked only after every option is taken, because convert's checks read --to
  // and --coe-style.
  if (const std::string problem = CountProblem(line); !problem.empty()) return UsageProblem{problem};
  return line;
}

}  // namespace memfile
