#include "forms/qt/regional.h"

#include <langinfo.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <utility>

#include <QtGlobal>

#include "runtime/decimal_separator.h"

static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide characters hold Unicode code points");

namespace forms {

namespace {

// Owns a locale object from newlocale().
class Locale {
 public:
  Locale(int categoryMask, const char* name) : locale_(newlocale(categoryMask, name, nullptr)) {}
  ~Locale() {
    if (locale_ != nullptr) freelocale(locale_);
  }
  Locale(const Locale&) = delete;
  Locale& operator=(const Locale&) = delete;
  Locale& operator=(Locale&& other) noexcept {
    std::swap(locale_, other.locale_);
    return *this;
  }

  explicit operator bool() const { return locale_ != nullptr; }
  locale_t get() const { return locale_; }

 private:
  locale_t locale_;
};

}  // namespace

char32_t SingleCharacter(const char* text, locale_t locale) {
  const std::size_t length = std::strlen(text);
  if (length == 0) return 0;
  // mbrtowc decodes in the calling thread's locale; uselocale changes that
  // for this thread only and is undone before returning.
  const locale_t previous = uselocale(locale);
  std::mbstate_t state{};
  wchar_t character = 0;
  const std::size_t used = std::mbrtowc(&character, text, length, &state);
  uselocale(previous);
  if (used != length) return 0;  // more than one character, or invalid
  return static_cast<char32_t>(character);
}

namespace {

// The user's decimal symbol when it is one character; 0 otherwise, and where
// no locale can be had.
char32_t UserSymbol(std::string_view desktopFormat) {
  // An empty name makes the C library pick the locale from the environment:
  // LC_ALL, LC_NUMERIC, LANG.
  const bool launchedWithLcAll = !qEnvironmentVariableIsEmpty("LC_ALL");
  const std::string desktopName(launchedWithLcAll ? std::string_view() : desktopFormat);
  Locale numeric(LC_NUMERIC_MASK, desktopName.c_str());
  if (!numeric && !desktopName.empty()) numeric = Locale(LC_NUMERIC_MASK, "");
  if (!numeric) return 0;
  // The symbol is written in that locale's own character set, so it is
  // decoded with the character classes of the same locale.
  const char* name = nl_langinfo_l(NL_LOCALE_NAME(LC_NUMERIC), numeric.get());
  const Locale both(LC_NUMERIC_MASK | LC_CTYPE_MASK, name);
  if (!both) return 0;
  return SingleCharacter(nl_langinfo_l(RADIXCHAR, both.get()), both.get());
}

}  // namespace

char32_t UserDecimalSeparator(std::string_view desktopFormat) {
  // No single character stands for ".", as the runtime's separator has it.
  return runtime::DecimalSeparator(UserSymbol(desktopFormat)).CodePoint();
}

}  // namespace forms
