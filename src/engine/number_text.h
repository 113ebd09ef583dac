#pragma once
// Decimal text <-> double, identical on every C library.
#include <string>
#include <string_view>

namespace corvane {

// The value of the longest decimal prefix of text (digits, at most one '.', optional exponent
// introduced by e/E/d/D with optional sign, optional leading sign), as the C library's atof
// would give it, correctly rounded; 0 when there is no such prefix. Leading white space is skipped.
// Infinity and NaN words and hexadecimal notation are not numbers here.
double ParseDecimal(std::string_view text);

// printf("%.*f", decimals, value) without a size limit; "inf", "-inf", "nan", "-nan" as glibc writes them for
// non-finite values.
std::string FormatFixed(double value, int decimals);

// printf("%.*g", digits, value) for a finite value: rounded to that many significant digits, trailing
// zeros dropped, in scientific notation where %g chooses it ("1.18059162071741e+21").
std::string FormatSignificant(double value, int digits);

}  // namespace corvane
