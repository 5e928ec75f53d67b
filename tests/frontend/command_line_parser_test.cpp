// The command-line parser that the dialog programs and memfile share: every
// argument as read, in order, under either convention for single dashes, and
// the layout of the help's lists.
#include "frontend/batch/command_line_parser.h"

#include <gtest/gtest.h>

#include "frontend/batch/help_layout.h"

namespace {

using batch::CommandLineParser;
using Kind = CommandLineParser::Argument::Kind;

struct Read {
  Kind kind;
  std::string name;
  std::string value;
  bool operator==(const Read&) const = default;
};

// json takes no value, and depth takes a value named N, so depth consumes the next argument even
// when that argument starts with dashes.
std::vector<Read> ReadArguments(CommandLineParser::SingleDash singleDash, const std::vector<std::string>& arguments) {
  CommandLineParser parser(singleDash);
  parser.AddOption({"json"}, "");
  parser.AddOption({"depth"}, "", "N");
  parser.Parse(arguments);
  std::vector<Read> read;
  // Only kind, name and value are compared, in the order the parser read them.
  for (const auto& argument : parser.Arguments()) read.push_back({argument.kind, argument.name, argument.value});
  return read;
}

TEST(CommandLineParser, ReadsEveryArgumentInOrder) {
  using SingleDash = CommandLineParser::SingleDash;
  struct Case {
    SingleDash singleDash;
    std::vector<std::string> arguments;  // after the program's path
    std::vector<Read> read;
  };
  // In the first case, "-json" counts as an option under SingleDash::Option, and "--depth=" gives
  // depth an empty value. In the second, "-" is positional and "--" is not listed but makes every
  // later argument positional. In the third, under SingleDash::Positional, "-json" is positional,
  // "--=2" is an unknown option with an empty name, and a final "--depth" lacks its value.
  const Case cases[] = {
      {SingleDash::Option,
       {"a", "--depth", "--json", "-json", "--depth=", "b"},
       {{Kind::Positional, "", "a"},
        {Kind::Option, "depth", "--json"},
        {Kind::Option, "json", ""},
        {Kind::Option, "depth", ""},
        {Kind::Positional, "", "b"}}},
      {SingleDash::Option,
       {"--bogus=1", "--json=1", "-", "--", "--json", "--depth"},
       {{Kind::UnknownOption, "bogus", ""},
        {Kind::UnexpectedValue, "json", ""},
        {Kind::Positional, "", "-"},
        {Kind::Positional, "", "--json"},
        {Kind::Positional, "", "--depth"}}},
      {SingleDash::Positional,
       {"-json", "-x", "--json", "--=2", "--depth"},
       {{Kind::Positional, "", "-json"},
        {Kind::Positional, "", "-x"},
        {Kind::Option, "json", ""},
        {Kind::UnknownOption, "", ""},
        {Kind::MissingValue, "depth", ""}}},
  };
  for (const auto& c : cases) {
    // The program's path comes first, as in argv, and never appears among the arguments read.
    std::vector<std::string> arguments{"program"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(ReadArguments(c.singleDash, arguments), c.read);
  }
}

TEST(CommandLineParser, ErrorTextsNameTheLastValueProblemElseTheUnknownOptions) {
  // One unknown option is named alone, and several are listed together. A value problem, missing
  // or unexpected, wins over unknown options, and the last value problem is the one named.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"p", "--x"}, "Unknown option 'x'."},
      {{"p", "--x", "-y"}, "Unknown options: x, y."},
      {{"p", "--x", "--json=2", "--depth"}, "Missing value after '--depth'."},
      {{"p", "--depth", "1", "--json=2"}, "Unexpected value after '--json'."},
  };
  for (const auto& [arguments, text] : cases) {
    // The default parser reads "-y" as an option name, as the second case shows.
    CommandLineParser parser;
    parser.AddOption({"json"}, "");
    parser.AddOption({"depth"}, "", "N");
    EXPECT_FALSE(parser.Parse(arguments));
    EXPECT_EQ(parser.ErrorText(), text);
  }
}

// The lines are 20 wide with a names column of 6. A word longer than the 11 free characters is cut
// at 11. A second or third name of an entry gets a line of its own under the first.
TEST(HelpLayout, WrapsEachDescriptionBesideItsNamesAsManyWordsALineAsFit) {
  // The description column starts at 2 + 6 + 1, so 11 characters fit beside it.
  EXPECT_EQ(batch::HelpList({{{"--a", "--bb", "--cc"}, "one two three four"},
                             {{"--long"}, "elevenchars elevenchars x"},
                             {{"--x", "--y"}, ""},
                             {{"--z"}, "a-word-longer-than-a-line"}},
                            6, 20),
            "  --a    one two\n"
            "  --bb   three four\n"
            "  --cc\n"
            "  --long elevenchars\n"
            "         elevenchars\n"
            "         x\n"
            "  --x\n"
            "  --y\n"
            "  --z    a-word-long\n"
            "         er-than-a-l\n"
            "         ine\n");
  // A newline in the text also ends a line, apart from the width.
  EXPECT_EQ(batch::Wrapped("ab cd\nef", 2), (std::vector<std::string>{"ab", "cd", "ef"}));
}

TEST(HelpLayout, ListsWordsInASentence) {
  EXPECT_EQ(batch::ListedWith({}, "or"), "");
  EXPECT_EQ(batch::ListedWith({"brelt"}, "or"), "brelt");
  EXPECT_EQ(batch::ListedWith({"a", "b"}, "and"), "a and b");
  // Commas separate all items but the last pair, which is joined by the given word.
  EXPECT_EQ(batch::ListedWith({"a", "b", "c"}, "or"), "a, b or c");
}

}  // namespace
