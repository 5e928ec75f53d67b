/*
 * Reads a memory initialization file as a state machine driven one token at a time: header
 * statements (WIDTH, DEPTH, ADDRESS_RADIX, DATA_RADIX), then CONTENT BEGIN, entries of one address
 * or a [first..last] range with their values, and END;. `expect_` holds the state; Take is called
 * for each token, then EndFile once, then Image. Problems go to `refusal_`, and after one, tokens
 * are passed over up to the next ";". Alongside, every token is also handed to BinaryLines, so a
 * file that never shows CONTENT can still be taken as plain binary words.
 */
#include "mif/mif_parser.h"

#include <algorithm>
#include <utility>

#include "memread/address_runs.h"
#include "memread/dialog_depth.h"
#include "memread/digits.h"
#include "memread/file_text.h"
#include "rules/depth_lists.h"
#include "rules/number_text.h"
#include "rules/width_tables.h"

namespace mif {

namespace {

using Kind = MifToken::Kind;

struct RadixName {
  MifRadix radix;
  const char* name;
  int base;
};
// UNS and DEC both read base-10 digits; Value treats them differently, and only DEC takes a
// leading minus.
constexpr RadixName kRadixes[] = {
    {MifRadix::Bin, "BIN", 2},  {MifRadix::Oct, "OCT", 8},  {MifRadix::Dec, "DEC", 10},
    {MifRadix::Hex, "HEX", 16}, {MifRadix::Uns, "UNS", 10},
};

const RadixName& Named(MifRadix radix) {
  return *std::find_if(std::begin(kRadixes), std::end(kRadixes),
                       [radix](const RadixName& r) { return r.radix == radix; });
}

std::string Upper(const MifToken& token) {
  return rules::ascii::UpperCase(token.text.Kept());
}

// Keywords compare case-insensitively: "begin" matches "BEGIN".
bool IsWord(const MifToken& token, const char* upperCaseWord) {
  return token.kind == Kind::Word && Upper(token) == upperCaseWord;
}

// What each state waits for, as the message about anything else says it.
const char* Expected(int expect) {
  // The texts are indexed by the Expect value cast to int, so their order follows the order of
  // Expect's enumerators; a new state needs its text at the same place.
  static constexpr const char* kTexts[] = {
      "a header statement or \"CONTENT\"",
      "\"=\"",
      "a value",
      "\";\"",
      "\"BEGIN\"",
      "an address, \"[\" or \"END\"",
      "\":\"",
      "an address",
      "\"..\"",
      "an address",
      "\"]\"",
      "\":\"",
      "a value",
      "a value or \";\"",
      "\";\"",
      "nothing after \"END;\"",
      "\";\"",
  };
  return kTexts[expect];
}

// An unsigned decimal value of the upper half of the data width's range as the
// signed value of the same bits: 301 of 9 bits is -211. Others stay as they are.
std::string SignedDecimal(const std::string& digits, int dataWidth) {
  // A number of 11 digits or more exceeds 2^32 and so every range a width of up to 32 bits gives;
  // returning early also keeps stoull within 64 bits.
  if (digits.size() > 10) return digits;
  const std::uint64_t value = std::stoull(digits);
  // For 9 bits the range is 512, and its upper half is 256 through 511.
  const std::uint64_t range = std::uint64_t{1} << dataWidth;
  if (value < range / 2 || value >= range) return digits;
  // For 301 of 9 bits: 512 - 301 = 211, giving "-211".
  return "-" + std::to_string(range - value);
}

}  // namespace

MifParser::MifParser(const memread::ReadContext& context, memread::Refusal& refusal)
    : context_(context), refusal_(refusal) {
  // Every address holds "0" until an entry gives it; a zero in `givenOnLine_` means an address not
  // given yet, which NoteOverride relies on.
  values_.fill("0");
}

void MifParser::Unexpected(const MifToken& token) {
  Fail(token, "unexpected " + memread::Quoted(token.text) + " (expected " + Expected(static_cast<int>(expect_)) + ")");
}

// Reports the problem at the token's line and drops the overrides noted for the failed entry, so
// WarnOverrides never warns about it.
void MifParser::Fail(const MifToken& token, const std::string& text) {
  refusal_.AtLine(token.line, text);
  overridden_.clear();
  if (expect_ == Expect::Nothing) {
    // Whatever follows "END;" is one problem.
    refusal_.Stop();
  } else if (token.kind == Kind::Semicolon) {
    // When the bad token is itself the ";", the statement ends there, so reading resumes at once
    // instead of skipping the next statement.
    Resume();
  } else {
    // Skip passes over tokens up to the next ";" (see Dispatch).
    expect_ = Expect::Skip;
  }
}

// Where reading goes on after a ";" that ends a problem.
void MifParser::Resume() {
  // Inside CONTENT BEGIN a ";" ends an entry, so the next token starts an entry; before it, the
  // next token starts a header statement.
  expect_ = inContent_ ? Expect::Entry : Expect::Keyword;
}

void MifParser::Take(const MifToken& token) {
  // BinaryLines sees every token in every state, so EndFile can still judge the file as binary
  // lines.
  binaryLines_.Take(token);
  // `contentSeen_` is set wherever CONTENT appears, even in a wrong place; it alone decides in
  // EndFile and Image that the file is read as a memory initialization file.
  if (token.kind == Kind::Word && token.text.Kept().size() == 7 && Upper(token) == "CONTENT") contentSeen_ = true;
  Dispatch(token);
}

void MifParser::Dispatch(const MifToken& token) {
  switch (expect_) {
    case Expect::Skip:
      if (token.kind == Kind::Semicolon) Resume();
      return;
    case Expect::Keyword:
      return TakeKeyword(token);
    case Expect::Equals:
      if (token.kind != Kind::Equals) return Unexpected(token);
      expect_ = Expect::HeaderValue;
      return;
    case Expect::HeaderValue:
      if (token.kind != Kind::Word) return Unexpected(token);
      return TakeHeaderValue(token);
    case Expect::HeaderEnd:
      if (token.kind != Kind::Semicolon) return Unexpected(token);
      expect_ = Expect::Keyword;
      return;
    case Expect::Begin:
      if (!IsWord(token, "BEGIN")) {
        // Without BEGIN nothing after it can be read as entries.
        Unexpected(token);
        refusal_.Stop();
        return;
      }
      // `inContent_` makes Resume return to entries after a problem.
      inContent_ = true;
      expect_ = Expect::Entry;
      return;
    case Expect::Entry:
      return TakeEntryStart(token);
    case Expect::Colon:
    // Both colons lead to the values; `isRange_`, set in TakeEntryStart, tells TakeValue which
    // kind of entry they belong to.
    case Expect::RangeColon:
      if (token.kind != Kind::Colon) return Unexpected(token);
      expect_ = Expect::FirstValue;
      return;
    case Expect::RangeFirst:
      if (token.kind != Kind::Word) return Unexpected(token);
      // Address reports its own problem; the entry is then skipped to its ";" with no second
      // message.
      if (const auto address = Address(token)) {
        first_ = *address;
        firstText_ = token.text;
        expect_ = Expect::RangeDots;
      } else {
        expect_ = Expect::Skip;
      }
      return;
    case Expect::RangeDots:
      if (token.kind != Kind::Range) return Unexpected(token);
      expect_ = Expect::RangeLast;
      return;
    case Expect::RangeLast:
      if (token.kind != Kind::Word) return Unexpected(token);
      if (const auto address = Address(token)) {
        last_ = *address;
        lastText_ = token.text;
        // "[5..3]" fails here, and since the token is no ";", the rest of the entry is skipped.
        if (last_ < first_) {
          return Fail(token, "illegal address range " + RangeText() + " (first address greater than last)");
        }
        expect_ = Expect::RangeClose;
      } else {
        expect_ = Expect::Skip;
      }
      return;
    case Expect::RangeClose:
      if (token.kind != Kind::CloseBracket) return Unexpected(token);
      // Marks the addresses as given at "]", before any value; the values are written only at the
      // entry's ";" through FillRange.
      MarkRangeGiven(token.line);
      expect_ = Expect::RangeColon;
      return;
    case Expect::FirstValue:
      if (token.kind != Kind::Word) return Unexpected(token);
      expect_ = Expect::MoreValues;
      TakeValue(token);
      return;
    case Expect::MoreValues:
      if (token.kind == Kind::Semicolon) {
        // A range's values are written once the entry is whole; the emptiness check keeps
        // FillRange's modulo off a zero divisor.
        if (isRange_ && !rangeValues_.empty()) FillRange();
        // Warnings come after the whole entry, so overrides of neighbouring addresses merge into
        // runs.
        WarnOverrides();
        expect_ = Expect::Entry;
        return;
      }
      if (token.kind != Kind::Word) return Unexpected(token);
      return TakeValue(token);
    case Expect::EndSemicolon:
      if (token.kind != Kind::Semicolon) return Unexpected(token);
      expect_ = Expect::Nothing;
      return;
    case Expect::Nothing:
      return Unexpected(token);
  }
}

void MifParser::EndFile(long lastLine) {
  if (!contentSeen_) {
    // Without CONTENT, a file whose every token was a lone binary word is judged as binary lines;
    // JudgeBinaryLines clears the problems of reading it as a memory initialization file.
    if (binaryLines_.holds()) return JudgeBinaryLines();
    // Not a memory initialization file at all, or one cut short before its contents: its first problem says which.
    if (!refusal_.refused()) {
      refusal_.AtLine(lastLine,
                      std::string("unexpected end of file (expected ") + Expected(static_cast<int>(expect_)) + ")");
    }
    const std::string notAMif = "no \"CONTENT BEGIN\": not a memory initialization file";
    // A first error exists here, since the branch above adds one when nothing was refused; an
    // unknown keyword as the first problem swaps in the `notAMif` message.
    const bool unknownFirst = refusal_.FirstError()->text.starts_with("unknown keyword ");
    return refusal_.KeepFirstError(unknownFirst ? &notAMif : nullptr);
  }
  // Past a problem the rest of the file was passed over: the problem is reported.
  if (expect_ == Expect::Nothing || expect_ == Expect::Skip) return;
  refusal_.AtLine(lastLine,
                  std::string("unexpected end of file (expected ") + Expected(static_cast<int>(expect_)) + ")");
}

void MifParser::TakeKeyword(const MifToken& token) {
  if (token.kind != Kind::Word) return Unexpected(token);
  const std::string word = Upper(token);
  // The keyword's line is kept so that the width and depth are credited to their statement's line,
  // not to the line of their value.
  constexpr std::pair<const char*, Keyword> kKeywords[] = {{"WIDTH", Keyword::Width},
                                                           {"DEPTH", Keyword::Depth},
                                                           {"ADDRESS_RADIX", Keyword::AddressRadix},
                                                           {"DATA_RADIX", Keyword::DataRadix}};
  for (const auto& [name, keyword] : kKeywords) {
    if (word == name) {
      keyword_ = keyword;
      keywordLine_ = token.line;
      // The given flags record that WIDTH or DEPTH was written even when its value is refused, so
      // TakeContent adds no second message.
      if (keyword == Keyword::Width) widthGiven_ = true;
      if (keyword == Keyword::Depth) depthGiven_ = true;
      expect_ = Expect::Equals;
      return;
    }
  }
  if (word != "CONTENT") return Fail(token, "unknown keyword " + memread::Quoted(token.text));
  TakeContent(token);
}

// The entries are judged against the width and the depth: without either, reading ends here.
void MifParser::TakeContent(const MifToken& token) {
  // `widthLine_` and `depthLine_` are set only when a value is accepted.
  if (widthLine_ != 0 && depthLine_ != 0) {
    expect_ = Expect::Begin;
    return;
  }
  // A statement that was given and refused has had its message.
  if (widthLine_ == 0 && !widthGiven_) {
    refusal_.AtLine(token.line, "no WIDTH statement before CONTENT");
  } else if (depthLine_ == 0 && !depthGiven_) {
    refusal_.AtLine(token.line, "no DEPTH statement before CONTENT");
  }
  refusal_.Stop();
}

void MifParser::TakeHeaderValue(const MifToken& token) {
  // HeaderEnd is set before the value is judged, so a refused value is reported once and its ";"
  // still ends the statement normally.
  expect_ = Expect::HeaderEnd;
  if (keyword_ == Keyword::Width) return TakeWidth(token);
  if (keyword_ == Keyword::Depth) return TakeDepth(token);
  const std::string name = Upper(token);
  const auto* radix =
      std::find_if(std::begin(kRadixes), std::end(kRadixes), [&](const RadixName& r) { return name == r.name; });
  // An unknown radix name leaves the radix as it was.
  if (radix == std::end(kRadixes)) {
    refusal_.AtLine(token.line,
                    "illegal radix " + memread::Quoted(token.text) + " (radix must be BIN, OCT, DEC, HEX or UNS)");
    return;
  }
  (keyword_ == Keyword::AddressRadix ? addressRadix_ : dataRadix_) = radix->radix;
}

void MifParser::TakeWidth(const MifToken& token) {
  // The width tables reach from 2 to 32 bits.
  const int min = std::max(context_.minDataWidth, rules::kFirstTableWidth);
  const int max = std::min(context_.maxDataWidth, rules::kLastTableWidth);
  const std::string start = "illegal width " + memread::Quoted(token.text) + " specified";
  const auto width = memread::DigitsValue(token.text.Kept(), 10);
  if (!width) {
    refusal_.AtLine(token.line, start + " (must be an unsigned integer)");
  } else if (*width < static_cast<std::uint32_t>(min) || *width > static_cast<std::uint32_t>(max)) {
    refusal_.AtLine(token.line,
                    start + " (legal range is " + std::to_string(min) + " through " + std::to_string(max) + " bits)");
  } else {
    dataWidth_ = static_cast<int>(*width);
    widthLine_ = keywordLine_;
  }
}

void MifParser::TakeDepth(const MifToken& token) {
  const std::string start = "illegal depth " + memread::Quoted(token.text) + " specified";
  const auto depth = memread::DigitsValue(token.text.Kept(), 10);
  // The depth is checked against 2^kWidestAddress before the int cast, so a huge number cannot
  // wrap; AddressWidthForDepth gives nullopt for a depth in none of the lists.
  const auto addressWidth =
      depth && *depth <= static_cast<std::uint32_t>(1 << rules::kWidestAddress)
          ? rules::AddressWidthForDepth(static_cast<int>(*depth), context_.minAddressWidth, context_.maxAddressWidth)
          : std::nullopt;
  if (!depth) {
    refusal_.AtLine(token.line, start + " (must be an unsigned integer)");
  } else if (!addressWidth) {
    // The message's bounds are clamped to kWidestAddress, as the depth check above is.
    const int smallestWidth = std::min(context_.minAddressWidth, rules::kWidestAddress);
    const int widestWidth = std::min(context_.maxAddressWidth, rules::kWidestAddress);
    refusal_.AtLine(token.line, start + " (depth must be a multiple of 16 from " +
                                    std::to_string(rules::DepthsOfAddressWidth(smallestWidth).front()) + " through " +
                                    std::to_string(rules::DepthsOfAddressWidth(widestWidth).back()) + ")");
  } else {
    depth_ = *depth;
    addressWidth_ = *addressWidth;
    depthLine_ = keywordLine_;
  }
}

void MifParser::TakeEntryStart(const MifToken& token) {
  // Each entry starts fresh; `entryLine_` is the line at which this entry's override warnings are
  // given.
  rangeValues_.clear();
  overridden_.clear();
  entryLine_ = token.line;
  if (IsWord(token, "END")) {
    expect_ = Expect::EndSemicolon;
  } else if (token.kind == Kind::OpenBracket) {
    isRange_ = true;
    expect_ = Expect::RangeFirst;
  } else if (token.kind != Kind::Word) {
    Unexpected(token);
  } else if (const auto address = Address(token)) {
    isRange_ = false;
    // The entry's values take consecutive addresses from here: "3 : 7 8 9;" writes addresses 3, 4
    // and 5.
    next_ = *address;
    expect_ = Expect::Colon;
  } else {
    expect_ = Expect::Skip;
  }
}

void MifParser::TakeValue(const MifToken& token) {
  // A value refused still takes its place, so that the values after it go
  // where the file puts them and are judged there.
  const std::string value = Value(token).value_or("0");
  if (isRange_) {
    // The range is full once its size exceeds last - first: [2..4] holds 3 values, and a fourth
    // fails at size 3 > 2.
    if (rangeValues_.size() > last_ - first_) {
      return Fail(token,
                  "more values than the " + std::to_string(last_ - first_ + 1) + " addresses of range " + RangeText());
    }
    rangeValues_.push_back(value);
    return;
  }
  // Values past the depth are counted but dropped: with depth 16, "14 : a b c d;" writes 14 and
  // 15, reports c at address 16 and ignores d.
  if (next_ >= depth_) {
    // Reported once for an entry, at its first value beyond the depth.
    if (next_++ == depth_) {
      refusal_.AtLine(token.line, "value " + memread::Quoted(token.text) + " falls at address " + AddressText(depth_) +
                                      ", beyond the last address " + LastAddressText());
    }
    return;
  }
  // The override is noted before the write, while `givenOnLine_` still holds the earlier line.
  NoteOverride(next_);
  values_[next_] = value;
  givenOnLine_[next_] = token.line;
  ++next_;
}

void MifParser::MarkRangeGiven(long line) {
  // Every address of the range counts as given on the line of "]", which is also the line its
  // override warnings compare against.
  for (std::uint32_t address = first_; address <= last_; ++address) {
    NoteOverride(address);
    givenOnLine_[address] = line;
  }
}

void MifParser::NoteOverride(std::uint32_t address) {
  // Only addresses given before (nonzero line) are recorded, each with that earlier line.
  if (givenOnLine_[address] != 0) overridden_.emplace_back(address, givenOnLine_[address]);
}

// One warning for each run of addresses the entry gives again that one line gave before.
void MifParser::WarnOverrides() {
  std::size_t i = 0;
  while (i < overridden_.size()) {
    std::vector<std::uint32_t> run = {overridden_[i].first};
    const long before = overridden_[i].second;
    while (++i < overridden_.size() && overridden_[i].second == before && overridden_[i].first == run.back() + 1) {
      run.push_back(overridden_[i].first);
    }
    const std::string addresses = memread::AddressRuns(run);
    refusal_.WarningAtLine(entryLine_, run.size() == 1
                                           ? "address " + addresses + " is given again: the value of line " +
                                                 std::to_string(before) + " is overridden"
                                           : "addresses " + addresses + " are given again: the values of line " +
                                                 std::to_string(before) + " are overridden");
  }
  overridden_.clear();
}

void MifParser::FillRange() {
  for (std::uint32_t address = first_; address <= last_; ++address) {
    // The values repeat across the range: "[0..4] : 1 2;" stores 1, 2, 1, 2, 1.
    values_[address] = rangeValues_[(address - first_) % rangeValues_.size()];
  }
}

std::optional<std::uint32_t> MifParser::Address(const MifToken& token) {
  const RadixName& radix = Named(addressRadix_);
  const auto address = memread::DigitsValue(token.text.Kept(), radix.base);
  if (!address) {
    refusal_.AtLine(token.line, "illegal address " + memread::Quoted(token.text) + " for radix " + radix.name);
    return std::nullopt;
  }
  // Entries are read only after an accepted DEPTH (TakeContent), so `depth_` is set when this
  // runs.
  if (*address >= depth_) {
    refusal_.AtLine(token.line,
                    "address " + memread::Quoted(token.text) + " is beyond the last address " + LastAddressText());
    return std::nullopt;
  }
  return address;
}

std::optional<std::string> MifParser::Value(const MifToken& token) {
  const std::string& text = token.text.Kept();
  const RadixName& radix = Named(dataRadix_);
  // Only DEC takes a leading minus; "-5" under HEX fails the digit check below.
  const bool negative = dataRadix_ == MifRadix::Dec && !text.empty() && text.front() == '-';
  const std::string digits = text.substr(negative ? 1 : 0);
  if (!memread::AllDigits(digits, radix.base)) {
    refusal_.AtLine(token.line, "illegal value " + memread::Quoted(token.text) + " for radix " + radix.name);
    return std::nullopt;
  }
  switch (dataRadix_) {
    case MifRadix::Bin:
      // BIN and OCT values are kept as hexadecimal text.
      return memread::BinaryToHex(digits);
    case MifRadix::Oct:
      return memread::OctalToHex(digits);
    case MifRadix::Dec:
      // An unsigned DEC value goes through SignedDecimal: with a width of 8, "200" becomes "-56".
      if (!negative) return SignedDecimal(rules::TruncateLeadingZerosAndSpaces(digits), dataWidth_);
      [[fallthrough]];
    default:
      // Negative DEC, HEX and UNS values keep their text, uppercased and passed through
      // TruncateLeadingZerosAndSpaces, with any minus sign kept.
      return rules::TruncateLeadingZerosAndSpaces(rules::ascii::UpperCase(text));
  }
}

std::string MifParser::AddressText(std::uint32_t address) const {
  // Addresses in messages are written in the file's address radix.
  return memread::DigitsText(address, Named(addressRadix_).base);
}

std::string MifParser::LastAddressText() const {
  // With depth 16 this is the text of address 15 followed by " (depth 16)".
  return AddressText(depth_ - 1) + " (depth " + std::to_string(depth_) + ")";
}

std::string MifParser::RangeText() const {
  // The addresses appear as the file wrote them, not as converted numbers.
  return "\"[" + firstText_.Shown() + ".." + lastText_.Shown() + "]\"";
}

memread::MemoryImage MifParser::Image() const {
  // Without CONTENT, the image comes from the binary lines.
  if (!contentSeen_) return BinaryLinesImage();
  using Radix = memread::MemoryImage::Radix;
  memread::MemoryImage image;
  image.dataWidth = {std::to_string(dataWidth_), widthLine_};
  image.depth = {std::to_string(depth_), depthLine_};
  // The address width whose depth list holds the depth: selecting it offers the depth.
  image.addressWidth = {std::to_string(addressWidth_), depthLine_};
  // BIN and OCT values are stored in hexadecimal; hexadecimal values are
  // signed, as in a coefficient file without a SIGNED statement.
  image.radix = dataRadix_ == MifRadix::Dec   ? Radix::SignedDecimal
                : dataRadix_ == MifRadix::Uns ? Radix::UnsignedDecimal
                                              : Radix::Hex;
  // The whole value table goes out, "0" where no entry gave a value, with each value's line or 0.
  image.values = values_;
  image.valueLines = givenOnLine_;
  return image;
}

}  // namespace mif

namespace mif {

void MifParser::JudgeBinaryLines() {
  // The problems from reading the file as a memory initialization file (such as an unknown keyword
  // at its first word) no longer apply.
  refusal_.Clear();
  const int min = std::max(context_.minDataWidth, rules::kFirstTableWidth);
  const int max = std::min(context_.maxDataWidth, rules::kLastTableWidth);
  const auto width = static_cast<int>(binaryLines_.wordLength());
  // The word length is the data width: 40-bit words are refused at the first word's line.
  if (width < min || width > max) {
    refusal_.AtLine(binaryLines_.lines().front(), "illegal width: binary words of " + std::to_string(width) +
                                                      " bits (legal range is " + std::to_string(min) + " through " +
                                                      std::to_string(max) + " bits)");
  }
  const auto count = static_cast<int>(binaryLines_.count());
  // A count that is a depth in some depth list becomes the depth itself, so nothing more needs
  // checking.
  if (count <= (1 << rules::kWidestAddress) &&
      rules::AddressWidthForDepth(count, context_.minAddressWidth, context_.maxAddressWidth)) {
    return;
  }
  const auto depth = memread::DialogDepth(context_, refusal_);
  // Otherwise the dialog's depth must hold every word, the ones beyond kMostWords included; with
  // no dialog depth, nothing is checked here.
  if (depth && static_cast<std::uint32_t>(count) > *depth) {
    refusal_.OfFile(std::to_string(count) + " binary words, more than the depth " + std::to_string(*depth));
  }
}

// The word length is the data width; a count of words that is a depth of a
// depth list is the depth, else the dialog's depth holds them.
memread::MemoryImage MifParser::BinaryLinesImage() const {
  memread::MemoryImage image;
  image.values.fill("0");
  image.dataWidth = {std::to_string(binaryLines_.wordLength()), binaryLines_.lines().front()};
  const auto count = static_cast<int>(binaryLines_.count());
  // The same rule as JudgeBinaryLines: a listed count sets the depth and address width, credited
  // to the first word's line; otherwise the depth text is the dialog's and the address width stays
  // unset.
  if (const auto addressWidth =
          count <= (1 << rules::kWidestAddress)
              ? rules::AddressWidthForDepth(count, context_.minAddressWidth, context_.maxAddressWidth)
              : std::nullopt) {
    image.depth = {std::to_string(count), binaryLines_.lines().front()};
    image.addressWidth = {std::to_string(*addressWidth), binaryLines_.lines().front()};
  } else {
    image.depth.text = context_.depth;
  }
  image.radix = memread::MemoryImage::Radix::Hex;
  // Only the stored words are copied, and no more than the image holds; the remaining addresses
  // stay "0".
  for (std::size_t i = 0; i < binaryLines_.values().size() && i < image.values.size(); ++i) {
    image.values[i] = binaryLines_.values()[i];
    image.valueLines[i] = binaryLines_.lines()[i];
  }
  return image;
}

}  // namespace mif
