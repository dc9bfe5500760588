// The drivers' log is UTF-8, whatever the console's code page: the texts
// they read from windows are UTF-16.
#ifndef SPEED_TESTS_WINE_UTF8_H_
#define SPEED_TESTS_WINE_UTF8_H_

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace wine_driver {

// `text` as UTF-8; an unpaired surrogate becomes U+FFFD.
inline std::string Utf8(std::wstring_view text) {
  if (text.empty()) {
    return {};
  }
  const int length = static_cast<int>(text.size());
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), size, nullptr, nullptr);
  return result;
}

}  // namespace wine_driver

#endif  // SPEED_TESTS_WINE_UTF8_H_
