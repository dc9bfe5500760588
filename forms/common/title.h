// The application's title, which every port takes from its executable's
// file name in the same way.
#ifndef SPEED_FORMS_COMMON_TITLE_H_
#define SPEED_FORMS_COMMON_TITLE_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace forms {

// The most characters an application title keeps.
inline constexpr std::size_t kMaxTitleLength = 255;

// The application title for an executable's file name (its path without the
// directory): the name cut at its first ".", every character after the first
// passed through `toLower`, at most kMaxTitleLength characters. "Speed.Exe"
// gives "Speed" (the first character keeps its case). Each port's
// TitleForExecutable takes the file name from the path and gives its
// toolkit's lower case.
std::u32string TitleForFileName(std::u32string_view fileName, char32_t (*toLower)(char32_t));

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_TITLE_H_
