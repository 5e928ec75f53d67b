// The options of the programs' command line, read and described as they have
// always been: "--name value", "--name=value", "-name" for "--name", "--"
// before positional arguments, and the help text's layout and error texts.
#pragma once

#include <string>
#include <vector>

namespace batch {

class CommandLineParser {
 public:
  void SetDescription(std::string description) { description_ = std::move(description); }
  // names: one-letter names are written with one dash; an empty valueName makes a flag.
  void AddOption(std::vector<std::string> names, std::string description, std::string valueName = "");
  void AddPositionalArgument(std::string name, std::string description);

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

  std::string HelpText(const std::string& programPath) const;

 private:
  struct Option {
    std::vector<std::string> names;
    std::string description;
    std::string valueName;
    std::vector<std::string> values;
  };
  struct Positional {
    std::string name;
    std::string description;
  };

  Option* Find(const std::string& name);
  const Option* Find(const std::string& name) const;
  // Reads the value of a found option from "NAME=VALUE" or from the next argument.
  bool ReadValue(Option& option, const std::string& argument, std::vector<std::string>::const_iterator& next,
                 std::vector<std::string>::const_iterator end);

  std::string description_;
  std::vector<Option> options_;
  std::vector<Positional> positionals_;
  std::vector<std::string> found_;
  std::vector<std::string> unknown_;
  std::vector<std::string> positional_;
  std::string error_;
};

}  // namespace batch
