/*
 * Implements RecordingPlatform's out-of-line methods. File-open dialog answers come from a queue.
 * File existence is asked of the real file system or of a list. Writes are stored in a map unless
 * a failure text has been set.
 */
#include "tests/support/recording_platform.h"

#include <algorithm>

#include "toolkit/system.h"

namespace testsupport {

std::optional<std::string> RecordingPlatform::ShowOpenFileDialog(const toolkit::FileDialogSettings& settings) {
  fileDialogsShown.push_back(settings);
  // Each call is recorded first, even when no answer is left. An empty queue answers as if
  // cancelled, and answers are used front first.
  if (fileDialogAnswers.empty()) return std::nullopt;
  auto answer = fileDialogAnswers.front();
  fileDialogAnswers.pop_front();
  return answer;
}

bool RecordingPlatform::IsExistingRegularFile(const std::string& path) {
  if (useRealFileSystem) return toolkit::IsExistingRegularFile(path);
  return std::find(existingFiles.begin(), existingFiles.end(), path) != existingFiles.end();
}

std::optional<std::string> RecordingPlatform::ReplaceFile(const std::string& path, const std::string& bytes) {
  // The failure text is returned and nothing is stored. On success a later write to the same path
  // replaces the earlier bytes.
  if (failWritesWith) return failWritesWith;
  files[path] = bytes;
  return std::nullopt;
}

std::vector<std::string> RecordingPlatform::texts() const {
  std::vector<std::string> result;
  for (const auto& box : boxes) result.push_back(box.text);
  return result;
}

}  // namespace testsupport
