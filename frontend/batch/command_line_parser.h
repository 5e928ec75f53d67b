// The options of the programs' command lines, read and described as they have
// always been: "--name value", "--name=value", "-name" for "--name" (where
// single dashes make options), "--" before positional arguments, and the help
// text's layout and error texts.
#pragma once

#include <string>
#include <vector>

#include "frontend/batch/help_layout.h"

namespace batch {

class CommandLineParser {
 public:
  // How an argument that starts with one dash is read.
  enum class SingleDash {
    Option,     // "-name" is the option --name
    Positional  // "-name" is a positional argument; only "--name" is an option
  };

  // One argument as it was read, in command-line order; an option's value is
  // part of its argument.
  struct Argument {
    enum class Kind { Option, Positional, UnknownOption, MissingValue, UnexpectedValue };
    Kind kind;
    std::string name;   // an option's name as given, without dashes and value
    std::string text;   // the argument as given
    std::string value;  // an option's value, or the positional argument
  };

  explicit CommandLineParser(SingleDash singleDash = SingleDash::Option) : singleDash_(singleDash) {}

  void SetDescription(std::string description) { description_ = std::move(description); }
  // names: one-letter names are written with one dash; an empty valueName makes a flag.
  void AddOption(std::vector<std::string> names, std::string description, std::string valueName = "");
  // Options with values that share one description, listed one under another in the help.
  void AddOptionGroup(const std::vector<std::pair<std::string, std::string>>& namesAndValueNames,
                      std::string description);
  void AddPositionalArgument(std::string name, std::string description);
  // The values an option takes when they are a fixed list, for a shell to offer.
  void SetChoices(const std::string& name, std::vector<std::string> choices);

  // An option as it was declared: its names without dashes, the value it
  // takes ("" for a flag) and the values it is limited to, if any.
  struct Declaration {
    std::vector<std::string> names;
    std::string valueName;
    std::vector<std::string> choices;
  };
  std::vector<Declaration> Declarations() const;
  // The positional arguments' names, in the order declared.
  std::vector<std::string> PositionalNames() const;

  // arguments[0] is the program's path and is skipped. Parses to the end even
  // after an error; returns false when there was one.
  bool Parse(const std::vector<std::string>& arguments);
  std::string ErrorText() const;

  bool IsSet(const std::string& name) const;
  // Every option found, by the name it was given under, in command-line order.
  const std::vector<std::string>& OptionNames() const { return found_; }
  // The values of an option, one per occurrence.
  std::vector<std::string> Values(const std::string& name) const;
  const std::vector<std::string>& PositionalArguments() const { return positional_; }
  const std::vector<Argument>& Arguments() const { return arguments_; }

  // "Usage: PATH [options] ARGUMENTS", the description wrapped to the width of
  // the columns, and the options and arguments in columns ("-h, --help",
  // "--name <VALUE>").
  std::string HelpText(const std::string& programPath) const;
  // The options alone, each as "--name VALUE", those of a group one under another.
  std::vector<HelpEntry> OptionEntries() const;

 private:
  struct Option {
    std::vector<std::string> names;
    std::string description;
    std::string valueName;
    std::vector<std::string> values;
    bool sharesTheDescriptionAbove = false;
    std::vector<std::string> choices;
  };
  struct Positional {
    std::string name;
    std::string description;
  };

  Option* Find(const std::string& name);
  const Option* Find(const std::string& name) const;
  // Reads the value of a found option from "NAME=VALUE" or from the next argument.
  bool ReadValue(Option& option, Argument& read, std::vector<std::string>::const_iterator& next,
                 std::vector<std::string>::const_iterator end);

  SingleDash singleDash_;
  std::string description_;
  std::vector<Option> options_;
  std::vector<Positional> positionals_;
  std::vector<Argument> arguments_;
  std::vector<std::string> found_;
  std::vector<std::string> unknown_;
  std::vector<std::string> positional_;
  std::string error_;
};

}  // namespace batch
