#include "batch/csv_reader.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "batch/columns.hpp"
#include "encoding/cp932_decoding.hpp"
#include "encoding/utf8.hpp"

namespace batch {
namespace {

using encoding::appendRepairedUtf8;
using encoding::hasNonAscii;
using encoding::isValidUtf8;
using encoding::onlyHalfWidthKatakana;

// The first buffer; it doubles whenever a record fills half of it.
constexpr std::size_t kFirstBuffer = 1 << 16;
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::size_t kKeptView = static_cast<std::size_t>(-1);  // a cell not converted
constexpr std::string_view kReplaced = "; bytes that do not decode are written as U+FFFD";

// Cells are read trimmed: a row of blank cells (` , , ,`) is an empty row as `,,,,` is.
bool allCellsBlank(const CsvRecord& record) {
  return std::all_of(record.cells.begin(), record.cells.end(),
                     [](std::string_view cell) { return trimBlanks(cell).empty(); });
}

constexpr std::uint64_t kOnes = 0x0101010101010101U;
constexpr std::uint64_t kHighs = 0x8080808080808080U;

std::uint64_t loadWord(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// The top bit of each byte of `word` that is c, for `spread` = c * kOnes: the seven low bits
// of a byte plus 0x7F reach its top bit unless they are all zero, and no byte carries into the
// next, so every byte is told exactly (eight bytes tested at a time).
std::uint64_t bytesEqual(std::uint64_t word, std::uint64_t spread) {
  const std::uint64_t x = word ^ spread;
  return ~(((x & ~kHighs) + ~kHighs) | x | ~kHighs);
}

// The first separator or LF in [p, end), or end; `high` gathers the bits of the bytes before
// it (a byte above 0x7F sets its top bit).
const char* findCellEnd(const char* p, const char* end, char separator, unsigned char& high) {
  const std::uint64_t separators = static_cast<unsigned char>(separator) * kOnes;
  std::uint64_t bits = 0;
  for (; end - p >= 8; p += 8) {
    const std::uint64_t word = loadWord(p);
    const std::uint64_t found = bytesEqual(word, separators) | bytesEqual(word, '\n' * kOnes);
    if (found != 0) {
      const int before = std::countr_zero(found) / 8;  // bytes before the delimiter
      bits |= word & ((std::uint64_t{1} << (8 * before)) - 1);
      p += before;
      high = static_cast<unsigned char>(high | ((bits & kHighs) != 0 ? 0x80 : 0));
      return p;
    }
    bits |= word;
  }
  high = static_cast<unsigned char>(high | ((bits & kHighs) != 0 ? 0x80 : 0));
  while (p < end && *p != separator && *p != '\n') high |= static_cast<unsigned char>(*p++);
  return p;
}

}  // namespace

CsvReader::CsvReader(ByteSource& source, ReaderOptions options)
    : source_(source),
      options_(options),
      // The cap's last byte may be followed by CR LF; a byte beyond those is over the cap. A cap
      // beyond any memory is no cap, and must not wrap around.
      limit_(std::clamp<std::size_t>(options.maxRecordBytes, 1,
                                     std::numeric_limits<std::size_t>::max() / 4) +
             1) {}

CsvReader::CsvReader(ByteSource& source, ReaderOptions options, char separator, ReaderState state)
    : CsvReader(source, options) {
  started_ = true;
  separator_ = separator;
  line_ = state.line;
  encoding_ = state.encoding;
  decidedLine_ = state.decidedLine;
}

bool CsvReader::refill(std::size_t at) {
  while (begin_ + at >= end_) {
    if (atEnd_) return false;
    if (begin_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
      end_ -= begin_;
      begin_ = 0;
    }
    if (buffer_.empty() || buffer_.size() - end_ < buffer_.size() / 2) {
      buffer_.resize(std::max(buffer_.size() * 2, kFirstBuffer));
    }
    const ReadOutcome outcome = source_.read({buffer_.data() + end_, buffer_.size() - end_});
    if (outcome.error != 0) {
      readError_ = outcome.error;
      atEnd_ = true;
      return false;
    }
    if (outcome.size == 0) {
      atEnd_ = true;
      return false;
    }
    end_ += outcome.size;
  }
  return true;
}

void CsvReader::detectSeparator() {
  // Counts the candidates in the first line outside quotes; the first line may be cut by the
  // cap, which is fine for a header of any sensible length.
  std::array<std::size_t, 3> counts{};
  constexpr std::array<char, 3> kCandidates{',', ';', '\t'};
  bool quoted = false;
  for (std::size_t i = 0;; ++i) {
    if (!fill(i)) break;
    const char c = buffer_[begin_ + i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') break;
    if (c == '\r' && fill(i + 1) && buffer_[begin_ + i + 1] != '\n' &&
        buffer_[begin_ + i + 1] != '\r') {
      crOnly_ = true;
      break;
    }
    for (std::size_t k = 0; k < kCandidates.size(); ++k) counts[k] += c == kCandidates[k] ? 1U : 0U;
  }
  std::size_t best = 0;
  for (std::size_t k = 1; k < kCandidates.size(); ++k) {
    if (counts[k] > counts[best]) best = k;
  }
  separator_ = kCandidates[best];
}

CsvReader::Parsed CsvReader::parseRecord(CsvRecord& record) {
  spans_.clear();
  unescaped_.clear();
  nonAscii_ = false;
  capped_ = false;
  record.fault = {};
  record.faultCell = 0;
  // Skip empty lines.
  for (;;) {
    if (!fill(0)) return Parsed::end;
    const char c = buffer_[begin_];
    if (c == '\n') {
      ++begin_;
      ++line_;
    } else if (c == '\r' && fill(1) && buffer_[begin_ + 1] == '\n') {
      begin_ += 2;
      ++line_;
    } else {
      break;
    }
  }
  record.line = line_;
  if (parsePlainRecord(record)) return Parsed::record;
  std::size_t i = 0;        // offset from begin_ of the byte being looked at
  std::size_t lineEnd = 0;  // bytes of the line end that closed the record
  bool open = false;        // a quoted cell was still open where the record stopped
  for (;;) {
    const std::size_t start = i;
    if (fill(i) && buffer_[begin_ + i] == '"') {
      // A quoted cell: a view of the input while no doubled quote occurs, else unescaped.
      ++i;
      std::size_t pieceStart = i;
      bool doubled = false;
      const std::size_t unescapedStart = unescaped_.size();
      bool closed = false;
      while (fill(i)) {
        const char c = buffer_[begin_ + i];
        if (c == '"') {
          if (fill(i + 1) && buffer_[begin_ + i + 1] == '"') {
            unescaped_.append(buffer_.data() + begin_ + pieceStart, i + 1 - pieceStart);
            doubled = true;
            i += 2;
            pieceStart = i;
            continue;
          }
          closed = true;
          break;
        }
        if (c == '\n') ++line_;
        nonAscii_ = nonAscii_ || static_cast<unsigned char>(c) >= 0x80;
        ++i;
      }
      if (!closed) {
        open = true;
        break;
      }
      if (doubled) {
        unescaped_.append(buffer_.data() + begin_ + pieceStart, i - pieceStart);
        spans_.push_back({true, unescapedStart, unescaped_.size() - unescapedStart});
      } else {
        spans_.push_back({false, start + 1, i - start - 1});
      }
      ++i;  // the closing quote
      // After the closing quote: the separator, the line end, or the end of input.
      if (!fill(i)) break;
      char c = buffer_[begin_ + i];
      if (c == '\r' && fill(i + 1) && buffer_[begin_ + i + 1] == '\n') {
        c = buffer_[begin_ + ++i];
        lineEnd = 1;
      }
      if (c == separator_) {
        lineEnd = 0;
        ++i;
        continue;
      }
      if (c == '\n') {
        ++lineEnd;
        ++i;
        ++line_;
        break;
      }
      lineEnd = 0;
      if (record.fault.empty()) {
        record.fault = "text after a closing quote";
        record.faultCell = spans_.size() - 1;
      }
      // Skip to the next separator or line end so that the record stays in step.
      while (fill(i) && buffer_[begin_ + i] != separator_ && buffer_[begin_ + i] != '\n') ++i;
      if (!fill(i)) break;
      if (buffer_[begin_ + i] == separator_) {
        ++i;
        continue;
      }
      ++i;
      ++line_;
      lineEnd = i >= 2 && buffer_[begin_ + i - 2] == '\r' ? 2 : 1;
      break;
    }
    // An unquoted cell runs to the separator or the line end (a CR before LF is dropped); it is
    // scanned no further than the cap.
    for (;;) {
      const char* const base = buffer_.data() + begin_;
      const char* p = base + i;
      const char* const end = base + std::min(end_ - begin_, limit_ + 1);
      unsigned char high = 0;
      p = findCellEnd(p, end, separator_, high);
      nonAscii_ = nonAscii_ || high >= 0x80;
      i = static_cast<std::size_t>(p - base);
      if (p < end || !fill(i)) break;
    }
    const bool more = fill(i);
    const char stop = more ? buffer_[begin_ + i] : '\n';
    std::size_t length = i - start;
    if (stop == '\n' && length > 0 && buffer_[begin_ + i - 1] == '\r') --length;
    spans_.push_back({false, start, length});
    if (!more) break;
    ++i;
    if (stop == '\n') {
      lineEnd = 1 + (i - 1 - start - length);
      ++line_;
      break;
    }
  }
  if (readError_ != 0) return Parsed::end;
  const std::size_t size = i - lineEnd;
  // Written out only for a fault: most records have none.
  const auto cap = [&] { return std::to_string(options_.maxRecordBytes); };
  if (open && capped_) {
    stopFault_ = "line " + std::to_string(record.line) + ": a quoted cell still open after " +
                 cap() + " bytes, the cap on a record (--max-record-bytes raises it)";
    return Parsed::stopped;
  }
  if (open) {
    stopFault_ =
        "line " + std::to_string(record.line) + ": a quoted cell still open at the end of the file";
    return Parsed::stopped;
  }
  if (capped_ || size > options_.maxRecordBytes) {
    stopFault_ = "line " + std::to_string(record.line) + ": a record longer than " + cap() +
                 " bytes, the cap on a record (--max-record-bytes raises it)";
    return Parsed::stopped;
  }
  // Views are made once the record is complete: the block may move while it is read.
  record.cells.resize(spans_.size());
  for (std::size_t k = 0; k < spans_.size(); ++k) {
    const CellSpan& span = spans_[k];
    const char* base = span.unescaped ? unescaped_.data() : buffer_.data() + begin_;
    record.cells[k] = std::string_view(base + span.offset, span.length);
  }
  begin_ += i;
  return Parsed::record;
}

bool CsvReader::parsePlainRecord(CsvRecord& record) {
  // A record that lies whole in the buffer, shorter than the cap, after a read that did not
  // fail, without a quote (as most are): its cells are cut at the separators in one pass, with
  // no look at the buffer's end or the cap at each cell. Any other takes parseRecord's way.
  if (readError_ != 0) return false;
  const char* const first = buffer_.data() + begin_;
  const std::size_t room = std::min(end_ - begin_, options_.maxRecordBytes);
  const auto* const lineEnd = static_cast<const char*>(std::memchr(first, '\n', room));
  if (lineEnd == nullptr) return false;
  const auto size = static_cast<std::size_t>(lineEnd - first);
  if (std::memchr(first, '"', size) != nullptr) return false;
  // The line is looked at a word at a time, however many cells end in a word.
  record.cells.clear();
  const std::uint64_t separators = static_cast<unsigned char>(separator_) * kOnes;
  const char* cell = first;
  const char* p = first;
  std::uint64_t bits = 0;  // every byte of the line or'ed, for the test of bytes above 0x7F
  for (; lineEnd - p >= 8; p += 8) {
    const std::uint64_t word = loadWord(p);
    bits |= word;
    for (std::uint64_t found = bytesEqual(word, separators); found != 0; found &= found - 1) {
      const char* const at = p + std::countr_zero(found) / 8;
      record.cells.emplace_back(cell, static_cast<std::size_t>(at - cell));
      cell = at + 1;
    }
  }
  for (; p < lineEnd; ++p) {
    bits |= static_cast<unsigned char>(*p);
    if (*p != separator_) continue;
    record.cells.emplace_back(cell, static_cast<std::size_t>(p - cell));
    cell = p + 1;
  }
  record.cells.emplace_back(cell, static_cast<std::size_t>(lineEnd - cell));
  // A CR before the LF belongs to the line end.
  std::string_view& last = record.cells.back();
  if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
  nonAscii_ = (bits & kHighs) != 0;
  begin_ += size + 1;
  ++line_;
  return true;
}

void CsvReader::setEncodingFault(CsvRecord& record, std::size_t cell, std::string_view what,
                                 bool replaced) {
  if (!record.fault.empty()) return;
  faultText_ = what;
  switch (options_.encoding) {
    case InputEncoding::guess:
      if (decidedLine_ == 0) {
        faultText_ += " (the file starts with a UTF-8 byte-order mark)";
      } else if (encoding_ == TextEncoding::utf8) {
        faultText_ += " (line " + std::to_string(decidedLine_) +
                      " decided UTF-8 for the file; --input-encoding cp932 reads it as CP932)";
      } else {
        faultText_ += " (line " + std::to_string(decidedLine_) +
                      " decided CP932 for the file; --input-encoding utf-8 reads it as UTF-8)";
      }
      break;
    case InputEncoding::utf8:
      faultText_ += " (--input-encoding utf-8)";
      break;
    case InputEncoding::cp932:
      faultText_ += " (--input-encoding cp932)";
      break;
  }
  if (replaced) faultText_ += kReplaced;
  record.fault = faultText_;
  record.faultCell = cell;
}

void CsvReader::decodeCells(CsvRecord& record, TextEncoding as) {
  // The converted cells go to one buffer; their views are made once it no longer moves. ASCII
  // cells keep their views of the input.
  decoded_.clear();
  decodedSpans_.clear();
  std::size_t bad = record.cells.size();
  for (std::size_t k = 0; k < record.cells.size(); ++k) {
    const std::string_view cell = record.cells[k];
    const std::size_t start = decoded_.size();
    if (!hasNonAscii(cell)) {
      decodedSpans_.emplace_back(kKeptView, 0);
      continue;
    }
    if (as == TextEncoding::utf8) {
      if (isValidUtf8(cell)) {
        decoded_.append(cell);
      } else {
        appendRepairedUtf8(cell, decoded_);
        bad = std::min(bad, k);
      }
    } else if (!encoding::appendUtf8OfCp932(cell, decoded_)) {
      bad = std::min(bad, k);
    }
    decodedSpans_.emplace_back(start, decoded_.size() - start);
  }
  for (std::size_t k = 0; k < record.cells.size(); ++k) {
    const auto [start, length] = decodedSpans_[k];
    if (start != kKeptView) record.cells[k] = std::string_view(decoded_.data() + start, length);
  }
  if (bad == record.cells.size()) return;
  setEncodingFault(record, bad, as == TextEncoding::utf8 ? "not valid UTF-8" : "not valid CP932",
                   true);
}

void CsvReader::decode(CsvRecord& record) {
  if (!nonAscii_) return;
  if (encoding_ == TextEncoding::undecided) {
    const bool utf8 = std::all_of(record.cells.begin(), record.cells.end(),
                                  [](std::string_view cell) { return isValidUtf8(cell); });
    encoding_ = utf8 ? TextEncoding::utf8 : TextEncoding::cp932;
    decidedLine_ = record.line;
  }
  if (encoding_ == TextEncoding::utf8) {
    const bool valid = std::all_of(record.cells.begin(), record.cells.end(),
                                   [](std::string_view cell) { return isValidUtf8(cell); });
    if (!valid) decodeCells(record, TextEncoding::utf8);
    return;
  }
  if (options_.encoding == InputEncoding::guess && decidedLine_ != record.line) {
    // Half-width katakana alone may be well-formed UTF-8 by chance; anything else that is
    // well-formed UTF-8 was not written in CP932. It stays as it is: valid UTF-8.
    // Most CP932 text fails as UTF-8 at its first byte: that test goes first.
    const bool utf8 = std::all_of(record.cells.begin(), record.cells.end(),
                                  [](std::string_view cell) { return isValidUtf8(cell); });
    for (std::size_t k = 0; utf8 && k < record.cells.size(); ++k) {
      if (!onlyHalfWidthKatakana(record.cells[k])) {
        setEncodingFault(record, k, "UTF-8 text in a file read as CP932", false);
        return;
      }
    }
  }
  decodeCells(record, TextEncoding::cp932);
}

bool CsvReader::readRecord(CsvRecord& record) {
  if (!stopFault_.empty()) return false;
  if (!started_) {
    started_ = true;
    if (options_.encoding == InputEncoding::utf8) encoding_ = TextEncoding::utf8;
    if (options_.encoding == InputEncoding::cp932) encoding_ = TextEncoding::cp932;
    // EF BB BF begins no CP932 text: under --input-encoding cp932 it is a mark that a
    // converting editor left, dropped as well.
    if (fill(2) && std::string_view(buffer_.data() + begin_, 3) == kBom) {
      begin_ += 3;
      if (options_.encoding != InputEncoding::cp932) encoding_ = TextEncoding::utf8;
    }
    detectSeparator();
    if (crOnly_) {
      stopFault_ = "line 1: the lines end in a CR alone; save the index with LF or CR LF line ends";
      return false;
    }
  }
  for (;;) {
    switch (parseRecord(record)) {
      case Parsed::end:
      case Parsed::stopped:
        return false;
      case Parsed::record:
        break;
    }
    if (record.fault.empty() && allCellsBlank(record)) continue;
    decode(record);
    return true;
  }
}

}  // namespace batch
