#include "memfile/command_line.h"

#include <algorithm>

#include "frontend/batch/help_layout.h"
#include "memformats/file_format.h"
#include "memformats/format_texts.h"

namespace memfile {

namespace {

using Argument = batch::CommandLineParser::Argument;

bool IsWholeNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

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
    const bool isDefault = variant == DialogFields().variant;
    names.push_back(variant->AppTitle + (markTheDefault && isDefault ? " (the default)" : ""));
  }
  return names;
}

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
constexpr CommandOption kCommandOptions[] = {{"strict", Command::Check, "check"},
                                             {"coe-style", Command::Convert, "convert"}};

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
    const auto variant = std::find_if(variants.begin(), variants.end(),
                                      [&](const memorymodel::MemoryVariant* v) { return v->AppTitle == value; });
    if (variant == variants.end())
      return "--program " + value + ": give " + batch::ListedWith(ProgramNames(false), "or");
    line.fields.variant = *variant;
    return "";
  }
  std::optional<std::string>* field = name == "address-width" ? &line.fields.addressWidth
                                      : name == "depth"       ? &line.fields.depth
                                                              : &line.fields.dataWidth;
  if (!IsWholeNumber(value)) return "--" + name + " " + value + ": give a whole number";
  if (const auto range = RangeOf(name)) {
    const bool inRange = value.size() <= 2 && std::stoi(value) >= range->min && std::stoi(value) <= range->max;
    if (!inRange) {
      return "--" + name + " " + value + ": give " + std::to_string(range->min) + " through " +
             std::to_string(range->max);
    }
  }
  *field = value;
  return "";
}

// Takes one argument after the command; returns a problem, or "" when it was taken.
std::string Take(const Argument& argument, const CommandDefinition& command, CommandLine& line) {
  if (argument.kind == Argument::Kind::Positional) {
    line.files.push_back(argument.value);
    return "";
  }
  const std::string& name = argument.name;
  if (argument.kind != Argument::Kind::UnknownOption) {
    for (const CommandDefinition& owner : CommandDefinitions()) {
      if (Contains(owner.ownOptions, name) && !Contains(command.ownOptions, name)) {
        return "--" + name + " is an option of " + owner.name + " only";
      }
    }
  }
  const CommandOption* commandOption = CommandOptionNamed(name);
  if (argument.kind != Argument::Kind::UnknownOption && commandOption != nullptr &&
      commandOption->command != command.command) {
    return "--" + name + " is an option of " + commandOption->commandName + " only";
  }
  const bool isOption = Contains(command.ownOptions, name) || IsFieldOption(name) || commandOption != nullptr;
  if (argument.kind == Argument::Kind::UnknownOption || !isOption) return "unknown option --" + name;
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
  return TakeFieldOption(name, argument.value, line);
}

std::string CountProblem(const CommandLine& line) {
  const std::size_t count = line.files.size();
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
      if (!memformats::FormatNamedBy(line.files[1])) {
        return "convert: " + line.files[1] + ": OUT must end in " + memformats::ExtensionList();
      }
      if (line.coeStyle == CoeStyle::Vector && memformats::FormatNamedBy(line.files[1])->name != "coe") {
        return "convert: " + line.files[1] + ": --coe-style vector writes a .coe OUT only";
      }
      break;
    case Command::Help:
    case Command::Version:
      break;
  }
  return "";
}

// "--help" or "-h" anywhere before "--", even where an option's value stands.
bool AsksForHelp(const std::vector<std::string>& arguments) {
  const auto dashes = std::find(arguments.begin(), arguments.end(), "--");
  return std::find(arguments.begin(), dashes, "--help") != dashes ||
         std::find(arguments.begin(), dashes, "-h") != dashes;
}

}  // namespace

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
       {},
       "Prints FILE's values: address in decimal and hexadecimal, the value as the dialog holds it, its unsigned "
       "decimal value, and * where it is too wide for the data width."},
      {"convert",
       Command::Convert,
       "IN OUT",
       {},
       "Writes IN's contents to OUT in the format OUT's extension names (" + memformats::ExtensionList() +
           "), replacing OUT whole or not at all."},
  };
  return commands;
}

const std::vector<std::string>& StandAloneOptions() {
  static const std::vector<std::string> options = {"help", "version"};
  return options;
}

void DefineOptions(batch::CommandLineParser& parser) {
  parser.AddOption({"json"}, "check: one JSON object a line per file.");
  parser.AddOption({"strict"},
                   "check: a warning (values too wide for the data width, addresses given again, x or z digits, "
                   "values past the depth) ends with status 1, as a file not loaded does.");
  parser.AddOption({"coe-style"},
                   "convert: the style of a .coe OUT: classic (the default), the keywords the dialogs read and "
                   "write, or vector, memory_initialization_radix = 16 and memory_initialization_vector with eight "
                   "values a line.",
                   "STYLE");
  parser.AddOption({"program"},
                   "The dialog to read with: " + batch::ListedWith(ProgramNames(true), "or") +
                       "; the component name a file may not take is the program's name.",
                   "NAME");
  parser.AddOptionGroup({{"address-width", "N"}, {"depth", "N"}, {"data-width", "N"}},
                        "The dialog's fields before the file is loaded; a field not given keeps its start-up value "
                        "(address width 5, depth 32, data width 8). The file's own widths and depth replace them; a " +
                            memformats::ExtensionList(KeepsNoShape) +
                            " file has none. The address width is 4 through 8, the depth an entry of its depth list, "
                            "the data width 2 through 31.");
  parser.AddOption({"help"}, "Prints this text.");
  parser.AddOption({"version"}, "Prints the version.");
}

std::variant<CommandLine, UsageProblem> ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  if (AsksForHelp(arguments)) return line;
  if (!arguments.empty() && arguments.front() == "--version") {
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
  for (const Argument& argument : parser.Arguments()) {
    if (const std::string problem = Take(argument, *command, line); !problem.empty()) return UsageProblem{problem};
  }
  if (const std::string problem = CountProblem(line); !problem.empty()) return UsageProblem{problem};
  return line;
}

}  // namespace memfile
