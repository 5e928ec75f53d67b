#include "mif/mif_parser.h"

#include <algorithm>
#include <utility>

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

bool IsWord(const MifToken& token, const char* upperCaseWord) {
  return token.kind == Kind::Word && Upper(token) == upperCaseWord;
}

// What each state waits for, as the message about anything else says it.
const char* Expected(int expect) {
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
  };
  return kTexts[expect];
}

}  // namespace

MifParser::MifParser(const memread::ReadContext& context, memread::Refusal& refusal)
    : context_(context), refusal_(refusal) {
  values_.fill("0");
}

void MifParser::Unexpected(const MifToken& token) {
  refusal_.AtLine(token.line, "unexpected " + memread::Quoted(token.text) + " (expected " +
                                  Expected(static_cast<int>(expect_)) + ")");
}

void MifParser::Take(const MifToken& token) {
  switch (expect_) {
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
      if (!IsWord(token, "BEGIN")) return Unexpected(token);
      expect_ = Expect::Entry;
      return;
    case Expect::Entry:
      return TakeEntryStart(token);
    case Expect::Colon:
    case Expect::RangeColon:
      if (token.kind != Kind::Colon) return Unexpected(token);
      expect_ = Expect::FirstValue;
      return;
    case Expect::RangeFirst:
      if (token.kind != Kind::Word) return Unexpected(token);
      if (const auto address = Address(token)) {
        first_ = *address;
        firstText_ = token.text;
        expect_ = Expect::RangeDots;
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
        if (last_ < first_) {
          refusal_.AtLine(token.line, "illegal address range " + RangeText() + " (first address greater than last)");
          return;
        }
        expect_ = Expect::RangeClose;
      }
      return;
    case Expect::RangeClose:
      if (token.kind != Kind::CloseBracket) return Unexpected(token);
      MarkRangeGiven(token.line);
      expect_ = Expect::RangeColon;
      return;
    case Expect::FirstValue:
      if (token.kind != Kind::Word) return Unexpected(token);
      TakeValue(token);
      expect_ = Expect::MoreValues;
      return;
    case Expect::MoreValues:
      if (token.kind == Kind::Semicolon) {
        if (isRange_) FillRange();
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
  if (expect_ == Expect::Nothing) return;
  refusal_.AtLine(lastLine,
                  std::string("unexpected end of file (expected ") + Expected(static_cast<int>(expect_)) + ")");
}

void MifParser::TakeKeyword(const MifToken& token) {
  if (token.kind != Kind::Word) return Unexpected(token);
  const std::string word = Upper(token);
  constexpr std::pair<const char*, Keyword> kKeywords[] = {{"WIDTH", Keyword::Width},
                                                           {"DEPTH", Keyword::Depth},
                                                           {"ADDRESS_RADIX", Keyword::AddressRadix},
                                                           {"DATA_RADIX", Keyword::DataRadix}};
  for (const auto& [name, keyword] : kKeywords) {
    if (word == name) {
      keyword_ = keyword;
      keywordLine_ = token.line;
      expect_ = Expect::Equals;
      return;
    }
  }
  if (word != "CONTENT") {
    refusal_.AtLine(token.line, "unknown keyword " + memread::Quoted(token.text));
  } else if (widthLine_ == 0) {
    refusal_.AtLine(token.line, "no WIDTH statement before CONTENT");
  } else if (depthLine_ == 0) {
    refusal_.AtLine(token.line, "no DEPTH statement before CONTENT");
  } else {
    expect_ = Expect::Begin;
  }
}

void MifParser::TakeHeaderValue(const MifToken& token) {
  expect_ = Expect::HeaderEnd;
  if (keyword_ == Keyword::Width) return TakeWidth(token);
  if (keyword_ == Keyword::Depth) return TakeDepth(token);
  const std::string name = Upper(token);
  const auto* radix =
      std::find_if(std::begin(kRadixes), std::end(kRadixes), [&](const RadixName& r) { return name == r.name; });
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
  const auto addressWidth =
      depth && *depth <= static_cast<std::uint32_t>(1 << rules::kWidestAddress)
          ? rules::AddressWidthForDepth(static_cast<int>(*depth), context_.minAddressWidth, context_.maxAddressWidth)
          : std::nullopt;
  if (!depth) {
    refusal_.AtLine(token.line, start + " (must be an unsigned integer)");
  } else if (!addressWidth) {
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
  rangeValues_.clear();
  if (IsWord(token, "END")) {
    expect_ = Expect::EndSemicolon;
  } else if (token.kind == Kind::OpenBracket) {
    isRange_ = true;
    expect_ = Expect::RangeFirst;
  } else if (token.kind != Kind::Word) {
    Unexpected(token);
  } else if (const auto address = Address(token)) {
    isRange_ = false;
    next_ = *address;
    expect_ = Expect::Colon;
  }
}

void MifParser::TakeValue(const MifToken& token) {
  const auto value = Value(token);
  if (!value) return;
  if (isRange_) {
    if (rangeValues_.size() > last_ - first_) {
      refusal_.AtLine(token.line, "more values than the " + std::to_string(last_ - first_ + 1) +
                                      " addresses of range " + RangeText());
      return;
    }
    rangeValues_.push_back(*value);
    return;
  }
  if (next_ >= depth_) {
    refusal_.AtLine(token.line, "value " + memread::Quoted(token.text) + " falls at address " + AddressText(next_) +
                                    ", beyond the last address " + LastAddressText());
  } else if (givenOnLine_[next_] != 0) {
    refusal_.AtLine(token.line, "address " + AddressText(next_) + " is given twice (first on line " +
                                    std::to_string(givenOnLine_[next_]) + ")");
  } else {
    values_[next_] = *value;
    givenOnLine_[next_] = token.line;
    ++next_;
  }
}

void MifParser::MarkRangeGiven(long line) {
  for (std::uint32_t address = first_; address <= last_; ++address) {
    if (givenOnLine_[address] != 0) {
      refusal_.AtLine(line, "address " + AddressText(address) + " is given twice (first on line " +
                                std::to_string(givenOnLine_[address]) + ")");
      return;
    }
    givenOnLine_[address] = line;
  }
}

void MifParser::FillRange() {
  for (std::uint32_t address = first_; address <= last_; ++address) {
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
  const bool negative = dataRadix_ == MifRadix::Dec && !text.empty() && text.front() == '-';
  const std::string digits = text.substr(negative ? 1 : 0);
  if (!memread::AllDigits(digits, radix.base)) {
    refusal_.AtLine(token.line, "illegal value " + memread::Quoted(token.text) + " for radix " + radix.name);
    return std::nullopt;
  }
  switch (dataRadix_) {
    case MifRadix::Bin:
      return memread::BinaryToHex(digits);
    case MifRadix::Oct:
      return memread::OctalToHex(digits);
    default:
      return rules::TruncateLeadingZerosAndSpaces(rules::ascii::UpperCase(text));
  }
}

std::string MifParser::AddressText(std::uint32_t address) const {
  return memread::DigitsText(address, Named(addressRadix_).base);
}

std::string MifParser::LastAddressText() const {
  return AddressText(depth_ - 1) + " (depth " + std::to_string(depth_) + ")";
}

std::string MifParser::RangeText() const {
  return "\"[" + firstText_.Shown() + ".." + lastText_.Shown() + "]\"";
}

memread::MemoryImage MifParser::Image() const {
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
  image.values = values_;
  image.valueLines = givenOnLine_;
  return image;
}

}  // namespace mif
