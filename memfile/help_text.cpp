#include "memfile/help_text.h"

#include "frontend/batch/command_line_parser.h"
#include "frontend/batch/help_layout.h"
#include "memfile/command_line.h"
#include "memformats/format_texts.h"

namespace memfile {

namespace {

constexpr int kLineWidth = 96;
constexpr int kCommandColumn = 8;
constexpr int kOptionColumn = 20;
constexpr int kStatusColumn = 2;

std::string UsageLines() {
  std::vector<std::string> lines;
  for (const CommandDefinition& command : CommandDefinitions()) {
    std::string line = "memfile " + command.name;
    for (const std::string& option : command.ownOptions) line += " [--" + option + "]";
    lines.push_back(line + " [OPTION ...] " + command.arguments);
  }
  std::string standAlone;
  for (const std::string& option : StandAloneOptions()) standAlone += (standAlone.empty() ? "--" : " | --") + option;
  lines.push_back("memfile " + standAlone);
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "Usage: " : "       ") + line + '\n';
  return text;
}

std::string Paragraph(const std::string& text) {
  std::string paragraph;
  for (const std::string& line : batch::Wrapped(text, kLineWidth)) paragraph += line + '\n';
  return paragraph;
}

std::string Commands() {
  std::vector<batch::HelpEntry> entries;
  for (const CommandDefinition& command : CommandDefinitions())
    entries.push_back({{command.name}, command.description});
  return batch::HelpList(entries, kCommandColumn, kLineWidth);
}

std::string Options() {
  batch::CommandLineParser parser;
  DefineOptions(parser);
  return batch::HelpList(parser.OptionEntries(), kOptionColumn, kLineWidth);
}

std::string ExitStatuses() {
  return batch::HelpList({{{"0"}, "every file loaded (values too wide for the data width are reported but load)"},
                          {{"1"}, "a file was not loaded"},
                          {{"2"}, "the command line is wrong"},
                          {{"3"}, "convert: OUT could not be written"},
                          {{"5"}, "standard output could not be written"},
                          {{"6"}, "an unexpected error"}},
                         kStatusColumn, kLineWidth);
}

}  // namespace

std::string HelpText() {
  return UsageLines() + '\n' +
         Paragraph("Reads memory files as the memory dialog's Load Init Values... does: " +
                   memformats::ReadingByExtension("any other file") + ". Nothing but OUT is ever written.") +
         "\nCommands:\n" + Commands() + "\nOptions:\n" + Options() + "\nExit status:\n" + ExitStatuses() +
         "\nExamples:\n"
         "  mkdir -p roms\n"
         "  printf 'RADIX = 16;\\nDEFAULT = 0;\\nDATA = ff, 1, 2;\\n' > roms/rom.coe\n"
         "  memfile convert roms/rom.coe roms/rom.mif\n"
         "  memfile check roms/*.coe roms/*.mif\n"
         "  memfile show roms/rom.mif\n"
         "  printf '0 7FF 3 @3F 800\\n' > table.mem\n"
         "  memfile check --json --address-width 6 --depth 64 table.mem\n";
}

}  // namespace memfile
