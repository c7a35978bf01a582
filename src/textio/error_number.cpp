#include "textio/error_number.hpp"

namespace textio {

std::string_view errorMessage(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::none:
      return "no error";
    case ErrorNumber::integerDigit:
      return "integer answer holds a byte that is not a digit of the number";
    case ErrorNumber::secondPoint:
      return "real answer holds a second decimal point before any digit";
    case ErrorNumber::leftOverBytes:
      return "real answer holds bytes after the number, or an exponent mark without digits";
    case ErrorNumber::realOverflow:
      return "real answer is larger than the largest single-precision value";
    case ErrorNumber::secondRadixMark:
      return "integer answer holds a second radix mark #";
    case ErrorNumber::badRadix:
      return "integer answer gives a radix outside 2 to 36";
    case ErrorNumber::accessDenied:
      return "device refused the write for lack of access or for a lock";
    case ErrorNumber::noDataTaken:
      return "device took no data";
    case ErrorNumber::endOfInput:
      return "end of input";
  }
  return "unknown error";
}

}  // namespace textio
