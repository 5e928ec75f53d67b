#include "memfile/command_line.h"

#include <algorithm>
#include <map>
#include <optional>

#include "memformats/file_format.h"
#include "memformats/format_texts.h"

namespace memfile {

namespace {

const std::map<std::string, Command>& Commands() {
  static const std::map<std::string, Command> commands = {
      {"check", Command::Check}, {"show", Command::Show}, {"convert", Command::Convert}};
  return commands;
}

const std::map<std::string, const memorymodel::MemoryVariant*>& Programs() {
  static const std::map<std::string, const memorymodel::MemoryVariant*> programs = {
      {"brelt", &memorymodel::kBreltVariant},
      {"twinox", &memorymodel::kTwinoxVariant},
      {"clavo", &memorymodel::kClavoVariant}};
  return programs;
}

bool IsWholeNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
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

// Takes one of the options with a value; returns a problem, or "" when it was taken.
std::string TakeOption(const std::string& name, const std::string& value, CommandLine& line) {
  if (name == "program") {
    const auto program = Programs().find(value);
    if (program == Programs().end()) return "--program " + value + ": give brelt, twinox or clavo";
    line.fields.variant = program->second;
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
      break;
    case Command::Help:
    case Command::Version:
      break;
  }
  return "";
}

}  // namespace

std::variant<CommandLine, UsageProblem> ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  const auto dashes = std::find(arguments.begin(), arguments.end(), "--");
  if (std::find(arguments.begin(), dashes, "--help") != dashes ||
      std::find(arguments.begin(), dashes, "-h") != dashes) {
    return line;
  }
  if (!arguments.empty() && arguments.front() == "--version") {
    line.command = Command::Version;
    return line;
  }
  if (arguments.empty()) return UsageProblem{"no command given; the commands are check, show and convert"};
  const auto command = Commands().find(arguments.front());
  if (command == Commands().end()) {
    return UsageProblem{"unknown command " + arguments.front() + "; the commands are check, show and convert"};
  }
  line.command = command->second;

  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || !argument.starts_with("--")) {
      line.files.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    if (name == "json") {
      if (line.command != Command::Check) return UsageProblem{"--json is an option of check only"};
      if (equals != std::string::npos) return UsageProblem{"--json takes no value"};
      line.json = true;
      continue;
    }
    if (name != "program" && name != "address-width" && name != "depth" && name != "data-width") {
      return UsageProblem{"unknown option --" + name};
    }
    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      return UsageProblem{argument + " needs a value"};
    }
    if (const std::string problem = TakeOption(name, value, line); !problem.empty()) return UsageProblem{problem};
  }
  if (const std::string problem = CountProblem(line); !problem.empty()) return UsageProblem{problem};
  return line;
}

}  // namespace memfile
