/*
 * Reads a command line against options and positional arguments declared in advance, and lays the
 * same declarations out for --help. Parse walks the arguments once, recording each argument, each
 * option name found, each value on its option, each unknown name and the last value error. IsSet,
 * Values, ErrorText and the accessors only answer from those records, so they report nothing
 * before Parse.
 */
#include "frontend/batch/command_line_parser.h"

#include <algorithm>

namespace batch {

namespace {

constexpr int kLineWidth = 79;
constexpr int kWidestNameColumn = 50;

std::string Joined(const std::vector<std::string>& items, const std::string& separator) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "" : separator) + item;
  return text;
}

// A one-letter name takes one dash, any longer one two: {"h", "help"} gives "-h, --help".
std::string Dashed(const std::vector<std::string>& names) {
  std::vector<std::string> dashed;
  for (const std::string& name : names) dashed.push_back((name.size() == 1 ? "-" : "--") + name);
  return Joined(dashed, ", ");
}

}  // namespace

void CommandLineParser::AddOption(std::vector<std::string> names, std::string description, std::string valueName) {
  options_.push_back({std::move(names), std::move(description), std::move(valueName), {}});
}

// Each pair becomes an option of its own with a single name. Only the first carries the
// description; the later ones are marked as sharing it, which OptionEntries uses to stack them
// under one entry.
void CommandLineParser::AddOptionGroup(const std::vector<std::pair<std::string, std::string>>& namesAndValueNames,
                                       std::string description) {
  for (std::size_t i = 0; i < namesAndValueNames.size(); ++i) {
    const auto& [name, valueName] = namesAndValueNames[i];
    options_.push_back({{name}, i == 0 ? description : "", valueName, {}, i > 0});
  }
}

void CommandLineParser::AddPositionalArgument(std::string name, std::string description) {
  positionals_.push_back({std::move(name), std::move(description)});
}

void CommandLineParser::SetChoices(const std::string& name, std::vector<std::string> choices) {
  if (Option* option = Find(name)) option->choices = std::move(choices);
}

std::vector<CommandLineParser::Declaration> CommandLineParser::Declarations() const {
  std::vector<Declaration> declarations;
  for (const Option& option : options_) declarations.push_back({option.names, option.valueName, option.choices});
  return declarations;
}

std::vector<std::string> CommandLineParser::PositionalNames() const {
  std::vector<std::string> names;
  for (const Positional& positional : positionals_) names.push_back(positional.name);
  return names;
}

// Searches every name of every option in declaration order, so when two options share a name the
// one declared first wins.
CommandLineParser::Option* CommandLineParser::Find(const std::string& name) {
  for (Option& option : options_) {
    if (std::find(option.names.begin(), option.names.end(), name) != option.names.end()) return &option;
  }
  return nullptr;
}

const CommandLineParser::Option* CommandLineParser::Find(const std::string& name) const {
  return const_cast<CommandLineParser*>(this)->Find(name);
}

// A flag given with "=" is an UnexpectedValue. An option with a value takes what follows the first
// '=' ("--out=a=b" gives "a=b"), or else consumes the next argument whatever it looks like, so
// "--out --json" gives "--json". With no argument left, next stays at end and the read is a
// MissingValue. Each error overwrites error_.
bool CommandLineParser::ReadValue(Option& option, Argument& read, std::vector<std::string>::const_iterator& next,
                                  std::vector<std::string>::const_iterator end) {
  const std::string& argument = read.text;
  const std::size_t assign = argument.find('=');
  if (option.valueName.empty()) {
    if (assign == std::string::npos) return true;
    read.kind = Argument::Kind::UnexpectedValue;
    error_ = "Unexpected value after '" + argument.substr(0, assign) + "'.";
    return false;
  }
  if (assign != std::string::npos) {
    read.value = argument.substr(assign + 1);
  } else if (++next == end) {
    read.kind = Argument::Kind::MissingValue;
    error_ = "Missing value after '" + argument + "'.";
    return false;
  } else {
    read.value = *next;
  }
  option.values.push_back(read.value);
  return true;
}

bool CommandLineParser::Parse(const std::vector<std::string>& arguments) {
  bool ok = true;
  bool onlyPositional = false;
  for (auto next = arguments.begin() + (arguments.empty() ? 0 : 1); next != arguments.end(); ++next) {
    const std::string& argument = *next;
    // A lone "-" is positional, as is "-name" under SingleDash::Positional and everything after
    // the first "--", including a later "--".
    const bool dashes =
        argument.size() >= 2 && argument[0] == '-' && (argument[1] == '-' || singleDash_ == SingleDash::Option);
    if (onlyPositional || !dashes) {
      positional_.push_back(argument);
      arguments_.push_back({Argument::Kind::Positional, "", argument, argument});
      continue;
    }
    // Only reached for an option-like argument, so the first "--" switches to positional reading
    // and is not itself recorded as an argument.
    if (argument == "--") {
      onlyPositional = true;
      continue;
    }
    // "--name" and "-name" alike, up to an "=".
    const std::string withoutDashes = argument.substr(argument[1] == '-' ? 2 : 1);
    const std::string name = withoutDashes.substr(0, withoutDashes.find('='));
    Argument read{Argument::Kind::Option, name, argument, ""};
    // An unknown name is recorded and parsing goes on, so ErrorText can list all of them at once.
    Option* option = Find(name);
    if (option == nullptr) {
      unknown_.push_back(name);
      read.kind = Argument::Kind::UnknownOption;
      arguments_.push_back(read);
      ok = false;
      continue;
    }
    found_.push_back(name);
    const bool readWell = ReadValue(*option, read, next, arguments.end());
    arguments_.push_back(read);
    if (!readWell) {
      ok = false;
      // Only a missing value leaves next at end; the loop's step would then pass the end, so
      // parsing stops here.
      if (next == arguments.end()) break;
    }
  }
  return ok;
}

// A value error takes precedence over unknown names. One unknown name gets its own sentence;
// several are joined as "Unknown options: a, b.". An empty result means no error.
std::string CommandLineParser::ErrorText() const {
  if (!error_.empty()) return error_;
  if (unknown_.size() == 1) return "Unknown option '" + unknown_.front() + "'.";
  if (unknown_.size() > 1) return "Unknown options: " + Joined(unknown_, ", ") + ".";
  return "";
}

// found_ holds names as given, so any name of the option counts: with {"h", "help"}, "-h" makes
// IsSet("help") true.
bool CommandLineParser::IsSet(const std::string& name) const {
  const Option* option = Find(name);
  if (option == nullptr) return false;
  return std::any_of(found_.begin(), found_.end(), [&](const std::string& found) {
    return std::find(option->names.begin(), option->names.end(), found) != option->names.end();
  });
}

// One value per occurrence in command-line order, whichever of the option's names was used; an
// unknown name gives none.
std::vector<std::string> CommandLineParser::Values(const std::string& name) const {
  const Option* option = Find(name);
  return option != nullptr ? option->values : std::vector<std::string>();
}

// Each option is one entry whose names and "<VALUE>" are cut to the column, so a group's later
// members, with empty descriptions, stand on lines of their own. If the widest names are "-h,
// --help", 10 characters, the column is 11; names of 60 characters would cap it at 50 and be cut
// into two rows.
std::string CommandLineParser::HelpText(const std::string& programPath) const {
  std::string usage = programPath;
  if (!options_.empty()) usage += " [options]";
  for (const Positional& positional : positionals_) usage += ' ' + positional.name;
  std::string text = "Usage: " + usage + '\n';
  if (!description_.empty()) {
    for (const std::string& line : Wrapped(description_, kLineWidth)) text += line + '\n';
  }
  text += '\n';
  if (!options_.empty()) text += "Options:\n";
  std::vector<HelpEntry> entries;
  std::size_t widest = 0;
  for (const Option& option : options_) {
    const std::string names = Dashed(option.names) + (option.valueName.empty() ? "" : " <" + option.valueName + ">");
    entries.push_back({{names}, option.description});
    widest = std::max(widest, names.size());
  }
  const int nameWidth = std::min(kWidestNameColumn, static_cast<int>(widest) + 1);
  for (HelpEntry& entry : entries) entry.names = CutToWidth(entry.names.front(), nameWidth);
  text += HelpList(entries, nameWidth, kLineWidth);
  if (!positionals_.empty()) {
    if (!options_.empty()) text += '\n';
    text += "Arguments:\n";
    std::vector<HelpEntry> arguments;
    for (const Positional& positional : positionals_) {
      arguments.push_back({CutToWidth(positional.name, nameWidth), positional.description});
    }
    text += HelpList(arguments, nameWidth, kLineWidth);
  }
  return text;
}

// Value names here have no angle brackets. An option sharing the description above adds its line
// to the previous entry's names, unless it is the first option, which then opens its own entry.
std::vector<HelpEntry> CommandLineParser::OptionEntries() const {
  std::vector<HelpEntry> entries;
  for (const Option& option : options_) {
    const std::string names = Dashed(option.names) + (option.valueName.empty() ? "" : ' ' + option.valueName);
    if (option.sharesTheDescriptionAbove && !entries.empty()) {
      entries.back().names.push_back(names);
    } else {
      entries.push_back({{names}, option.description});
    }
  }
  return entries;
}

}  // namespace batch
