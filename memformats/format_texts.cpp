/*
 * Builds the texts that show the formats to users from the format table: the dialog's filters, one
 * filter for all memory files, lists of extensions, and the sentence telling how a file is read by
 * its extension. Formats with a claim are left out of what is offered, so each of their shared
 * extensions is named through the format without a claim.
 */
#include "memformats/format_texts.h"

#include <algorithm>

namespace memformats {

namespace {

// "a, b or c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Three items give "a, b or c", two give "a or b", one stands alone, and none gives "".
    text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
  }
  return text;
}

std::vector<std::string> ExtensionsOf(const FileFormat& format) {
  return {format.extensions.begin(), format.extensions.end()};
}

// The formats users choose by extension, in the table's order: a format with a
// claim is offered as the one whose extension it shares.
std::vector<const FileFormat*> OfferedFormats() {
  std::vector<const FileFormat*> formats;
  for (const FileFormat& format : Formats()) {
    // Skipping a format with a claim means its files are offered only through the format whose
    // extension it shares.
    if (format.claims == nullptr) formats.push_back(&format);
  }
  return formats;
}

}  // namespace

std::vector<toolkit::FileFilter> FileFilters() {
  std::vector<toolkit::FileFilter> filters;
  for (const FileFormat* format : OfferedFormats()) {
    std::string patterns;
    for (const std::string_view extension : format->extensions) {
      // Extensions keep their dots, so ".coe" becomes the pattern "*.coe", and several patterns
      // are joined by a blank.
      patterns += (patterns.empty() ? "*" : " *") + std::string(extension);
    }
    filters.push_back({std::string(format->caption) + " (" + patterns + ")", patterns});
  }
  return filters;
}

toolkit::FileFilter MemoryFilesFilter() {
  std::string patterns;
  for (const std::string& extension : ExtensionsWithoutDots())
    patterns += (patterns.empty() ? "*." : " *.") + extension;
  return {"Memory Files (" + patterns + ")", patterns};
}

std::vector<std::string> ExtensionsWithoutDots(const std::vector<FileFormat>& formats) {
  std::vector<std::string> extensions;
  for (const FileFormat& format : formats) {
    for (const std::string_view extension : format.extensions) {
      // The dot is dropped by skipping the first character of each extension.
      const std::string name(extension.substr(1));
      // Formats that share an extension (both styles of .coe file) name it once.
      if (std::find(extensions.begin(), extensions.end(), name) == extensions.end()) extensions.push_back(name);
    }
  }
  return extensions;
}

std::string ExtensionList(bool (*which)(const FileFormat&)) {
  std::vector<std::string> extensions;
  for (const FileFormat* format : OfferedFormats()) {
    // With no filter given, every offered format's extensions are listed.
    if (which != nullptr && !which(*format)) continue;
    for (const std::string_view extension : format->extensions) extensions.emplace_back(extension);
  }
  return Listed(extensions);
}

std::string ReadingByExtension(std::string_view anyOther) {
  const auto formats = OfferedFormats();
  std::string text;
  // The first offered format is not listed here; the closing clause names it as the format every
  // other file is read as.
  for (auto format = formats.begin() + 1; format != formats.end(); ++format) {
    text +=
        (text.empty() ? "a " : ", a ") + Listed(ExtensionsOf(**format)) + " file as " + std::string((*format)->kind);
  }
  // Three offered formats leave two in the list, so the text says "either"; any other count says
  // "each".
  const char* which = formats.size() == 3 ? "either" : "each";
  return text + " (" + which + " extension in any letter case), " + std::string(anyOther) + " as " +
         std::string(formats.front()->kind);
}

}  // namespace memformats
