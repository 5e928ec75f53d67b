#include "frontend/batch/command_line_parser.h"

#include <algorithm>

namespace batch {

namespace {

constexpr int kLineWidth = 79;
constexpr int kWidestNameColumn = 50;
const std::string kIndent = "  ";

bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string LeftJustified(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// One entry of the help: the names in a column of nameWidth, the description
// wrapped at blanks to the rest of the line. Each new line skips the blank it
// breaks at and the character after it is not looked at for a break: that is
// the layout the help has always had.
std::string HelpEntry(const std::string& names, int nameWidth, const std::string& description) {
  std::size_t nameIndex = 0;
  const auto nextNameSection = [&] {
    std::string section = names.substr(std::min(nameIndex, names.size()), static_cast<std::size_t>(nameWidth));
    nameIndex += section.size();
    return section;
  };
  std::string text;
  const long max = kLineWidth - (static_cast<long>(kIndent.size()) + nameWidth + 1);
  const long length = static_cast<long>(description.size());
  long lineStart = 0;
  long lastBreakable = -1;
  long x = 0;
  for (long i = 0; i < length; ++i) {
    ++x;
    const char c = description[static_cast<std::size_t>(i)];
    if (IsBlank(c)) lastBreakable = i;
    long breakAt = -1;
    long nextLineStart = -1;
    if (x > max && lastBreakable != -1) {
      breakAt = lastBreakable;
      nextLineStart = lastBreakable + 1;
    } else if ((x > max - 1 && lastBreakable == -1) || i == length - 1) {
      breakAt = i + 1;
      nextLineStart = breakAt;
    } else if (c == '\n') {
      breakAt = i;
      nextLineStart = i + 1;
    }
    if (breakAt != -1) {
      text += kIndent + LeftJustified(nextNameSection(), static_cast<std::size_t>(nameWidth)) + ' ';
      text += description.substr(static_cast<std::size_t>(lineStart), static_cast<std::size_t>(breakAt - lineStart));
      text += '\n';
      x = 0;
      lastBreakable = -1;
      lineStart = nextLineStart;
      if (lineStart < length && IsBlank(description[static_cast<std::size_t>(lineStart)])) ++lineStart;
      i = lineStart;
    }
  }
  while (nameIndex < names.size()) text += kIndent + nextNameSection() + '\n';
  return text;
}

std::string Joined(const std::vector<std::string>& items, const std::string& separator) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "" : separator) + item;
  return text;
}

}  // namespace

void CommandLineParser::AddOption(std::vector<std::string> names, std::string description, std::string valueName) {
  options_.push_back({std::move(names), std::move(description), std::move(valueName), {}});
}

void CommandLineParser::AddPositionalArgument(std::string name, std::string description) {
  positionals_.push_back({std::move(name), std::move(description)});
}

CommandLineParser::Option* CommandLineParser::Find(const std::string& name) {
  for (Option& option : options_) {
    if (std::find(option.names.begin(), option.names.end(), name) != option.names.end()) return &option;
  }
  return nullptr;
}

const CommandLineParser::Option* CommandLineParser::Find(const std::string& name) const {
  return const_cast<CommandLineParser*>(this)->Find(name);
}

bool CommandLineParser::ReadValue(Option& option, const std::string& argument,
                                  std::vector<std::string>::const_iterator& next,
                                  std::vector<std::string>::const_iterator end) {
  const std::size_t assign = argument.find('=');
  if (option.valueName.empty()) {
    if (assign == std::string::npos) return true;
    error_ = "Unexpected value after '" + argument.substr(0, assign) + "'.";
    return false;
  }
  if (assign != std::string::npos) {
    option.values.push_back(argument.substr(assign + 1));
    return true;
  }
  if (++next == end) {
    error_ = "Missing value after '" + argument + "'.";
    return false;
  }
  option.values.push_back(*next);
  return true;
}

bool CommandLineParser::Parse(const std::vector<std::string>& arguments) {
  bool ok = true;
  bool onlyPositional = false;
  for (auto next = arguments.begin() + (arguments.empty() ? 0 : 1); next != arguments.end(); ++next) {
    const std::string& argument = *next;
    if (onlyPositional || argument.size() < 2 || argument[0] != '-') {
      positional_.push_back(argument);
      continue;
    }
    if (argument == "--") {
      onlyPositional = true;
      continue;
    }
    // "--name" and "-name" alike, up to an "=".
    const std::string withoutDashes = argument.substr(argument[1] == '-' ? 2 : 1);
    const std::string name = withoutDashes.substr(0, withoutDashes.find('='));
    Option* option = Find(name);
    if (option == nullptr) {
      unknown_.push_back(name);
      ok = false;
      continue;
    }
    found_.push_back(name);
    if (!ReadValue(*option, argument, next, arguments.end())) {
      ok = false;
      if (next == arguments.end()) break;
    }
  }
  return ok;
}

std::string CommandLineParser::ErrorText() const {
  if (!error_.empty()) return error_;
  if (unknown_.size() == 1) return "Unknown option '" + unknown_.front() + "'.";
  if (unknown_.size() > 1) return "Unknown options: " + Joined(unknown_, ", ") + ".";
  return "";
}

bool CommandLineParser::IsSet(const std::string& name) const {
  const Option* option = Find(name);
  if (option == nullptr) return false;
  return std::any_of(found_.begin(), found_.end(), [&](const std::string& found) {
    return std::find(option->names.begin(), option->names.end(), found) != option->names.end();
  });
}

std::vector<std::string> CommandLineParser::Values(const std::string& name) const {
  const Option* option = Find(name);
  return option != nullptr ? option->values : std::vector<std::string>();
}

std::string CommandLineParser::HelpText(const std::string& programPath) const {
  std::string usage = programPath;
  if (!options_.empty()) usage += " [options]";
  for (const Positional& positional : positionals_) usage += ' ' + positional.name;
  std::string text = "Usage: " + usage + '\n';
  if (!description_.empty()) text += description_ + '\n';
  text += '\n';
  if (!options_.empty()) text += "Options:\n";
  std::vector<std::string> names;
  std::size_t widest = 0;
  for (const Option& option : options_) {
    std::vector<std::string> dashed;
    for (const std::string& name : option.names) dashed.push_back((name.size() == 1 ? "-" : "--") + name);
    names.push_back(Joined(dashed, ", ") + (option.valueName.empty() ? "" : " <" + option.valueName + ">"));
    widest = std::max(widest, names.back().size());
  }
  const int nameWidth = std::min(kWidestNameColumn, static_cast<int>(widest) + 1);
  for (std::size_t i = 0; i < options_.size(); ++i) text += HelpEntry(names[i], nameWidth, options_[i].description);
  if (!positionals_.empty()) {
    if (!options_.empty()) text += '\n';
    text += "Arguments:\n";
    for (const Positional& positional : positionals_) {
      text += HelpEntry(positional.name, nameWidth, positional.description);
    }
  }
  return text;
}

}  // namespace batch
