/*
 * Makes a title from a file name: cut at the first dot, shortened, then lowered after the first
 * character.
 */
#include "forms/common/title.h"

namespace forms {

std::u32string TitleForFileName(std::u32string_view fileName, char32_t (*toLower)(char32_t)) {
  std::u32string title(fileName.substr(0, fileName.find(U'.')));
  if (title.size() > kMaxTitleLength) title.resize(kMaxTitleLength);
  for (std::size_t i = 1; i < title.size(); ++i) title[i] = toLower(title[i]);
  return title;
}

}  // namespace forms
