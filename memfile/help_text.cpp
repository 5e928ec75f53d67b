/*
 * Builds the text `memfile --help` prints from the command definitions, the option parser and the
 * format table, so the help follows those tables when they change. Option spellings come from a
 * parser that DefineOptions fills, so usage lines show the same "--name VALUE" forms the parser
 * lists. HelpText joins the pieces in a fixed order: usage, two wrapped paragraphs, then the
 * command, option and exit-status lists laid out by batch::HelpList, and finally literal examples.
 */
#include "memfile/help_text.h"

#include "frontend/batch/command_line_parser.h"
#include "frontend/batch/help_layout.h"
#include "memfile/command_line.h"
#include "memformats/file_format.h"
#include "memformats/format_texts.h"

namespace memfile {

namespace {

// Every wrapped paragraph and every list is held to this many columns.
constexpr int kLineWidth = 96;
// The three constants below are the column arguments passed to batch::HelpList for the commands,
// the options and the exit statuses.
constexpr int kCommandColumn = 8;
constexpr int kOptionColumn = 20;
constexpr int kStatusColumn = 2;

// "--name" or "--name VALUE", as the options list names it.
std::string Named(const std::string& option) {
  // A fresh parser is built and filled on each call, so UsageLines builds one for every own option
  // of every command.
  batch::CommandLineParser parser;
  DefineOptions(parser);
  for (const batch::HelpEntry& entry : parser.OptionEntries()) {
    for (const std::string& name : entry.names) {
      // The space after the option keeps a shorter option name from matching a longer one that
      // merely starts with it.
      if (name == "--" + option || name.starts_with("--" + option + " ")) return name;
    }
  }
  // With no parser entry for the option, the bare "--" form is used.
  return "--" + option;
}

std::string UsageLines() {
  std::vector<std::string> lines;
  for (const CommandDefinition& command : CommandDefinitions()) {
    std::string line = "memfile " + command.name;
    // Only a command's own options are spelled out; all the others fall under "[OPTION ...]".
    for (const std::string& option : command.ownOptions) line += " [" + Named(option) + "]";
    lines.push_back(line + " [OPTION ...] " + command.arguments);
  }
  std::string standAlone;
  // Stand-alone options are joined as alternatives: for options a and b the line reads "memfile
  // --a | --b".
  for (const std::string& option : StandAloneOptions()) standAlone += (standAlone.empty() ? "--" : " | --") + option;
  lines.push_back("memfile " + standAlone);
  std::string text;
  // "Usage: " and the seven spaces of the later lines are the same length, so every command name
  // lines up.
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
  // Status 1 has two rows, one for a file not loaded and one for diff finding a difference.
  return batch::HelpList({{{"0"}, "every file loaded (values too wide for the data width are reported but load)"},
                          {{"1"}, "a file was not loaded"},
                          {{"1"}, "diff: A and B differ"},
                          {{"2"}, "the command line is wrong"},
                          {{"3"}, "convert: OUT could not be written"},
                          {{"5"}, "standard output could not be written"},
                          {{"6"}, "an unexpected error"}},
                         kStatusColumn, kLineWidth);
}

// "a .hex or .ihex file as an Intel HEX file, ...": the firmware images of the table.
std::string FirmwareByExtension() {
  std::vector<std::string> readings;
  for (const memformats::FileFormat& format : memformats::AllFormats()) {
    // Only formats with a writeImage function count as firmware images here; the others are named
    // by ReadingByExtension in the first paragraph.
    if (!memformats::IsFirmwareImage(format)) continue;
    std::vector<std::string> extensions(format.extensions.begin(), format.extensions.end());
    readings.push_back("a " + batch::ListedWith(extensions, "or") + " file as " + std::string(format.kind));
  }
  return batch::ListedWith(readings, "and");
}

}  // namespace

std::string HelpText() {
  // The examples are literal text, not built from the tables, so a renamed option or format must
  // be changed here as well.
  return UsageLines() + '\n' +
         Paragraph("Reads memory files as the memory dialog's Load Init Values... does: " +
                   memformats::ReadingByExtension("any other file") + ". Nothing but OUT is ever written.") +
         '\n' +
         Paragraph("memfile alone, not the dialog, also reads and writes firmware images: " + FirmwareByExtension() +
                   ". - as a FILE or IN is standard input.") +
         "\nCommands:\n" + Commands() + "\nOptions:\n" + Options() + "\nExit status:\n" + ExitStatuses() +
         "\nExamples:\n"
         "  mkdir -p roms\n"
         "  printf 'RADIX = 16;\\nDEFAULT = 0;\\nDATA = ff, 1, 2;\\n' > roms/rom.coe\n"
         "  memfile convert roms/rom.coe roms/rom.mif\n"
         "  memfile check roms/*.coe roms/*.mif\n"
         "  memfile show roms/rom.mif\n"
         "  printf '0 7FF 3 @3F 800\\n' > table.mem\n"
         "  memfile check --json --address-width 6 --depth 64 table.mem\n"
         "  memfile convert --endian little --offset 0x100 roms/rom.coe roms/rom.hex\n"
         "  memfile diff --endian little --offset 0x100 roms/rom.coe roms/rom.hex\n"
         "  memfile convert --from mif - --to coe - < roms/rom.mif > rom.coe\n";
}

}  // namespace memfile
