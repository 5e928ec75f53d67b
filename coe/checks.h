// The checks of a scanned coefficient file: its header values (H1 to H7), the
// number of its values and the values themselves. Each failure is shown the
// moment it is found; the checks settle the values the file is applied with.
#pragma once

#include <optional>
#include <string>

#include "coe/coe_reader.h"
#include "coe/reporter.h"
#include "coe/scanned_file.h"
#include "memread/file_text.h"
#include "rules/width_tables.h"

namespace coe {

struct ValuesInUse {
  FileText addressWidth;  // the file's when given and legal, else the dialog's
  FileText dataWidth;
  std::optional<FileText> depth;  // none when no depth can be settled (an earlier message was shown)
  bool radixIsHex = false;
  bool isSigned = false;
  bool defaultSpecified = false;
  std::string defaultValue = "0";  // upper case
};

class Checks {
 public:
  // errorFound: the scan already failed.
  Checks(const memread::ReadContext& context, const rules::WidthTables& tables, const ScannedFile& file,
         Reporter& reporter, bool errorFound);

  void HeaderChecks();
  void CountCheck();
  void DataChecks();

  bool errorFound() const { return errorFound_; }
  const ValuesInUse& inUse() const { return inUse_; }

 private:
  // Shows the message, about the line or the whole file (kWholeFile), and marks the failure.
  void Fail(long line, const std::string& message);
  // The same about the line of the keyword's statement, named in the message's first line.
  void FailOnStatement(HeaderKeyword keyword, const std::string& rest);
  std::optional<int> UsableWidth(const FileText& width, int min, int max) const;
  std::optional<int> AddressWidthInUse();
  std::optional<int> DataWidthInUse();

  void CheckCompName();
  void CheckWidth(HeaderKeyword keyword, int min, int max, FileText& inUse);
  void CheckDepth();
  void CheckRadix();
  void CheckSigned();
  void CheckDefault();
  void CheckHexDefault(const FileText& v);
  void CheckUnsignedDefault(const FileText& v);
  void CheckSignedDefault(const FileText& v);

  const memread::ReadContext& context_;
  const rules::WidthTables& tables_;
  const ScannedFile& file_;
  Reporter& reporter_;
  bool errorFound_;
  ValuesInUse inUse_;
};

// The number at the start of a file text; a text too long to be kept whole
// stands for a number beyond every bound.
double NumericValue(const FileText& text);

}  // namespace coe
