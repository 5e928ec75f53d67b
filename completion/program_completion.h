// What a shell may offer on a program's command line, word by word: its
// options and the values they take, its commands, and its arguments. Made
// from the options the programs declare; bash_completion.h writes it out.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace completion {

// What may stand as an option's value or as an argument.
struct Values {
  enum class Kind {
    Anything,     // nothing to offer: a name, a number
    Words,        // one of the words
    MemoryFiles,  // a memory file (or a folder on the way to one)
    Folders       // a folder
  };
  Kind kind = Kind::Anything;
  std::vector<std::string> words;
  // Words that follow the value an earlier option was given: after
  // "--dependsOn VALUE" the words listed for VALUE; words when it was not given.
  std::string dependsOn;
  std::vector<std::pair<std::string, std::vector<std::string>>> wordsAfter;
};

struct Option {
  std::vector<std::string> spellings;  // as typed: "-h", "--help"
  bool takesValue = false;
  Values values;
};

// A command that stands first (memfile check), with the options it reads.
struct Command {
  std::string name;
  std::vector<Option> options;
  Values arguments;
};

struct ProgramCompletion {
  std::string name;
  // The options, or with commands the options that stand in place of one.
  std::vector<Option> options;
  Values arguments;
  std::vector<Command> commands;
  // The extensions of memory files, lower case without the dot.
  std::vector<std::string> memoryFileExtensions;
};

}  // namespace completion
