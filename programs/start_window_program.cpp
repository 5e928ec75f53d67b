/*
 * Finds this executable's folder through /proc/self/exe and replaces the process with the window
 * program, tried first in that folder and then in a subfolder. argv[0] becomes the program's name.
 */
#include "programs/start_window_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "frontend/batch/no_window.h"

namespace programs {

int StartWindowProgram(int argc, char** argv, const std::string& programName, const std::string& folder,
                       const toolkit::DialogFactory&) {
  std::error_code error;
  const std::filesystem::path ownFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  std::string reason = "cannot find the window program: /proc/self/exe: " + error.message();
  if (!error) {
    std::vector<char*> arguments(argv, argv + argc);
    arguments.front() = const_cast<char*>(programName.c_str());
    arguments.push_back(nullptr);
    for (const std::filesystem::path& path :
         {ownFolder / COREDIALOGS_WINDOW_PROGRAM, ownFolder / COREDIALOGS_WINDOW_FOLDER / COREDIALOGS_WINDOW_PROGRAM}) {
      ::execv(path.c_str(), arguments.data());
      reason = "cannot start the window program " + path.lexically_normal().string() + ": " + std::strerror(errno);
      if (errno != ENOENT) break;
    }
  }
  // Reached only when the own path could not be read or no exec succeeded.
  return static_cast<int>(batch::EndWithoutWindow(std::cerr, programName, folder, reason));
}

}  // namespace programs
