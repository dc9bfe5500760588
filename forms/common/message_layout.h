// The error box's measure of a message, over the widths a port measures in
// its box's font: whether the system's message box shows a message whole,
// and otherwise how the port's own box breaks it into lines, how large its
// text is, and what a copy of part of it holds. Written over UTF-16 code
// units, the system's text, so that every rule here runs on any platform
// with a measure of a test's own; the port only says what its font and the
// system's character tables say.
//
// The Win32 port's box follows these rules; the Qt and web ports' boxes are
// sized as their platforms' own boxes are, and their toolkits break the
// lines (forms/README.md, "Where the ports differ on purpose").
#ifndef SPEED_FORMS_COMMON_MESSAGE_LAYOUT_H_
#define SPEED_FORMS_COMMON_MESSAGE_LAYOUT_H_

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/text.h"

namespace forms {

// A code unit of UTF-16 text: char16_t, or wchar_t where it is 16 bits wide
// (Windows).
template <class Char>
concept Utf16Unit = sizeof(Char) == 2 &&
                    (std::same_as<Char, char16_t> || std::same_as<Char, wchar_t>);

// An answer for each unit of a paragraph, read by the unit's index.
template <class Flags>
concept UnitFlags = requires(const Flags& flags, std::size_t i) {
  { flags[i] } -> std::convertible_to<bool>;
};

// What a port measures of the font its box shows a message in, for text of
// Char units:
//
//   int LineHeight() const: the height of a line as the box's text control
//       spaces its lines, at least 1;
//   int AverageCharacterWidth() const: the average character width that the
//       system's dialog units and the text control's tab stops count in, at
//       least 1;
//   std::vector<int> Advances(std::basic_string_view<Char> paragraph) const:
//       the advance in pixels of each unit of `paragraph` (a text without
//       line breaks, possibly empty), measured as the text is drawn whole;
//       a unit that draws nothing of its own (either half of a
//       surrogate pair, a combining mark) may advance by 0;
//   Combining(std::basic_string_view<Char> paragraph) const: for each unit
//       of `paragraph`, by its index, whether it combines with the one before
//       it (a nonspacing mark), so that no line may start with it; a
//       std::vector<bool>, or any UnitFlags (a test's, which counts what is
//       asked of it).
template <class Measure, class Char>
concept MessageMeasure = Utf16Unit<Char> &&
    requires(const Measure& measure, std::basic_string_view<Char> paragraph) {
  { measure.LineHeight() } -> std::convertible_to<int>;
  { measure.AverageCharacterWidth() } -> std::convertible_to<int>;
  { measure.Advances(paragraph) } -> std::same_as<std::vector<int>>;
  { measure.Combining(paragraph) } -> UnitFlags;
};

// The narrowest line, in average characters, on which a system message box
// wraps its text. Wine's, the narrowest known, wraps at 176 dialog units
// (44 average characters); Windows' own boxes wrap on lines wider still.
inline constexpr int kSystemBoxLineCharacters = 40;

// The distance between the tab stops of an EDIT, in average characters.
inline constexpr int kTabStopCharacters = 8;

// Whether `c` is the second half of a surrogate pair, before which no line
// may start.
template <Utf16Unit Char>
constexpr bool IsLowSurrogate(Char c) {
  return c >= Char(0xDC00) && c <= Char(0xDFFF);
}

// Whether the system's message box shows `text` whole on a free area of the
// screen `areaHeight` pixels high, however it wraps it, in the font that
// `measure` measures. Any box that fills a line before it starts the next
// puts a paragraph `total` pixels wide on at most 2 × total / width + 1
// lines of `width` pixels (two lines in a row hold more than a line's
// width); counted with twice that, on the narrowest line a system box wraps
// on (kSystemBoxLineCharacters), the text must take at most half the area's
// height, and no word (a run without a space) may be wider than that line.
// A tab or other control character but CR and LF is left to the program's
// own box, which expands it as it shows it: the answer is then false,
// without measuring. Paragraphs are split at CR, LF and CR LF
// (ForEachLine); an empty text is one empty line.
template <Utf16Unit Char, MessageMeasure<Char> Measure>
bool CertainlyFitsSystemBox(std::basic_string_view<Char> text, const Measure& measure,
                            int areaHeight) {
  if (std::any_of(text.begin(), text.end(),
                  [](Char c) { return c < Char(' ') && !IsLineBreak(c); })) {
    return false;
  }
  const long long line =
      static_cast<long long>(kSystemBoxLineCharacters) * measure.AverageCharacterWidth();
  long long lines = 0;
  bool fits = true;
  ForEachLine(
      text,
      [&](std::basic_string_view<Char> paragraph) {
        const std::vector<int> advances = measure.Advances(paragraph);
        long long total = 0;
        long long word = 0;
        for (std::size_t i = 0; i < paragraph.size(); ++i) {
          total += advances[i];
          word = paragraph[i] == Char(' ') ? 0 : word + advances[i];
          if (word > line) fits = false;
        }
        lines += 4 * total / line + 1;
      },
      [] {});
  return fits && lines * measure.LineHeight() <= areaHeight / 2;
}

// A message with its lines broken to fit a width, as the box's text control
// shows it, without wrapping it again.
template <Utf16Unit Char>
struct WrappedMessage {
  std::basic_string<Char> shown;      // the lines, each ended by CR LF but the last
  std::vector<std::size_t> inserted;  // where in `shown` a CR LF of the wrapping starts, ascending
  int lines = 0;
  int widest = 0;  // the widest line in pixels, its trailing spaces and tabs left out
};

namespace detail {

template <Utf16Unit Char>
constexpr bool IsWrapSpace(Char c) {
  return c == Char(' ') || c == Char('\t');
}

// WrapMessage's work on one paragraph, appended to `wrapped`.
template <Utf16Unit Char, MessageMeasure<Char> Measure>
void WrapParagraph(const Measure& measure, std::basic_string_view<Char> paragraph, int width,
                   int tabWidth, WrappedMessage<Char>& wrapped) {
  const std::vector<int> advances = measure.Advances(paragraph);
  const auto combining = measure.Combining(paragraph);
  const auto breaksBefore = [&](std::size_t i) {
    return !IsLowSurrogate(paragraph[i]) && !combining[i];
  };
  const auto endLine = [&](std::size_t from, std::size_t to, int ink, bool last) {
    wrapped.shown.append(paragraph.substr(from, to - from));
    wrapped.widest = std::max(wrapped.widest, ink);
    ++wrapped.lines;
    if (!last) {
      wrapped.inserted.push_back(wrapped.shown.size());
      wrapped.shown += Char('\r');
      wrapped.shown += Char('\n');
    }
  };
  std::size_t start = 0;       // the line's first unit
  std::size_t afterSpace = 0;  // where the line can break at a space; 0 for nowhere
  // The last unit before paragraph[i] that a line may start with, 0 for
  // none: kept as the units pass rather than sought back from each unit
  // that does not fit, which over a long run of marks would take time
  // growing with the square of its length. A value <= `start` is not on
  // the line.
  std::size_t lastStarter = 0;
  int x = 0;               // the pen after paragraph[start, i)
  int ink = 0;             // the pen after the line's last unit not a space
  int inkBeforeSpace = 0;  // `ink` before the line's last run of spaces
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    const Char c = paragraph[i];
    const bool starts = breaksBefore(i);
    if (IsWrapSpace(c)) {
      if (afterSpace <= start || afterSpace != i) inkBeforeSpace = ink;
      x = c == Char('\t') ? (x / tabWidth + 1) * tabWidth : x + advances[i];
      afterSpace = i + 1;
      if (starts) lastStarter = i;
      continue;
    }
    if (x + advances[i] > width && i > start) {
      // After the line's last space, else inside the word before the nearest
      // unit that can start the next line; where the line has none, it runs
      // on.
      std::size_t at = lastStarter;
      if (afterSpace > start && breaksBefore(afterSpace)) {
        at = afterSpace;
      } else if (starts) {
        at = i;
      }
      if (at > start) {
        // What moves to the next line, laid out from its start: a tab that
        // moves with it goes to the new line's first stop.
        int carried = 0;
        for (std::size_t j = at; j < i; ++j) {
          carried = paragraph[j] == Char('\t') ? (carried / tabWidth + 1) * tabWidth
                                               : carried + advances[j];
        }
        // A line broken after its spaces, or before the last of them with
        // the mark that follows it, ends in spaces: its width is the ink
        // before them, as the pen less what moves on would also take off a
        // space that the ink never counted.
        endLine(start, at,
                at == afterSpace || IsWrapSpace(paragraph[at]) ? inkBeforeSpace : ink - carried,
                false);
        start = at;
        afterSpace = 0;
        x = carried;
        ink = carried;
      }
    }
    x += advances[i];
    ink = x;
    if (starts) lastStarter = i;
  }
  endLine(start, paragraph.size(), ink, true);
}

}  // namespace detail

// `text` broken into lines of at most `width` pixels (taken as 1 where
// smaller) in the font `measure` measures, for a text control that breaks
// no line itself. Its paragraphs (split at CR, LF and CR LF) are kept, each
// ended by CR LF; within one, a line breaks after its last space or tab
// that leaves a following unit to start the next line, otherwise inside
// the word before the unit that does not fit, and never before a unit that
// combines with the one before it nor inside a surrogate pair: the break
// moves back to the nearest unit that can start a line, and where the line
// has none the line runs on past `width`; a unit wider than `width` takes
// a line of its own. Spaces at a line's end hang past `width` and stay on
// that line; a tab advances the pen to the next multiple of `tabWidth`
// (> 0). Each unit is measured once, and the time the wrapping takes grows
// with the text's length and no faster.
template <Utf16Unit Char, MessageMeasure<Char> Measure>
WrappedMessage<Char> WrapMessage(std::basic_string_view<Char> text, const Measure& measure,
                                 int width, int tabWidth) {
  WrappedMessage<Char> wrapped;
  wrapped.shown.reserve(text.size() + text.size() / 32 + 2);
  ForEachLine(
      text,
      [&](std::basic_string_view<Char> paragraph) {
        detail::WrapParagraph(measure, paragraph, std::max(width, 1), tabWidth, wrapped);
      },
      [&] {
        wrapped.shown += Char('\r');
        wrapped.shown += Char('\n');
      });
  return wrapped;
}

// `wrapped.shown[from, to)` without the line breaks the wrapping inserted:
// what a copy of that selection holds, the message as it was given but for
// its own line breaks, each written CR LF. A selection that starts or ends
// inside an inserted CR LF takes none of it. Needs from <= to <=
// wrapped.shown.size().
template <Utf16Unit Char>
std::basic_string<Char> Unwrapped(const WrappedMessage<Char>& wrapped, std::size_t from,
                                  std::size_t to) {
  std::basic_string<Char> text;
  auto next =
      std::lower_bound(wrapped.inserted.begin(), wrapped.inserted.end(), from > 0 ? from - 1 : 0);
  for (std::size_t at = from; at < to;) {
    if (next != wrapped.inserted.end() && *next + 2 <= at) {
      ++next;
      continue;
    }
    if (next != wrapped.inserted.end() && *next <= at) {
      at = *next + 2;  // inside or at the start of an inserted CR LF
      ++next;
      continue;
    }
    const std::size_t end = std::min(to, next != wrapped.inserted.end() ? *next : to);
    text.append(wrapped.shown, at, end - at);
    at = end;
  }
  return text;
}

// The room the port's own box has for a message's text, in pixels.
struct MessageRoom {
  int areaWidth = 0;  // the width of the screen's free area the box opens on
  int narrowest = 0;  // the narrowest the text may be: the box's OK button's width
  int height = 0;     // the free area's height less the rest of the box (frame, button, margins)
  int scrollBarWidth = 0;  // a vertical scroll bar's width
};

// How the port's own box shows a message: its lines, and the size of its
// text control.
template <Utf16Unit Char>
struct MessageLayout {
  WrappedMessage<Char> wrapped;
  bool scrolls = false;  // whether the text control has a vertical scroll bar, from the start
  int textWidth = 0;     // the text control's size, its scroll bar included
  int textHeight = 0;
};

// How the port's own box lays `text` out in `room`, in the font `measure`
// measures. The text takes up to three fifths of the free area's width (but
// no less than room.narrowest), less an average character's width of slack,
// should the text control measure a line a little wider than `measure`
// does; its tabs stop every kTabStopCharacters average characters. Its
// height is as many whole lines as it has, up to as many as room.height
// holds (at least one); a text with more lines scrolls, wrapped again
// beside the scroll bar, and takes the whole width. A text that does not
// scroll is as wide as its widest line and the slack, within that width.
template <Utf16Unit Char, MessageMeasure<Char> Measure>
MessageLayout<Char> LayOutMessage(std::basic_string_view<Char> text, const Measure& measure,
                                  const MessageRoom& room) {
  const int lineHeight = measure.LineHeight();
  const int averageWidth = measure.AverageCharacterWidth();
  const int tabWidth = kTabStopCharacters * averageWidth;
  const int slack = averageWidth;
  const int roomWidth = std::max(room.areaWidth * 3 / 5, room.narrowest);
  const int visibleLines = std::max(1, room.height / lineHeight);
  MessageLayout<Char> layout;
  layout.wrapped = WrapMessage(text, measure, roomWidth - slack, tabWidth);
  layout.scrolls = layout.wrapped.lines > visibleLines;
  if (layout.scrolls) {
    layout.wrapped = WrapMessage(text, measure, roomWidth - slack - room.scrollBarWidth, tabWidth);
  }
  layout.textWidth =
      layout.scrolls ? roomWidth : std::min(roomWidth, layout.wrapped.widest + slack);
  layout.textHeight = std::min(layout.wrapped.lines, visibleLines) * lineHeight;
  return layout;
}

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_MESSAGE_LAYOUT_H_
