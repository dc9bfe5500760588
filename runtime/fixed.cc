#include "runtime/fixed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "runtime/errors.h"
#include "runtime/expansion.h"

namespace runtime {

std::string FloatToStrF(double value, int precision, int decimals, DecimalSeparator separator) {
  // The expansion has 18 digits, so more cannot be kept; the bounds also keep
  // `exponent + 1 + decimals` far from overflowing.
  if (precision < 1 || precision > kExpansionDigits || decimals < 0 ||
      decimals > kExpansionDigits) {
    throw std::invalid_argument("FloatToStrF: precision must be 1 to 18, decimals 0 to 18");
  }
  if (!std::isfinite(value)) throw EInvalidOp();

  // Kept digits, most significant first; the first is worth 10^exponent.
  std::string kept;
  int exponent = 0;
  if (value != 0) {
    const DecimalExpansion expansion = ExpandDecimal(std::fabs(value));
    exponent = expansion.exponent;
    const int keep = std::min(precision, exponent + 1 + decimals);
    if (keep >= 0) {
      kept.assign(expansion.digits.data(), static_cast<std::size_t>(keep));
      const bool roundUp =
          keep < kExpansionDigits && expansion.digits[static_cast<std::size_t>(keep)] >= '5';
      if (roundUp) {
        // Carry from the last kept digit; all nines become a single 1 one
        // place higher (also when nothing was kept: 0.005 -> 0.01).
        auto nonNine = kept.find_last_not_of('9');
        if (nonNine == std::string::npos) {
          // Not `kept = "1"`: gcc 12 at -O3 sees a possible overlap in that
          // copy and warns (-Wrestrict, a false positive).
          kept.assign(1, '1');
          ++exponent;
        } else {
          ++kept[nonNine];
          kept.resize(nonNine + 1);
        }
      }
      kept.resize(kept.find_last_not_of('0') + 1);  // npos + 1 == 0 empties it
    }
  }

  const std::string_view decimalSymbol = separator.Utf8();
  std::string text;
  if (kept.empty()) {
    text.append("0").append(decimalSymbol).append(static_cast<std::size_t>(decimals), '0');
    if (decimals == 0) text.resize(1);
    return text;
  }

  if (value < 0) text.push_back('-');
  const auto digitAt = [&kept](int index) {
    return index >= 0 && static_cast<std::size_t>(index) < kept.size()
               ? kept[static_cast<std::size_t>(index)]
               : '0';
  };

  if (exponent < precision) {
    // The digit worth 10^place sits at index exponent - place.
    for (int place = std::max(exponent, 0); place >= 0; --place)
      text.push_back(digitAt(exponent - place));
    if (decimals > 0) {
      text.append(decimalSymbol);
      for (int place = 1; place <= decimals; ++place) text.push_back(digitAt(exponent + place));
    }
    return text;
  }

  text.push_back(kept[0]);
  if (kept.size() > 1) text.append(decimalSymbol).append(kept, 1);
  text.push_back('E');
  if (exponent < 10) text.push_back('0');
  char power[8];
  const auto written = std::to_chars(std::begin(power), std::end(power), exponent);
  text.append(power, written.ptr);
  return text;
}

}  // namespace runtime
