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
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      written += lineBreak;
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      written += text[i];
    }
  }
  return written;
}

}  // namespace forms
