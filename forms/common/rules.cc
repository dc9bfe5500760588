/*
 * Stateless helpers for texts, font names and form measures, which can be called in any order.
 * ScaleBounds is the only one that relies on another: it passes each edge through MulDiv, so the
 * rounding there decides where every control lands. The rest work from their arguments alone.
 */
#include "forms/common/rules.h"

#include <cstdint>
#include <utility>

namespace forms {

// The cast to unsigned char matters where char is signed: bytes above 0x7F would be negative
// there, and a message ending in Cyrillic would gain no full stop.
std::string ErrorBoxText(std::string message) {
  // In UTF-8 the last byte of any character above U+007F is above 0x7F, so
  // the last byte decides as the last character would.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

std::string WithLineBreaks(std::string_view text, std::string_view lineBreak) {
  std::string written;
  written.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      written += lineBreak;
      // Steps over the LF of a CR LF, which would otherwise count as a second break.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      written += text[i];
    }
  }
  return written;
}

std::u32string ApplicationTitle(std::u32string_view fileName, char32_t (*toLower)(char32_t)) {
  // Without a dot, find gives npos and substr keeps the whole name.
  std::u32string title(fileName.substr(0, fileName.find(U'.')));
  if (title.size() > kMaxTitleLength) title.resize(kMaxTitleLength);
  for (std::size_t i = 1; i < title.size(); ++i) title[i] = toLower(title[i]);
  return title;
}

std::string_view MetricTwin(std::string_view family) {
  static constexpr std::pair<std::string_view, std::string_view> kTwins[] = {
      {"Times New Roman", "Liberation Serif"},
      {"Arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},
  };
  for (const auto& [windows, twin] : kTwins) {
    if (family == windows) return twin;
  }
  return {};
}

int MulDiv(int number, int numerator, int denominator) {
  std::int64_t product = std::int64_t{number} * numerator;
  // Widened before the sign change, since INT_MIN has no positive counterpart in int.
  std::int64_t divisor = denominator;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  const std::int64_t half = divisor / 2;
  // Division drops the fraction toward zero, so half the divisor is added to the magnitude and the
  // sign put back afterwards: -2160 / 96 becomes -(2208 / 96), which is -23.
  const std::int64_t rounded =
      product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
  return static_cast<int>(rounded);
}

Bounds ScaleBounds(const Bounds& bounds, int textHeight, int designTextHeight) {
  const int left = MulDiv(bounds.left, textHeight, designTextHeight);
  const int top = MulDiv(bounds.top, textHeight, designTextHeight);
  const int right = MulDiv(bounds.Right(), textHeight, designTextHeight);
  const int bottom = MulDiv(bounds.Bottom(), textHeight, designTextHeight);
  return {left, top, right - left, bottom - top};
}

}  // namespace forms
