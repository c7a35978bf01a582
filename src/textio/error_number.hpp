#pragma once

#include <cstdint>
#include <string_view>

namespace textio {

/// ErrorNumber: the numbers of the fatal input/output error report ("run-time error F6101").
enum class ErrorNumber : std::int32_t {
  none = 0,
  integerDigit = 6101,     // integer field: a byte that is not a digit of the number
  secondPoint = 6102,      // real field: a second decimal point before any digit
  leftOverBytes = 6103,    // real field: bytes after the number, or an exponent mark alone
  realOverflow = 6104,     // real field: a magnitude above 3.4028235e38
  secondRadixMark = 6302,  // integer field: a second "#"
  badRadix = 6303,         // integer field: a radix outside 2 to 36
  accessDenied = 6421,     // write refused for lack of access or for a lock
  noDataTaken = 6422,      // the device took no byte of a write
  endOfInput = 6501,       // no line at all, or a line whose last byte is 1A
};

/// errorMessage: the one-line English text that the report writes after "- ".
std::string_view errorMessage(ErrorNumber number);

}  // namespace textio
