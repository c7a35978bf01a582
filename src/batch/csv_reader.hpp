#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/byte_source.hpp"

namespace batch {

/// TextEncoding: how the index is being read. Guessed, the first record that holds a byte above
/// 0x7F decides: UTF-8 when that record is valid UTF-8, else CP932; a leading UTF-8 BOM decides
/// UTF-8. `undecided` while no such record has come.
enum class TextEncoding : std::uint8_t { undecided, utf8, cp932 };

/// InputEncoding: what `--input-encoding` asks: guess (the default), or every record in UTF-8
/// or in CP932 only.
enum class InputEncoding : std::uint8_t { guess, utf8, cp932 };

/// kDefaultMaxRecordBytes: the cap on one record's size (1 MiB), not counting its line end.
inline constexpr std::size_t kDefaultMaxRecordBytes = std::size_t{1} << 20;

/// kMostMaxRecordBytes: the highest cap that `--max-record-bytes` accepts (1 GiB), so that a
/// run's memory stays bounded whatever the index holds.
inline constexpr std::size_t kMostMaxRecordBytes = std::size_t{1} << 30;

/// ReaderOptions: the encoding asked for and the cap on a record's size in bytes (at least 1).
struct ReaderOptions {
  InputEncoding encoding = InputEncoding::guess;
  std::size_t maxRecordBytes = kDefaultMaxRecordBytes;
};

/// ReaderState: where a reader stands between two records: the line the next record may start
/// on, the encoding decided so far and the line that decided it (0: the BOM or the encoding
/// asked for). A reader resumed from it (the constructor below) reads on as this one would.
struct ReaderState {
  std::size_t line = 1;
  TextEncoding encoding = TextEncoding::undecided;
  std::size_t decidedLine = 0;
};

/// CsvRecord: one record of the index, its cells in UTF-8. The views stay valid until the next
/// call of CsvReader::readRecord.
struct CsvRecord {
  std::size_t line = 0;  // line of the input where the record starts, from 1
  std::vector<std::string_view> cells;
  // Empty for a well-formed record; else why it is not ("text after a closing quote", "not
  // valid UTF-8, ...", "not valid CP932, ...", "UTF-8 text, but ..."), in cell `faultCell`.
  // Cells that did not decode hold U+FFFD for each byte that did not, so they are valid UTF-8.
  std::string_view fault;
  std::size_t faultCell = 0;
};

/// CsvReader: reads an RFC 4180 index from `source` record by record, with memory bounded by
/// the record cap (a buffer of 64 KiB, doubled whenever one record fills half of it, never
/// beyond what one record of the cap needs). Quoted cells may hold separators, doubled quotes
/// and line ends; a record ends at LF or CR LF; lines without any byte and records whose cells
/// are all empty or blanks and tabs (",,,," as spreadsheets save empty rows, " , , ") are
/// skipped. The separator is the one of ',' ';' and tab that occurs most often outside quotes in
/// the first record (',' on a tie or when none occurs). A UTF-8 BOM at the start is dropped; it
/// decides UTF-8 unless CP932 is asked for.
/// Bytes are scanned for the ASCII delimiters before they are decoded, which is sound for CP932
/// too: no trail byte of CP932 is below 0x40.
///
/// Guessed encoding (TextEncoding above): once CP932 was decided, a later record that is
/// well-formed UTF-8 with a byte that is not a half-width katakana is a fault (UTF-8 text in a
/// file read as CP932); once either was decided, a record that does not decode is a fault; both
/// name the line that decided. With an encoding asked for, only a record that does not decode
/// is a fault.
///
/// Reading stops (readRecord false, stopFault() says why, as "line L: why" with the line where
/// the record began) at a record longer than the cap, at a quoted cell still open at the cap or
/// at the end of the input, and before the first record when the first line ends in a CR alone.
class CsvReader {
 public:
  explicit CsvReader(ByteSource& source, ReaderOptions options = {});
  /// A reader of the bytes that follow a record boundary of an index whose header was read with
  /// `separator`, from `state` (another reader's state() at that boundary): no BOM is looked
  /// for and no separator detected, so that a part of an index cut at record boundaries reads
  /// exactly as the same bytes read in one pass would.
  CsvReader(ByteSource& source, ReaderOptions options, char separator, ReaderState state);

  /// readRecord: the next record into `record`; false at the end of input, on a read error
  /// (then readError() is the errno) or at a fault that stops the reading (stopFault()).
  bool readRecord(CsvRecord& record);

  int readError() const { return readError_; }
  /// stopFault: empty, or why reading stopped before the end of the input.
  const std::string& stopFault() const { return stopFault_; }
  char separator() const { return separator_; }
  TextEncoding encoding() const { return encoding_; }
  ReaderState state() const { return {line_, encoding_, decidedLine_}; }
  /// unparsed: the bytes read from the source and not yet parsed (they follow the last record
  /// given, or the empty lines after it); inputEnded: the source said end of input or failed.
  std::string_view unparsed() const { return {buffer_.data() + begin_, end_ - begin_}; }
  bool inputEnded() const { return atEnd_; }

 private:
  struct CellSpan {
    bool unescaped;  // in unescaped_ rather than the input block
    std::size_t offset;
    std::size_t length;
  };
  enum class Parsed : std::uint8_t { record, end, stopped };

  // Makes sure at least one byte past `at` is buffered or the input is at its end; may move the
  // buffered bytes (offsets relative to begin_ stay valid). Returns false at the end of input
  // and past the cap (then capped_).
  bool fill(std::size_t at) {
    if (at > limit_) {
      capped_ = true;
      return false;
    }
    return begin_ + at < end_ || refill(at);
  }
  bool refill(std::size_t at);
  Parsed parseRecord(CsvRecord& record);
  bool parsePlainRecord(CsvRecord& record);
  void detectSeparator();
  void decode(CsvRecord& record);
  void decodeCells(CsvRecord& record, TextEncoding as);
  void setEncodingFault(CsvRecord& record, std::size_t cell, std::string_view what, bool replaced);

  ByteSource& source_;
  ReaderOptions options_;
  std::size_t limit_;  // the last offset from a record's start that may be looked at
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // first byte not yet parsed
  std::size_t end_ = 0;    // end of the buffered bytes
  bool atEnd_ = false;
  bool started_ = false;
  bool capped_ = false;  // the record being read reached the cap
  bool crOnly_ = false;  // the first line ends in a CR alone
  int readError_ = 0;
  std::string stopFault_;
  char separator_ = ',';
  TextEncoding encoding_ = TextEncoding::undecided;
  std::size_t decidedLine_ = 0;  // the line whose record decided a guessed encoding; 0: the BOM
  std::size_t line_ = 1;
  bool nonAscii_ = false;  // the record being read has a byte above 0x7F
  std::vector<CellSpan> spans_;
  std::string unescaped_;
  std::string decoded_;
  std::vector<std::pair<std::size_t, std::size_t>> decodedSpans_;  // offset, length
  std::string faultText_;
};

}  // namespace batch
