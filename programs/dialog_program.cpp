#include "programs/dialog_program.h"

#include <QCoreApplication>
#include <QStringList>
#include <iostream>
#include <string_view>

#include "frontend/batch/batch_mode.h"
#include "frontend/qt/host_mode.h"

namespace programs {

namespace {

// The host hands over one folder text, however it looks; only these first
// words select the option parser.
bool AsksForOptions(int argc, char** argv) {
  if (argc < 2) return false;
  const std::string_view first = argv[1];
  for (const std::string_view option : {"--batch", "--help", "-h", "--help-all", "--version", "-v"}) {
    if (first == option) return true;
  }
  return false;
}

}  // namespace

int RunDialogProgram(int argc, char** argv, const std::string& programName, const DialogFactory& makeDialog) {
  QCoreApplication::setApplicationName(QString::fromStdString(programName));
  QCoreApplication::setApplicationVersion(COREDIALOGS_VERSION);
  if (!AsksForOptions(argc, argv)) return qtfrontend::RunHost(argc, argv, programName, makeDialog);

  const QCoreApplication app(argc, argv);
  return batch::RunBatch(QCoreApplication::arguments(), makeDialog, std::cout, std::cerr);
}

}  // namespace programs
