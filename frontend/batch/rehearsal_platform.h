// The platform of a rehearsal of batch mode: the same dialog, file dialog
// answers and files read, but no box is shown and no file is written, so that
// the whole command line can be tried before start-up writes anything.
#pragma once

#include <ostream>

#include "frontend/batch/batch_platform.h"

namespace batch {

class RehearsalPlatform : public BatchPlatform {
 public:
  RehearsalPlatform() : BatchPlatform(Nowhere(), Nowhere()) {}

  void MessageBox(const std::string&, const std::string&) override {}
  std::optional<std::string> ReplaceFile(const std::string&, const std::string&) override { return std::nullopt; }

 private:
  // A stream without a buffer: what is written to it goes nowhere.
  static std::ostream& Nowhere() {
    static std::ostream nowhere(nullptr);
    return nowhere;
  }
};

}  // namespace batch
