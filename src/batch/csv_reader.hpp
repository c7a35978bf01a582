#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/byte_source.hpp"
#include "batch/text_encoding.hpp"

namespace batch {

/// TextEncoding: how the index is written. Decided by the first record that holds a byte above
/// 0x7F: UTF-8 when that record is valid UTF-8, else CP932. A leading UTF-8 BOM decides UTF-8.
enum class TextEncoding : std::uint8_t { undecided, utf8, cp932 };

/// CsvRecord: one record of the index, its cells in UTF-8. The views stay valid until the next
/// call of CsvReader::readRecord.
struct CsvRecord {
  std::size_t line = 0;  // line of the input where the record starts, from 1
  std::vector<std::string_view> cells;
  // Empty for a well-formed record; else why it is not ("unterminated quoted cell", "text
  // after a closing quote", "not valid UTF-8", "not valid CP932"), in cell `faultCell`.
  std::string_view fault;
  std::size_t faultCell = 0;
};

/// CsvReader: reads an RFC 4180 index from `source` record by record, with flat memory (a
/// buffer of 64 KiB, doubled whenever one record fills half of it). Quoted cells may hold
/// separators, doubled quotes and line ends; a record ends at LF or CR LF; lines without any byte
/// are skipped. The separator is the one of ',' ';' and tab that occurs most often outside quotes
/// in the first record (',' on a tie or when none occurs). A UTF-8 BOM at the start is dropped.
/// Bytes are scanned for the ASCII delimiters before they are decoded, which is sound for CP932
/// too: no trail byte of CP932 is below 0x40.
class CsvReader {
 public:
  explicit CsvReader(ByteSource& source);

  /// readRecord: the next record into `record`; false at the end of input or on a read error
  /// (then readError() is the errno).
  bool readRecord(CsvRecord& record);

  int readError() const { return readError_; }
  char separator() const { return separator_; }
  TextEncoding encoding() const { return encoding_; }

 private:
  struct CellSpan {
    bool unescaped;  // in unescaped_ rather than the input block
    std::size_t offset;
    std::size_t length;
  };

  // Makes sure at least one byte past `at` is buffered or the input is at its end; may move the
  // buffered bytes (offsets relative to begin_ stay valid). Returns false at the end of input.
  bool fill(std::size_t at) { return begin_ + at < end_ || refill(at); }
  bool refill(std::size_t at);
  bool parseRecord(CsvRecord& record);
  void detectSeparator();
  void decode(CsvRecord& record);

  ByteSource& source_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // first byte not yet parsed
  std::size_t end_ = 0;    // end of the buffered bytes
  bool atEnd_ = false;
  bool started_ = false;
  int readError_ = 0;
  char separator_ = ',';
  TextEncoding encoding_ = TextEncoding::undecided;
  std::size_t line_ = 1;
  bool nonAscii_ = false;  // the record being read has a byte above 0x7F
  std::vector<CellSpan> spans_;
  std::string unescaped_;
  std::string decoded_;
  Cp932Decoder decoder_;
};

}  // namespace batch
