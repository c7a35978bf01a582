#include "batch/csv_reader.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace batch {
namespace {

// The first buffer; it doubles whenever a record fills half of it.
constexpr std::size_t kFirstBuffer = 1 << 16;
constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

CsvReader::CsvReader(ByteSource& source) : source_(source) {}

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
  // block, which is fine for a header of any sensible length.
  std::array<std::size_t, 3> counts{};
  constexpr std::array<char, 3> kCandidates{',', ';', '\t'};
  bool quoted = false;
  for (std::size_t i = 0;; ++i) {
    if (!fill(i)) break;
    const char c = buffer_[begin_ + i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') break;
    for (std::size_t k = 0; k < kCandidates.size(); ++k) counts[k] += c == kCandidates[k] ? 1U : 0U;
  }
  std::size_t best = 0;
  for (std::size_t k = 1; k < kCandidates.size(); ++k) {
    if (counts[k] > counts[best]) best = k;
  }
  separator_ = kCandidates[best];
}

bool CsvReader::parseRecord(CsvRecord& record) {
  spans_.clear();
  unescaped_.clear();
  nonAscii_ = false;
  record.fault = {};
  record.faultCell = 0;
  // Skip empty lines.
  for (;;) {
    if (!fill(0)) return false;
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
  std::size_t i = 0;  // offset from begin_ of the byte being looked at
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
      if (doubled) {
        unescaped_.append(buffer_.data() + begin_ + pieceStart, i - pieceStart);
        spans_.push_back({true, unescapedStart, unescaped_.size() - unescapedStart});
      } else {
        spans_.push_back({false, start + 1, i - start - 1});
      }
      if (!closed) {
        if (record.fault.empty()) {
          record.fault = "unterminated quoted cell";
          record.faultCell = spans_.size() - 1;
        }
        break;
      }
      ++i;  // the closing quote
      // After the closing quote: the separator, the line end, or the end of input.
      if (!fill(i)) break;
      char c = buffer_[begin_ + i];
      if (c == '\r' && fill(i + 1) && buffer_[begin_ + i + 1] == '\n') c = buffer_[begin_ + ++i];
      if (c == separator_) {
        ++i;
        continue;
      }
      if (c == '\n') {
        ++i;
        ++line_;
        break;
      }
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
      break;
    }
    // An unquoted cell runs to the separator or the line end (a CR before LF is dropped).
    for (;;) {
      const char* const base = buffer_.data() + begin_;
      const char* p = base + i;
      const char* const end = buffer_.data() + end_;
      unsigned char high = 0;
      while (p < end && *p != separator_ && *p != '\n') high |= static_cast<unsigned char>(*p++);
      nonAscii_ = nonAscii_ || high >= 0x80;
      i = static_cast<std::size_t>(p - base);
      if (p < end || !refill(i)) break;
    }
    const bool more = fill(i);
    const char stop = more ? buffer_[begin_ + i] : '\n';
    std::size_t length = i - start;
    if (stop == '\n' && length > 0 && buffer_[begin_ + i - 1] == '\r') --length;
    spans_.push_back({false, start, length});
    if (!more) break;
    ++i;
    if (stop == '\n') {
      ++line_;
      break;
    }
  }
  // Views are made once the record is complete: the block may move while it is read.
  record.cells.resize(spans_.size());
  for (std::size_t k = 0; k < spans_.size(); ++k) {
    const CellSpan& span = spans_[k];
    const char* base = span.unescaped ? unescaped_.data() : buffer_.data() + begin_;
    record.cells[k] = std::string_view(base + span.offset, span.length);
  }
  begin_ += i;
  return true;
}

void CsvReader::decode(CsvRecord& record) {
  if (!nonAscii_) return;
  if (encoding_ == TextEncoding::undecided) {
    const bool utf8 = std::all_of(record.cells.begin(), record.cells.end(),
                                  [](std::string_view cell) { return isValidUtf8(cell); });
    encoding_ = utf8 ? TextEncoding::utf8 : TextEncoding::cp932;
  }
  if (encoding_ == TextEncoding::utf8) {
    for (std::size_t k = 0; k < record.cells.size(); ++k) {
      if (!isValidUtf8(record.cells[k]) && record.fault.empty()) {
        record.fault = "not valid UTF-8";
        record.faultCell = k;
      }
    }
    return;
  }
  // CP932: the converted cells go to one buffer, sized first so that the views stay put.
  decoded_.clear();
  std::size_t size = 0;
  for (const std::string_view cell : record.cells) size += 3 * cell.size();
  decoded_.reserve(size);
  for (std::size_t k = 0; k < record.cells.size(); ++k) {
    const std::string_view cell = record.cells[k];
    if (!hasNonAscii(cell)) continue;
    const std::size_t start = decoded_.size();
    if (!decoder_.appendUtf8(cell, decoded_) && record.fault.empty()) {
      record.fault = "not valid CP932";
      record.faultCell = k;
    }
    record.cells[k] = std::string_view(decoded_.data() + start, decoded_.size() - start);
  }
}

bool CsvReader::readRecord(CsvRecord& record) {
  if (!started_) {
    started_ = true;
    if (fill(2) && std::string_view(buffer_.data() + begin_, 3) == kBom) {
      begin_ += 3;
      encoding_ = TextEncoding::utf8;
    }
    detectSeparator();
  }
  if (!parseRecord(record)) return false;
  decode(record);
  return true;
}

}  // namespace batch
