// The regional settings the program follows: the decimal symbol.
#ifndef FIRST_FORMS_REGIONAL_H_
#define FIRST_FORMS_REGIONAL_H_

#include <locale.h>

namespace forms {

// The decimal symbol of the user's default locale, resolved by the C library
// from the environment (LC_ALL, then LC_NUMERIC, then LANG) as setlocale(...,
// "") would, but without touching the process's current locale. Returns the
// symbol when it is exactly one character, "." otherwise (a longer or empty
// symbol, or a locale that does not exist).
char32_t UserDecimalSeparator();

// The one character that `text`, encoded in the character set of `locale`'s
// LC_CTYPE category, consists of; 0 when it is empty, longer than one
// character or not valid in that character set.
char32_t SingleCharacter(const char* text, locale_t locale);

}  // namespace forms

#endif  // FIRST_FORMS_REGIONAL_H_
