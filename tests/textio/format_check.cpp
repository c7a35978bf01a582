// Compiled, not run: a format that does not fit its values must not compile. CTest compiles this
// file once with each FORMAT_CASE; case 0 fits and must compile, every other must fail.
#include <string_view>

#include "textio/record_writer.hpp"

namespace {

using namespace textio;

[[maybe_unused]] constexpr EditItem kOneReal[] = {lit(" "), column(7), real(8, 2)};
[[maybe_unused]] constexpr EditItem kColumnToTheLeft[] = {lit(" "), lit("abcdef"), column(3),
                                                          real(8, 2)};
[[maybe_unused]] constexpr EditItem kColumnAfterAText[] = {lit(" "), text(), column(30),
                                                           real(8, 2)};

[[maybe_unused]] void write(RecordSink& sink) {
#if FORMAT_CASE == 0
  writeFormatted(sink, kOneReal, 1.5F);
#elif FORMAT_CASE == 1
  writeFormatted(sink, kOneReal);  // a value too few
#elif FORMAT_CASE == 2
  writeFormatted(sink, kOneReal, 1.5F, 2.5F);  // a value too many
#elif FORMAT_CASE == 3
  writeFormatted(sink, kOneReal, std::string_view("x"));  // a text for a real field
#elif FORMAT_CASE == 4
  writeFormatted(sink, kOneReal, 1.5);  // a double, not a float
#elif FORMAT_CASE == 5
  writeFormatted(sink, kColumnToTheLeft, 1.5F);
#elif FORMAT_CASE == 6
  writeFormatted(sink, kColumnAfterAText, std::string_view("x"), 1.5F);
#endif
}

}  // namespace
