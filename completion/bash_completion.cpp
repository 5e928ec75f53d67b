/*
 * Writes a ProgramCompletion out as a bash completion script. ScriptWriter joins the parts in this
 * order: the shared shell helpers, one scope function per command (or one for the whole line), a
 * dispatcher for commands, and then the entry function with its `complete` binding. Offer turns
 * each Values into shell statements, and Quoted and Joined build the shell words. Every generated
 * function reads cur, option, prefix and words from the globals that _coredialogs_read_line sets,
 * so read_line must run before any of them.
 */
#include "completion/bash_completion.h"

#include <algorithm>

namespace completion {

namespace {

// What every script holds: reading the command line, and offering words,
// folders and memory files. Each script defines them, so that bash-completion
// may load any one of them alone; they are the same in every script.
constexpr const char* kShared = R"(# The words before the one completed, an "--option=value" that bash split at
# "=" joined again (_coredialogs_words); the word completed, without an
# "--option=" it starts with (_coredialogs_current); and the option whose value
# it is when that stands in the same word (_coredialogs_option), with what
# stands before the value (_coredialogs_prefix).
_coredialogs_read_line() {
  local i word last n
  _coredialogs_words=()
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    n=${#_coredialogs_words[@]}
    last=
    ((n > 0)) && last=${_coredialogs_words[n - 1]}
    if [[ $word == = && $last == -* && $last != *=* ]] || [[ $last == -*= ]]; then
      _coredialogs_words[n - 1]+=$word
    else
      _coredialogs_words+=("$word")
    fi
  done
  _coredialogs_current=${COMP_WORDS[COMP_CWORD]}
  _coredialogs_option=
  _coredialogs_prefix=
  n=${#_coredialogs_words[@]}
  last=
  ((n > 0)) && last=${_coredialogs_words[n - 1]}
  if [[ $_coredialogs_current == = && $last == -* && $last != *=* ]]; then
    _coredialogs_option=$last
    _coredialogs_current=
    _coredialogs_words=("${_coredialogs_words[@]:0:n-1}")
  elif [[ $last == -*= ]]; then
    _coredialogs_option=${last%=}
    _coredialogs_words=("${_coredialogs_words[@]:0:n-1}")
  elif [[ $_coredialogs_current == -*=* ]]; then
    _coredialogs_option=${_coredialogs_current%%=*}
    _coredialogs_prefix=$_coredialogs_option=
    _coredialogs_current=${_coredialogs_current#*=}
  fi
}

# Offers the words of $3 that start with $1, each after $2.
_coredialogs_offer_words() {
  local word
  for word in $3; do
    [[ $word == "$1"* ]] && COMPREPLY+=("$2$word")
  done
}

# Offers the folders whose names start with $1, each after $2.
_coredialogs_offer_folders() {
  local folder
  while IFS= read -r folder; do
    COMPREPLY+=("$2$folder")
  done < <(compgen -d -- "$1")
  compopt -o filenames 2>/dev/null
}

# Offers the memory files (names ending in a dot and one of the extensions of
# $3, in any letter case) and folders whose names start with $1, each after $2;
# every file when there is none, since any file is read as a coefficient file.
_coredialogs_offer_memory_files() {
  local file extension
  local -a files=() offered=()
  mapfile -t files < <(compgen -f -- "$1")
  for file in "${files[@]}"; do
    if [[ -d $file ]]; then
      offered+=("$file")
      continue
    fi
    for extension in $3; do
      [[ ${file,,} == *."$extension" ]] && offered+=("$file")
    done
  done
  ((${#offered[@]} > 0)) || offered=("${files[@]}")
  for file in "${offered[@]}"; do
    COMPREPLY+=("$2$file")
  done
  compopt -o filenames 2>/dev/null
}
)";

// A word for a shell script, in single quotes where it needs any.
std::string Quoted(const std::string& word) {
  // Only a non-empty word made of letters, digits, "-", "_", "." and "/" stays bare; an empty word
  // becomes '' so it still counts as an argument.
  const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '/';
  });
  if (plain) return word;
  std::string quoted = "'";
  // Each single quote closes the quote, adds an escaped quote and reopens it: it's becomes
  // 'it'\''s'.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  // One space between words and none before the first: {"a", "b"} gives "a b".
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

std::string Identifier(const std::string& name) {
  std::string identifier = name;
  // Every character that isalnum rejects becomes "_", so "mem-file" gives "mem_file", which the
  // script can use inside a function name.
  std::replace_if(
      identifier.begin(), identifier.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return identifier;
}

// Holds only a reference to the program, which must outlive the writer; each method returns a
// piece of shell text.
class ScriptWriter {
 public:
  explicit ScriptWriter(const ProgramCompletion& program) : program_(program) {}

  std::string Script() const;

 private:
  // The statements that offer the values, indented by indent.
  std::string Offer(const Values& values, const std::string& indent) const;
  std::string OfferWords(const std::vector<std::string>& words, const std::string& indent) const;
  // The function that completes what follows the program, or a command, given
  // its options and arguments.
  std::string ScopeFunction(const std::string& function, const std::vector<Option>& options,
                            const Values& arguments) const;
  // The function that completes a command or what follows it (prefix_COMMAND).
  std::string CommandsFunction(const std::string& function, const std::string& prefix) const;

  const ProgramCompletion& program_;
};

std::string ScriptWriter::OfferWords(const std::vector<std::string>& words, const std::string& indent) const {
  std::vector<std::string> quoted;
  for (const std::string& word : words) quoted.push_back(Quoted(word));
  // The whole list is passed as one argument; the helper splits it again at blanks in its unquoted
  // loop.
  return indent + "_coredialogs_offer_words \"$cur\" \"$prefix\" " + Quoted(Joined(quoted)) + "\n";
}

std::string ScriptWriter::Offer(const Values& values, const std::string& indent) const {
  switch (values.kind) {
    // ":" is the shell's empty command; it keeps a branch such as the final else from being empty,
    // which bash rejects.
    case Values::Kind::Anything:
      return indent + ":\n";
    case Values::Kind::MemoryFiles:
      return indent + "_coredialogs_offer_memory_files \"$cur\" \"$prefix\" " +
             Quoted(Joined(program_.memoryFileExtensions)) + "\n";
    case Values::Kind::Folders:
      return indent + "_coredialogs_offer_folders \"$cur\" \"$prefix\"\n";
    case Values::Kind::Words:
      break;
  }
  // With no dependency the words are offered as they stand.
  if (values.dependsOn.empty()) return OfferWords(values.words, indent);
  const std::string option = Quoted("--" + values.dependsOn);
  // The generated loop looks through the earlier words for the option this list depends on, either
  // as "--opt=value" or as "--opt value". A later occurrence overwrites an earlier one, and
  // ${words[i + 1]-} gives an empty value when the option is the last word.
  std::string text = indent + "local given= i\n" + indent + "for ((i = 0; i < ${#words[@]}; i++)); do\n" + indent +
                     "  case ${words[i]} in\n" + indent + "    " + Quoted("--" + values.dependsOn + "=") +
                     "*) given=${words[i]#*=} ;;\n" + indent + "    " + option + ") given=${words[i + 1]-} ;;\n" +
                     indent + "  esac\n" + indent + "done\n" + indent + "case $given in\n";
  // If the option was not given, given is empty and the '' branch offers the default words. Each
  // recorded value gets its own branch, and a given value with no branch offers nothing.
  text += indent + "  '')\n" + OfferWords(values.words, indent + "    ") + indent + "    ;;\n";
  for (const auto& [given, words] : values.wordsAfter) {
    text += indent + "  " + Quoted(given) + ")\n" + OfferWords(words, indent + "    ") + indent + "    ;;\n";
  }
  return text + indent + "esac\n";
}

std::string ScriptWriter::ScopeFunction(const std::string& function, const std::vector<Option>& options,
                                        const Values& arguments) const {
  // spellings gathers every spelling to offer after a dash; valueSpellings gathers only the
  // spellings of options that take a value, quoted for use as case patterns.
  std::vector<std::string> spellings;
  std::vector<std::string> valueSpellings;
  for (const Option& option : options) {
    for (const std::string& spelling : option.spellings) {
      spellings.push_back(spelling);
      if (option.takesValue) valueSpellings.push_back(Quoted(spelling));
    }
  }
  std::string text = function + "() {\n";
  // dashes records a "--" among the earlier words; after it, no word is treated as an option.
  text += "  local cur=$_coredialogs_current option=$_coredialogs_option prefix=$_coredialogs_prefix word dashes=\n";
  text += "  local -a words=(\"${_coredialogs_words[@]}\")\n";
  text += "  for word in \"${words[@]}\"; do\n    [[ $word == -- ]] && dashes=1\n  done\n";
  // When an option and its value are separate words, read_line leaves option empty. Here, if the
  // last earlier word is a value-taking spelling, the word being completed is taken as its value.
  if (!valueSpellings.empty()) {
    std::string alternatives;
    for (const std::string& spelling : valueSpellings) alternatives += (alternatives.empty() ? "" : " | ") + spelling;
    text += "  if [[ -z $option && -z $dashes && ${#words[@]} -gt 0 ]]; then\n";
    text += "    case ${words[${#words[@]} - 1]} in\n      " + alternatives +
            ") option=${words[${#words[@]} - 1]} ;;\n    esac\n  fi\n";
  }
  text += "  if [[ -n $option ]]; then\n    case $option in\n";
  for (const Option& option : options) {
    // Options that take no value, or take Anything, get no branch, so nothing is offered for their
    // value.
    if (!option.takesValue || option.values.kind == Values::Kind::Anything) continue;
    std::string alternatives;
    for (const std::string& spelling : option.spellings) {
      alternatives += (alternatives.empty() ? "" : " | ") + Quoted(spelling);
    }
    text += "      " + alternatives + ")\n" + Offer(option.values, "        ") + "        ;;\n";
  }
  text += "    esac\n";
  // This branch runs only when no value is pending: a word starting with "-" before any "--" is
  // completed from the spellings.
  text += "  elif [[ -z $dashes && $cur == -* ]]; then\n" + OfferWords(spellings, "    ");
  // Any other word is an argument.
  text += "  else\n" + Offer(arguments, "    ") + "  fi\n}\n";
  return text;
}

// With no earlier words, the word being completed is either a command or one of the program's own
// options. Otherwise the first earlier word selects prefix_NAME, which is the name Script gives
// that command's scope function. An unknown first word matches no branch, so nothing is offered.
std::string ScriptWriter::CommandsFunction(const std::string& function, const std::string& prefix) const {
  std::vector<std::string> names;
  for (const Command& command : program_.commands) names.push_back(command.name);
  std::vector<std::string> spellings;
  for (const Option& option : program_.options) {
    spellings.insert(spellings.end(), option.spellings.begin(), option.spellings.end());
  }
  std::string text = function + "() {\n";
  text += "  local cur=$_coredialogs_current prefix=\n";
  text += "  if ((${#_coredialogs_words[@]} == 0)); then\n";
  text += "    if [[ $cur == -* ]]; then\n" + OfferWords(spellings, "      ") + "    else\n" +
          OfferWords(names, "      ") + "    fi\n    return\n  fi\n";
  text += "  case ${_coredialogs_words[0]} in\n";
  for (const Command& command : program_.commands) {
    text += "    " + Quoted(command.name) + ") " + prefix + "_" + Identifier(command.name) + " ;;\n";
  }
  text += "  esac\n}\n";
  return text;
}

std::string ScriptWriter::Script() const {
  // For example, "memfile" gives _coredialogs_memfile, and the other functions take their names
  // from this one.
  const std::string function = "_coredialogs_" + Identifier(program_.name);
  std::string text = "# bash completion for " + program_.name + "; written by the build from the options " +
                     program_.name + " declares.\n\n" + kShared + "\n";
  // Without commands a single scope function serves the whole line; with commands, each one gets a
  // scope function and the dispatcher becomes function_line.
  if (program_.commands.empty()) {
    text += ScopeFunction(function + "_line", program_.options, program_.arguments);
  } else {
    for (const Command& command : program_.commands) {
      text += ScopeFunction(function + "_" + Identifier(command.name), command.options, command.arguments) + "\n";
    }
    text += CommandsFunction(function + "_line", function);
  }
  // The entry function clears COMPREPLY and fills the globals before the _line function reads
  // them.
  text += "\n" + function + "() {\n  COMPREPLY=()\n  _coredialogs_read_line\n  " + function + "_line\n}\n";
  text += "complete -F " + function + " " + program_.name + "\n";
  return text;
}

}  // namespace

// The writer lives only for this call and borrows program for that time.
std::string BashCompletionScript(const ProgramCompletion& program) {
  return ScriptWriter(program).Script();
}

}  // namespace completion
