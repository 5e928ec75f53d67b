// memfile: checks, shows and converts memory files from the command line.
#include "memfile/memfile.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  // A reader that goes away must end in a failed write, not in a signal.
  std::signal(SIGPIPE, SIG_IGN);
  return memfile::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
