#include "forms/common/text.h"

namespace forms {

std::string ErrorBoxText(std::string message) {
  // In UTF-8 the last byte of any character above U+007F is above 0x7F, so
  // the last byte decides as the last character would.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

std::string WithLineBreaks(std::string_view text, std::string_view lineBreak) {
  std::string written;
  written.reserve(text.size());
  ForEachLine(
      text, [&](std::string_view line) { written += line; }, [&] { written += lineBreak; });
  return written;
}

}  // namespace forms
