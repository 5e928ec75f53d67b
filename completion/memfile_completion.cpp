/*
 * Builds memfile's completion from its own option parser. Stand-alone options go on the program's
 * line without values. Each command gets the declared options it takes and memory files as its
 * arguments. An option's values come from its declared choices, or else from the batch action with
 * the same name in the memory dialog that memfile reads through.
 */
#include "completion/memfile_completion.h"

#include <algorithm>
#include <map>

#include "completion/dialog_completion.h"
#include "memfile/command_line.h"
#include "memformats/format_texts.h"
#include "programs/dialog_program.h"
#include "programs/registry.h"

namespace completion {

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

ProgramCompletion MemfileCompletion() {
  // memfile reads through the memory dialog of --program, brelt unless told.
  const toolkit::DialogProgram* dialog =
      programs::FindProgram(programs::Registry(), memfile::DialogFields().variant->AppTitle);
  // If the registry has no program with that title, options offer only their declared choices.
  const std::map<std::string, Values> fieldValues =
      dialog != nullptr ? BatchActionValues(dialog->makeDialog) : std::map<std::string, Values>();

  batch::CommandLineParser parser;
  memfile::DefineOptions(parser);
  const Values memoryFiles{.kind = Values::Kind::MemoryFiles};
  // memfile reads firmware images too.
  ProgramCompletion completion{.name = "memfile",
                               .memoryFileExtensions = memformats::ExtensionsWithoutDots(memformats::AllFormats())};
  for (const auto& declaration : parser.Declarations()) {
    // A declaration is judged by the last of its names.
    if (!Contains(memfile::StandAloneOptions(), declaration.names.back())) continue;
    Option option;
    for (const std::string& name : declaration.names) option.spellings.push_back(Spelling(name));
    completion.options.push_back(std::move(option));
  }
  for (const memfile::CommandDefinition& definition : memfile::CommandDefinitions()) {
    Command command{.name = definition.name, .arguments = memoryFiles};
    for (const auto& declaration : parser.Declarations()) {
      const std::string& name = declaration.names.back();
      if (Contains(memfile::StandAloneOptions(), name) || !memfile::TakesOption(definition, name)) continue;
      // A command option is spelled only by its last name, whereas a stand-alone option gets every
      // name.
      Option option{.spellings = {Spelling(name)}, .takesValue = !declaration.valueName.empty()};
      // Declared choices take precedence over the dialog's values.
      if (!declaration.choices.empty()) {
        option.values = {.kind = Values::Kind::Words, .words = declaration.choices};
      } else if (const auto found = fieldValues.find(name); found != fieldValues.end()) {
        option.values = found->second;
      }
      command.options.push_back(std::move(option));
    }
    completion.commands.push_back(std::move(command));
  }
  return completion;
}

}  // namespace completion
