/*
 * Stands in for the window's platform: each message box is counted and written, as a JSON line on
 * out with --json or as escaped lines on err without; the file-open dialog returns the one queued
 * answer; file checks and replacement go to the toolkit.
 */
#include "frontend/batch/batch_platform.h"

#include <ostream>

#include "frontend/batch/json_writer.h"
#include "rules/terminal_text.h"
#include "toolkit/system.h"

namespace batch {

void BatchPlatform::MessageBox(const std::string& title, const std::string& text) {
  ++boxesShown_;
  if (json_) {
    out_ << "{\"title\": " << JsonQuote(title) << ", \"text\": " << JsonQuote(text) << "}\n";
  } else {
    // The box's own line breaks stay; a file's bytes cannot drive the terminal.
    err_ << rules::EscapeControlCharacters(title) << '\n' << rules::EscapeControlCharacters(text, "\n") << "\n\n";
  }
  out_.flush();
}

std::optional<std::string> BatchPlatform::ShowOpenFileDialog(const toolkit::FileDialogSettings&) {
  // A moved-from optional stays engaged, so the reset makes each queued answer serve one dialog
  // only; the next dialog gets nothing, which reads as cancelled.
  auto answer = std::move(fileDialogAnswer_);
  fileDialogAnswer_.reset();
  return answer;
}

bool BatchPlatform::IsExistingRegularFile(const std::string& path) {
  return toolkit::IsExistingRegularFile(path);
}

std::optional<std::string> BatchPlatform::ReplaceFile(const std::string& path, const std::string& bytes) {
  return toolkit::ReplaceFileAtomically(path, bytes);
}

}  // namespace batch
