/*
 * Checks reads the context, the width tables and the scanned file, shows failures through the
 * reporter, and fills ValuesInUse as it goes. The constructor seeds the widths and depth from the
 * dialog. HeaderChecks replaces them with the file's values that pass, and CountCheck and
 * DataChecks judge the values against the result. Every failure passes through Fail or
 * FailOnStatement, which set errorFound_. Several checks skip their later steps once errorFound_
 * is set, so the order of the calls decides which messages appear.
 */
#include "coe/checks.h"

#include <algorithm>
#include <cmath>

#include "rules/field_rules.h"
#include "rules/number_text.h"

namespace coe {

namespace {

using rules::ascii::IsDigit;
using rules::ascii::IsHexDigit;
bool IsNameCharacter(char c) {
  return rules::ascii::IsLetter(c) || IsDigit(c) || c == '_' || c == '-';
}

// Every character passes the numeric keystroke rule.
bool PassesDigitTest(const FileText& v) {
  // The cast passes bytes above 127 to the rule as 128 to 255, not as negative numbers.
  return v.AllCharacters([](char c) { return rules::JustANumeralOrBackspace(static_cast<unsigned char>(c)); });
}

std::string BitsRange(int min, int max) {
  return " (legal range is " + std::to_string(min) + " through " + std::to_string(max) + " bits)";
}

}  // namespace

// HUGE_VAL makes an over-long depth larger than any count it is compared with, so CountCheck never
// finds too many values for it.
double NumericValue(const FileText& text) {
  return text.OverLong() ? HUGE_VAL : rules::LeadingNumberValue(text.Kept());
}

Checks::Checks(const memread::ReadContext& context, const rules::WidthTables& tables, const ScannedFile& file,
               Reporter& reporter, bool errorFound)
    : context_(context), tables_(tables), file_(file), reporter_(reporter), errorFound_(errorFound) {
  inUse_.addressWidth = FileText(context.addressWidth);
  inUse_.dataWidth = FileText(context.dataWidth);
  const FileText depth = FileText(context.depth);
  // The dialog shows "---" as its depth while its address width is illegal.
  if (!depth.Empty() && depth.AllCharacters(IsDigit)) inUse_.depth = depth;
}

void Checks::Fail(long line, const std::string& message) {
  reporter_.Show(line, message);
  errorFound_ = true;
}

void Checks::FailOnStatement(HeaderKeyword keyword, const std::string& rest) {
  reporter_.ShowWithLinePrefix(file_.record(keyword).line, rest);
  errorFound_ = true;
}

std::optional<int> Checks::UsableWidth(const FileText& width, int min, int max) const {
  if (width.OverLong() || !rules::KosherDataWidth(width.Kept(), min, max)) return std::nullopt;
  const double value = rules::LeadingNumberValue(width.Kept());
  // This test turns away a fractional value that the range rule accepted, so any width returned is
  // a whole number of bits.
  if (value != std::floor(value)) return std::nullopt;
  return static_cast<int>(value);
}

// The address width the depth is judged with. When the file gives none and
// the dialog's cannot be used, says so; when the file gives one that was not
// taken, its failure has been shown already.
std::optional<int> Checks::AddressWidthInUse() {
  const auto width = UsableWidth(inUse_.addressWidth, context_.minAddressWidth, context_.maxAddressWidth);
  if (!width && !file_.record(HeaderKeyword::AddressWidth).given()) {
    Fail(kWholeFile, "no address width in file and illegal address width " + Quoted(inUse_.addressWidth) +
                         " in dialog" + BitsRange(context_.minAddressWidth, context_.maxAddressWidth));
  }
  return width;
}

std::optional<int> Checks::DataWidthInUse() {
  // The width tables reach from 2 to 32 bits.
  const int min = std::max(context_.minDataWidth, rules::kFirstTableWidth);
  const int max = std::min(context_.maxDataWidth, rules::kLastTableWidth);
  // With dialog bounds of 1 to 64 the clamps give 2 to 32, so a dialog width of 33 is unusable
  // here, though the message names 1 to 64.
  const auto width = UsableWidth(inUse_.dataWidth, min, max);
  if (!width && !file_.record(HeaderKeyword::DataWidth).given()) {
    Fail(kWholeFile, "no data width in file and illegal data width " + Quoted(inUse_.dataWidth) + " in dialog" +
                         BitsRange(context_.minDataWidth, context_.maxDataWidth));
  }
  return width;
}

// This order is needed: CheckDepth reads the address width that the width check settles, and
// CheckDefault branches on the radix and signedness set before it.
void Checks::HeaderChecks() {
  CheckCompName();
  CheckWidth(HeaderKeyword::AddressWidth, context_.minAddressWidth, context_.maxAddressWidth, inUse_.addressWidth);
  CheckDepth();
  CheckWidth(HeaderKeyword::DataWidth, context_.minDataWidth, context_.maxDataWidth, inUse_.dataWidth);
  CheckRadix();
  CheckSigned();
  CheckDefault();
}

void Checks::CheckCompName() {
  const ScannedRecord& record = file_.record(HeaderKeyword::CompName);
  if (!record.given()) return;
  const FileText& v = record.value;
  const HeaderKeyword keyword = HeaderKeyword::CompName;
  if (v.Length() > 8) {
    FailOnStatement(keyword, "component name " + Quoted(v) + " exceeds 8 characters");
  } else if (!v.AllCharacters(IsNameCharacter)) {
    FailOnStatement(keyword, "illegal component name " + Quoted(v) + " specified");
  }
  // This check runs whatever the length or character check found, so a nine-character name that
  // starts with a digit draws two messages.
  if (!v.OverLong() && UpperCase(v.Kept()) == context_.reservedName) {
    FailOnStatement(keyword, "component name " + Quoted(v) + " is a reserved keyword");
  } else if (IsDigit(v.Kept().front())) {
    // What KosherComponentName still rejects here; a control character has
    // been reported as an illegal character above.
    FailOnStatement(keyword, "illegal component name " + Quoted(v) + " specified" + kLineFeed +
                                 "(names must not begin with a number)");
  }
}

void Checks::CheckWidth(HeaderKeyword keyword, int min, int max, FileText& inUse) {
  const ScannedRecord& record = file_.record(keyword);
  if (!record.given()) return;
  const FileText& v = record.value;
  if (!PassesDigitTest(v)) {
    FailOnStatement(keyword, "illegal width " + Quoted(v) + " specified" + " (must be an unsigned integer)");
  }
  // errorFound_ counts every earlier failure, not just this record's. After a bad component name
  // the width is neither range-checked nor taken, and the dialog's width stays in use.
  if (!errorFound_ && (v.OverLong() || !rules::KosherDataWidth(v.Kept(), min, max))) {
    FailOnStatement(keyword, "illegal width " + Quoted(v) + " specified" + BitsRange(min, max));
  }
  if (!errorFound_) inUse = v;
}

void Checks::CheckDepth() {
  const ScannedRecord& record = file_.record(HeaderKeyword::Depth);
  if (!record.given()) {
    // With no depth statement, the depth is 2 to the address width: 8 bits give "256". An unusable
    // width leaves the depth unset.
    const auto a = AddressWidthInUse();
    inUse_.depth.reset();
    if (a) inUse_.depth = FileText(std::to_string(1LL << *a));
    return;
  }
  const FileText& v = record.value;
  const HeaderKeyword keyword = HeaderKeyword::Depth;
  const std::string start = "illegal depth " + Quoted(v) + " specified";
  if (!PassesDigitTest(v)) FailOnStatement(keyword, start + " (must be an unsigned integer)");
  if (errorFound_) return;
  // The depth is taken before its range is judged, so a depth that fails below is still the one
  // CountCheck compares with.
  inUse_.depth = v;
  const auto a = AddressWidthInUse();
  if (!a) return;
  // For an 8-bit address width, top is 256 and bottom is 144. A depth of 160 passes, 140 fails the
  // range and 150 fails the multiple of 16. Widths 4 and 5 allow only 16 and 32.
  const double d = NumericValue(v);
  const long long top = 1LL << *a;
  const long long bottom = (1LL << (*a - 1)) + 16;
  if (*a == 4 && d != 16) {
    FailOnStatement(keyword, start + ", depth can only be 16 for 4-bit address width");
  } else if (*a == 5 && d != 32) {
    FailOnStatement(keyword, start + ", depth can only be 32 for 5-bit address width");
  } else if (*a != 4 && *a != 5 && (d > top || d < bottom)) {
    FailOnStatement(keyword, start + ", depth must less than " + std::to_string(top) + " greater than " +
                                 std::to_string(bottom) + " and a multiple of 16");
  } else if (*a != 4 && *a != 5 && std::fmod(d, 16) != 0) {
    FailOnStatement(keyword, start + ", depth must be a multiple of 16");
  }
}

void Checks::CheckRadix() {
  const ScannedRecord& record = file_.record(HeaderKeyword::Radix);
  if (!record.given()) return;
  // With no RADIX statement, radixIsHex stays false: radix 10.
  if (record.value.Is("16")) {
    inUse_.radixIsHex = true;
  } else if (record.value.Is("10")) {
    inUse_.radixIsHex = false;
  } else {
    FailOnStatement(HeaderKeyword::Radix, "illegal radix " + Quoted(record.value) + " (radix must be 10 or 16)");
  }
}

void Checks::CheckSigned() {
  const ScannedRecord& record = file_.record(HeaderKeyword::Signed);
  // A missing SIGNED statement means signed. The value is compared in upper case, so "true"
  // passes; an over-long value compares as empty and is refused.
  const std::string upper = record.value.OverLong() ? std::string() : UpperCase(record.value.Kept());
  if (!record.given() || upper == "TRUE") {
    inUse_.isSigned = true;
  } else if (upper == "FALSE") {
    inUse_.isSigned = false;
  } else {
    FailOnStatement(HeaderKeyword::Signed, Quoted(record.value) + " was specified (value must be true or false)");
  }
}

void Checks::CheckDefault() {
  const ScannedRecord& record = file_.record(HeaderKeyword::Default);
  if (!record.given()) return;
  inUse_.defaultSpecified = true;
  // Only the start of an over-long value is kept; such a value never passes.
  inUse_.defaultValue = UpperCase(record.value.Kept());
  // The radix is settled first, so a hex default is judged the same way whether the data is signed
  // or not.
  if (inUse_.radixIsHex) {
    CheckHexDefault(record.value);
  } else if (!inUse_.isSigned) {
    CheckUnsignedDefault(record.value);
  } else {
    CheckSignedDefault(record.value);
  }
}

void Checks::CheckHexDefault(const FileText& v) {
  const std::string start = "illegal default value " + Quoted(v) + " for ";
  if (!v.AllCharacters([](char c) { return IsHexDigit(UpperCase(c)); })) {
    FailOnStatement(HeaderKeyword::Default, start + "radix 16");
    return;
  }
  const auto w = DataWidthInUse();
  if (!w) return;
  // Judged by value: leading zeros do not count.
  const std::string t = rules::TruncateLeadingZerosAndSpaces(UpperCase(v.Kept()));
  // Leading zeros are stripped first, so "00FF" is judged as "FF" against the tables' digit count
  // and largest value for the width. An over-long value fails whatever its start.
  if (v.OverLong() || !rules::FitsLimit(t, tables_.hexDigitCount(*w), tables_.hexMaxValue(*w))) {
    FailOnStatement(HeaderKeyword::Default, start + std::to_string(*w) + "-bit data width");
  }
}

void Checks::CheckUnsignedDefault(const FileText& v) {
  if (!v.AllCharacters(IsDigit)) {
    FailOnStatement(HeaderKeyword::Default, "illegal default value " + Quoted(v) + " for unsigned radix 10 data");
    return;
  }
  const auto w = DataWidthInUse();
  if (!w) return;
  // Judged as written: an over-long text is longer than any limit.
  if (!rules::FitsLimit(v.Kept(), tables_.unsignedMaxDigits(*w), tables_.unsignedMaxValue(*w))) {
    FailOnStatement(HeaderKeyword::Default,
                    "illegal default value" + Quoted(v) + " for unsigned decimal " + std::to_string(*w) + "-bit data");
  }
}

void Checks::CheckSignedDefault(const FileText& v) {
  const bool negative = v.Kept().front() == '-';
  const rules::Sign sign = negative ? rules::Sign::Negative : rules::Sign::Positive;
  const std::string start = "illegal default value " + Quoted(v) + " for ";
  // The kept characters come first, in order: position 0 is the sign's place.
  std::size_t position = 0;
  // position moves only for a negative value, so just the leading "-" is let through as a sign.
  // "-12" passes and "1-2" does not.
  const bool digits = v.AllCharacters([&](char c) { return (negative && position++ == 0) || IsDigit(c); });
  // A lone "-" has no digits: it is no value.
  if (!digits || v.Length() == (negative ? 1u : 0u)) {
    FailOnStatement(HeaderKeyword::Default, start + "signed radix 10 data");
    return;
  }
  const auto w = DataWidthInUse();
  if (!w) return;
  // The sign is dropped and the digits are judged against the limit for that sign: "-5" is judged
  // as "5" with the negative limit.
  const std::string t = v.Kept().substr(negative ? 1 : 0);
  if (!rules::FitsLimit(t, tables_.signedLimitDigits(sign, *w), tables_.signedLimit(sign, *w))) {
    FailOnStatement(HeaderKeyword::Default, start + "signed decimal " + std::to_string(*w) + "-bit data");
  }
}

void Checks::CountCheck() {
  const long long n = file_.valueCount;
  const std::string count = std::to_string(n);
  // With a default, the only count check is too many values for the depth. Without one, the count
  // is first held to kMaxStoredValues, then it must reach the depth: a depth of 256 with 200
  // values is too few. An unset depth skips both depth tests.
  if (inUse_.defaultSpecified) {
    if (inUse_.depth && n > NumericValue(*inUse_.depth)) {
      Fail(kWholeFile, count + " initialization values specified, maximum allowed is " + inUse_.depth->Shown());
    }
  } else if (n > static_cast<long long>(kMaxStoredValues)) {
    Fail(kWholeFile,
         count + " initialization values specified, maximum allowed is " + std::to_string(kMaxStoredValues));
  } else if (inUse_.depth && n < NumericValue(*inUse_.depth)) {
    Fail(kWholeFile,
         "Too few initialization values specified (or default value omitted) - " + inUse_.depth->Shown() + " required");
  }
}

void Checks::DataChecks() {
  const bool hex = inUse_.radixIsHex;
  const bool isSigned = inUse_.isSigned;
  for (const auto& [line, value] : file_.dataValues) {
    std::size_t position = 0;
    const bool legal = value.AllCharacters([&](char c) {
      const bool first = position++ == 0;
      if (hex) return IsHexDigit(c);
      return IsDigit(c) || (isSigned && first && c == '-');
    });
    // A lone "-" is no number; a value too long to keep whole is refused.
    if (!legal || value.Is("-") || value.OverLong()) {
      Fail(line, "error in data.  " + value.Shown() + " is an illegal value for radix " + (hex ? "16" : "10"));
      return;
    }
  }
}

}  // namespace coe
