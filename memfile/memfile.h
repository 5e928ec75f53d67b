// memfile: checks, shows and converts memory files, in every format the memory
// dialog reads, as the memory dialog reads them.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace memfile {

// arguments: everything after the program's name; "-" as a FILE or IN is
// read from in. Returns the exit status; no exception leaves it. Each message
// goes to err in whole lines, and no text line carries a control character
// other than tab unescaped.
int Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err);

// The same with standard input as in.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace memfile
