// The regional settings the program follows: the decimal symbol.
#ifndef SPEED_FORMS_QT_REGIONAL_H_
#define SPEED_FORMS_QT_REGIONAL_H_

#include <locale.h>

#include <string>
#include <string_view>

namespace forms {

// The decimal symbol of the user's default locale, without touching the
// process's current locale. The locale is, in this order:
//   - LC_ALL, when the environment sets it: a choice made at launch wins;
//   - `desktopFormat`, the regional format chosen in the desktop's settings
//     (see DesktopRegion), when it is not empty and names an installed locale;
//   - LC_NUMERIC, then LANG, as the C library resolves them.
// Returns the symbol when it is exactly one character, "." otherwise (a longer
// or empty symbol, or a locale that does not exist).
char32_t UserDecimalSeparator(std::string_view desktopFormat = {});

// The one character that `text`, encoded in the character set of `locale`'s
// LC_CTYPE category, consists of; 0 when it is empty, longer than one
// character or not valid in that character set.
char32_t SingleCharacter(const char* text, locale_t locale);

}  // namespace forms

#endif  // SPEED_FORMS_QT_REGIONAL_H_
