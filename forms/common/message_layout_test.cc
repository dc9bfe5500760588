// The error box's measure of a message, over a font of the test's own, so
// that each width is known: whether the system's box shows a message whole,
// the wrapping of the port's own box, the copy without the wrapping's line
// breaks, and the room the box gives its text.
#include "forms/common/message_layout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {
namespace {

constexpr int kAverage = 10;     // the font's average character width
constexpr int kLineHeight = 12;  // not the average width, so that the two are never confused

// A font in which every unit is 10 pixels wide but these: "W" 20 and "i" 5;
// a combining mark (U+0300 to U+036F) 5, as a font that gives marks an
// advance of their own; of a surrogate pair, the first half 0 and the
// second 20, the whole character's advance. It counts the units it
// measures.
class FakeMeasure {
 public:
  int LineHeight() const { return kLineHeight; }
  int AverageCharacterWidth() const { return kAverage; }

  std::vector<int> Advances(std::u16string_view paragraph) const {
    measured_ += paragraph.size();
    std::vector<int> advances;
    for (const char16_t c : paragraph) {
      if (c == u'W' || IsLowSurrogate(c)) {
        advances.push_back(20);
      } else if (c == u'i' || IsMark(c)) {
        advances.push_back(5);
      } else if (c >= 0xD800 && c <= 0xDBFF) {
        advances.push_back(0);
      } else {
        advances.push_back(10);
      }
    }
    return advances;
  }

  std::vector<bool> Combining(std::u16string_view paragraph) const {
    std::vector<bool> combining;
    for (const char16_t c : paragraph) combining.push_back(IsMark(c));
    return combining;
  }

  // How many units Advances has measured.
  std::size_t Measured() const { return measured_; }

 private:
  static bool IsMark(char16_t c) { return c >= 0x0300 && c <= 0x036F; }

  mutable std::size_t measured_ = 0;
};

static_assert(MessageMeasure<FakeMeasure, char16_t>);

// The same font, counting each time the wrapping asks whether a unit
// combines: a wrapping that walks back over a line for every unit that does
// not fit asks about each unit of a long line many times over.
class CountingMeasure : public FakeMeasure {
 public:
  // Combining's answers, each read counted.
  class Flags {
   public:
    Flags(std::vector<bool> combining, std::size_t& asked)
        : combining_(std::move(combining)), asked_(&asked) {}

    bool operator[](std::size_t i) const {
      ++*asked_;
      return combining_[i];
    }

   private:
    std::vector<bool> combining_;
    std::size_t* asked_;
  };

  Flags Combining(std::u16string_view paragraph) const {
    return Flags(FakeMeasure::Combining(paragraph), asked_);
  }

  // How many times a unit's answer has been read.
  std::size_t Asked() const { return asked_; }

 private:
  mutable std::size_t asked_ = 0;
};

static_assert(MessageMeasure<CountingMeasure, char16_t>);

// The wrapped lines as a case writes them: each CR LF the wrapping inserted
// as "|" (the text's own line breaks stay CR LF), once it is checked to be
// a CR LF, in order.
std::u16string Written(const WrappedMessage<char16_t>& wrapped) {
  std::u16string written;
  std::size_t at = 0;
  for (const std::size_t inserted : wrapped.inserted) {
    if (inserted < at || inserted + 2 > wrapped.shown.size()) {
      ADD_FAILURE() << "an inserted line break at " << inserted << " out of order or place";
      return written;
    }
    EXPECT_EQ(wrapped.shown.substr(inserted, 2), u"\r\n") << "at " << inserted;
    written.append(wrapped.shown, at, inserted - at);
    written += u'|';
    at = inserted + 2;
  }
  written.append(wrapped.shown, at);
  return written;
}

// `text` with each of its line breaks (CR, LF, CR LF) written CR LF.
std::u16string WithCrLf(std::u16string_view text) {
  std::u16string crLf;
  ForEachLine(
      text, [&](std::u16string_view line) { crLf += line; }, [&] { crLf += u"\r\n"; });
  return crLf;
}

struct WrapCase {
  const char* why;
  std::u16string text;
  int width;
  std::u16string expected;  // the lines, "|" for each line break of the wrapping
  int lines;
  int widest;
};

template <std::size_t N>
void CheckWrapping(const WrapCase (&cases)[N]) {
  for (const WrapCase& wrap : cases) {
    SCOPED_TRACE(wrap.why);
    const FakeMeasure measure;
    const WrappedMessage<char16_t> wrapped =
        WrapMessage(std::u16string_view(wrap.text), measure, wrap.width, 8 * kAverage);
    EXPECT_EQ(Written(wrapped), wrap.expected);
    EXPECT_EQ(wrapped.lines, wrap.lines);
    EXPECT_EQ(wrapped.widest, wrap.widest);
  }
}

TEST(WrapMessageTest, BreaksAfterTheLastSpaceOfALine) {
  const WrapCase cases[] = {
      {"a text that fits to the pixel stays one line", u"aa bb", 50, u"aa bb", 1, 50},
      {"the word that does not fit starts the next line", u"aa bb cc", 50, u"aa bb |cc", 2, 50},
      {"the start of a word that passes the width goes with it", u"aa bbb", 40, u"aa |bbb", 2, 30},
      {"every line as full as its words allow", u"one two three four", 80, u"one two |three |four",
       3, 70},
      {"a word as wide as the line fits", u"aaaa bbbb", 40, u"aaaa |bbbb", 2, 40},
      {"narrow and wide letters are measured each", u"iiii WW", 40, u"iiii |WW", 2, 40},
  };
  CheckWrapping(cases);
}

TEST(WrapMessageTest, BreaksInsideAWordLongerThanALine) {
  const WrapCase cases[] = {
      {"a long word on lines of its width", u"aaaaaa", 30, u"aaa|aaa", 2, 30},
      {"after a short word, the long one starts a line and breaks within it", u"a bbbbbbb", 40,
       u"a |bbbb|bbb", 3, 40},
      {"wide letters break where the next does not fit", u"WWW", 50, u"WW|W", 2, 40},
      {"a letter wider than the line takes a line of its own", u"WW", 15, u"W|W", 2, 20},
      {"no width is taken as one pixel", u"ab", 0, u"a|b", 2, 10},
      {"nor is a negative one", u"ab", -5, u"a|b", 2, 10},
  };
  CheckWrapping(cases);
}

TEST(WrapMessageTest, KeepsCombiningMarksAndSurrogatePairsWithTheirBase) {
  const WrapCase cases[] = {
      {"a mark that does not fit goes with its letter", u"aaa\u0301", 30, u"aa|a\u0301", 2, 20},
      {"so do several marks", u"aa\u0301\u0301", 20, u"a|a\u0301\u0301", 2, 20},
      {"a letter whose marks pass the width runs on, having nowhere to break",
       u"a\u0301\u0301\u0301", 10, u"a\u0301\u0301\u0301", 1, 25},
      {"a pair stays whole", u"aa\U0001F600", 30, u"aa|\U0001F600", 2, 20},
      {"pairs break between them", u"\U0001F600\U0001F600", 30, u"\U0001F600|\U0001F600", 2, 20},
      {"a pair wider than the line runs on", u"\U0001F600", 10, u"\U0001F600", 1, 20},
      {"a mark after a space: the line breaks before the space, inside the word after it",
       u"ab \u0301cd", 30, u"ab| \u0301c|d", 3, 25},
      {"a line that breaks before a space and its mark is as wide as its ink", u"abcd \u0301", 45,
       u"abcd| \u0301", 2, 40},
      {"and the spaces it keeps at its end are no part of its width", u"abcd  \u0301\u0301", 65,
       u"abcd | \u0301\u0301", 2, 40},
  };
  CheckWrapping(cases);
}

TEST(WrapMessageTest, LetSpacesHangPastTheLineEnd) {
  const WrapCase cases[] = {
      {"a space at the break stays on its line", u"aa bb", 20, u"aa |bb", 2, 20},
      {"so do several", u"aa    bb", 30, u"aa    |bb", 2, 20},
      {"trailing spaces are no part of the line's width", u"aa   ", 20, u"aa   ", 1, 20},
      {"a line of spaces alone", u"   ", 10, u"   ", 1, 0},
  };
  CheckWrapping(cases);
}

TEST(WrapMessageTest, AdvancesATabToTheNextTabStopOfItsLine) {
  const WrapCase cases[] = {
      {"to the first stop", u"a\tb", 200, u"a\tb", 1, 90},
      {"from a stop to the next", u"aaaaaaaa\tb", 200, u"aaaaaaaa\tb", 1, 170},
      {"a tab is a place to break, and hangs", u"a\tb\tc", 100, u"a\tb\t|c", 2, 90},
      {"the stops count from the line's start, not the paragraph's", u"aaaaaaa bb\tc", 95,
       u"aaaaaaa |bb\tc", 2, 90},
      {"a tab that moves to the next line with its mark goes to that line's first stop",
       u"abcd\t\u0301efgh", 45, u"abcd|\t\u0301|efgh", 3, 85},
  };
  CheckWrapping(cases);
}

TEST(WrapMessageTest, KeepsTheParagraphsOfEachKindOfLineBreak) {
  const WrapCase cases[] = {
      {"CR, LF and CR LF each end a paragraph, written CR LF", u"ab\rcd\nef\r\ngh", 100,
       u"ab\r\ncd\r\nef\r\ngh", 4, 20},
      {"two breaks in a row leave an empty line", u"a\r\rb", 100, u"a\r\n\r\nb", 3, 10},
      {"a text ending in a break ends in an empty line", u"a\n", 100, u"a\r\n", 2, 10},
      {"breaks alone", u"\r\n\r\n", 100, u"\r\n\r\n", 3, 0},
      {"each paragraph wraps on its own", u"aaaa\nbbbb", 30, u"aaa|a\r\nbbb|b", 4, 30},
      {"an empty text is one empty line", u"", 100, u"", 1, 0},
  };
  CheckWrapping(cases);
}

TEST(WrapMessageTest, MeasuresEachUnitOnce) {
  const std::u16string texts[] = {std::u16string(5000, u'W'), u"aaaa bbbb\r\ncccc dddd\neeee"};
  for (const std::u16string& text : texts) {
    const FakeMeasure measure;
    WrapMessage(std::u16string_view(text), measure, 30, 8 * kAverage);
    std::size_t units = 0;  // the units of the paragraphs, the line breaks left out
    ForEachLine(
        std::u16string_view(text), [&](std::u16string_view line) { units += line.size(); }, [] {});
    EXPECT_EQ(measure.Measured(), units) << text.size() << " units";
  }
}

TEST(WrapMessageTest, AsksWhetherAUnitCombinesAFewTimesAtMost) {
  // A few questions per unit keep the wrapping's cost in step with the
  // text's length, as long as a user may paste; walking back to the line's
  // start for each mark of a run of 2,000 asks a thousand per unit.
  constexpr std::size_t kQuestionsPerUnit = 3;
  const std::u16string marks(2000, u'\u0301');
  const struct {
    const char* why;
    std::u16string text;
    int width;
  } cases[] = {
      {"a run of marks after a letter, each past the width", u"a" + marks, 30},
      {"after a space, the line broken before it", u"ab " + marks, 30},
      {"after a word that starts a wrapped line", u"aaaa bbbb" + marks, 50},
      {"in each paragraph", u"a" + marks + u"\nb" + marks, 30},
      {"after a surrogate pair", u"\U0001F600" + marks, 30},
  };
  for (const auto& [why, text, width] : cases) {
    SCOPED_TRACE(why);
    const CountingMeasure measure;
    WrapMessage(std::u16string_view(text), measure, width, 8 * kAverage);
    EXPECT_LE(measure.Asked(), kQuestionsPerUnit * text.size());
  }
}

TEST(UnwrappedTest, CopiesTheWholeMessageAsGiven) {
  const struct {
    const char* why;
    std::u16string text;
    int width;
  } cases[] = {
      {"a long word", std::u16string(100, u'a'), 30},
      {"words", u"one two three four five six seven", 40},
      {"hanging spaces", u"aa    bb   cc  ", 30},
      {"marks and pairs", u"aa\u0301\u0301 \U0001F600\U0001F600 \u0301b", 20},
      {"tabs", u"a\tb\tc\td", 100},
      {"each kind of line break, written CR LF", u"aaaa\rbbbb\ncccc\r\ndddd\n\r", 30},
      {"nothing", u"", 30},
  };
  for (const auto& [why, text, width] : cases) {
    SCOPED_TRACE(why);
    const FakeMeasure measure;
    const WrappedMessage<char16_t> wrapped =
        WrapMessage(std::u16string_view(text), measure, width, 8 * kAverage);
    EXPECT_EQ(Unwrapped(wrapped, 0, wrapped.shown.size()), WithCrLf(text));
  }
}

TEST(UnwrappedTest, CopiesASelectionWithoutTheWrappingsLineBreaks) {
  // "aaa|bbb|ccc": shown as "aaa\r\nbbb\r\nccc", the inserted breaks at 3
  // and 8; "ab|\r\ncd": the text's own break at 2.
  const struct {
    const char* why;
    std::u16string text;
    std::size_t from;
    std::size_t to;
    std::u16string expected;
  } cases[] = {
      {"across a break", u"aaabbbccc", 2, 7, u"abb"},
      {"across two", u"aaabbbccc", 1, 13, u"aabbbccc"},
      {"the break alone", u"aaabbbccc", 3, 5, u""},
      {"from the break's LF", u"aaabbbccc", 4, 7, u"bb"},
      {"from the break's CR", u"aaabbbccc", 3, 7, u"bb"},
      {"to the break's LF", u"aaabbbccc", 0, 4, u"aaa"},
      {"from one break to the other", u"aaabbbccc", 4, 9, u"bbb"},
      {"the first character", u"aaabbbccc", 0, 1, u"a"},
      {"the last", u"aaabbbccc", 12, 13, u"c"},
      {"an empty selection", u"aaabbbccc", 6, 6, u""},
      {"the text's own break is kept", u"ab\ncd", 1, 5, u"b\r\nc"},
      {"and its LF alone", u"ab\ncd", 3, 6, u"\ncd"},
  };
  for (const auto& [why, text, from, to, expected] : cases) {
    SCOPED_TRACE(why);
    const FakeMeasure measure;
    const WrappedMessage<char16_t> wrapped =
        WrapMessage(std::u16string_view(text), measure, 30, 8 * kAverage);
    EXPECT_EQ(Unwrapped(wrapped, from, to), expected);
  }
}

TEST(CertainlyFitsSystemBoxTest, CountsTwiceTheLinesAnyBoxCouldTake) {
  // A line of the narrowest system box: 40 average characters, 400 pixels.
  // A paragraph `total` pixels wide counts 4 × total / 400 + 1 lines of 12
  // pixels, which must take at most half the area's height.
  const std::u16string a39(39, u'a');  // 390 pixels: 3 + 1 lines, 48 pixels
  const struct {
    const char* why;
    std::u16string text;
    int areaHeight;
    bool expected;
  } cases[] = {
      {"four lines on twice their height", a39, 96, true},
      {"a pixel less", a39, 95, false},
      {"one more character, one more line", a39 + u"a", 96, false},
      {"and it fits on twice its height", a39 + u"a", 120, true},
      {"an empty text is one line", u"", 24, true},
      {"on a pixel less it is not", u"", 23, false},
      {"each paragraph counts a line more", u"a\r\nb", 48, true},
      {"so two paragraphs need more than one", u"a\r\nb", 47, false},
      {"of each kind of line break", u"a\rb\nc", 72, true},
      {"three paragraphs", u"a\rb\nc", 71, false},
  };
  for (const auto& [why, text, areaHeight, expected] : cases) {
    EXPECT_EQ(CertainlyFitsSystemBox(std::u16string_view(text), FakeMeasure(), areaHeight),
              expected)
        << why;
  }
}

// Whether the system's box shows each text whole, on an area tall enough for
// any number of lines: what decides is the text's words and characters.
struct FitCase {
  const char* why;
  std::u16string text;
  bool expected;
};

void CheckFitsOnATallArea(std::span<const FitCase> cases) {
  const int tall = 100000;
  for (const auto& [why, text, expected] : cases) {
    EXPECT_EQ(CertainlyFitsSystemBox(std::u16string_view(text), FakeMeasure(), tall), expected)
        << why;
  }
}

TEST(CertainlyFitsSystemBoxTest, LeavesToTheProgramsBoxAWordWiderThanALine) {
  const FitCase cases[] = {
      {"a word as wide as the line", std::u16string(40, u'a'), true},
      {"a word a character wider", std::u16string(41, u'a'), false},
      {"wide letters are measured as such", std::u16string(21, u'W'), false},
      {"and as wide as the line", std::u16string(20, u'W'), true},
      {"a space ends a word", std::u16string(30, u'a') + u" " + std::u16string(30, u'a'), true},
      {"a no-break space does not", std::u16string(30, u'a') + u"\u00A0" + std::u16string(30, u'a'),
       false},
      {"a line break ends a word", std::u16string(30, u'a') + u"\n" + std::u16string(30, u'a'),
       true},
  };
  CheckFitsOnATallArea(cases);
}

TEST(CertainlyFitsSystemBoxTest, LeavesTabsAndControlCharactersToTheProgramsBox) {
  const FitCase cases[] = {
      {"a tab, which the system's box may not expand", u"a\tb", false},
      {"a bell", u"a\ab", false},
      {"a NUL", std::u16string(u"a\0b", 3), false},
      {"an escape", u"a\033b", false},
      {"CR and LF are line breaks", u"a\rb\nc\r\nd", true},
      {"a space is no control character", u"a b", true},
  };
  CheckFitsOnATallArea(cases);
}

// A room of a free area 500 pixels wide: the text may take 300 of them,
// less 10 of slack, so lines wrap at 290 pixels (273 beside a scroll bar of
// 17); the room's height holds 10 lines of 12 pixels.
TEST(LayOutMessageTest, TakesUpToThreeFifthsOfTheAreaAndScrollsBeyondItsHeight) {
  constexpr MessageRoom kRoom{
      .areaWidth = 500, .narrowest = 88, .height = 125, .scrollBarWidth = 17};
  const auto paragraphs = [](int count) {
    std::u16string text = u"a";
    for (int i = 1; i < count; ++i) text += u"\na";
    return text;
  };
  const struct {
    const char* why;
    std::u16string text;
    MessageRoom room;
    bool scrolls;
    int textWidth;
    int textHeight;
    int lines;
  } cases[] = {
      {"a short text: its width and the slack", u"abc", kRoom, false, 40, 12, 1},
      {"a line as wide as the wrapping's width takes the whole room", std::u16string(29, u'a'),
       kRoom, false, 300, 12, 1},
      {"a character more wraps", std::u16string(30, u'a'), kRoom, false, 300, 24, 2},
      {"tabs stop every 8 average characters", u"a\tb", kRoom, false, 100, 12, 1},
      {"as many lines as the room holds", paragraphs(10), kRoom, false, 20, 120, 10},
      {"a line more scrolls, at the room's full width", paragraphs(11), kRoom, true, 300, 120, 11},
      {"beside the scroll bar lines are narrower", std::u16string(28, u'a') + paragraphs(11), kRoom,
       true, 300, 120, 12},
      {"a room for less than a line shows one",
       u"a\nb",
       {.areaWidth = 500, .narrowest = 88, .height = 5, .scrollBarWidth = 17},
       true,
       300,
       12,
       2},
      {"a line broken before a space and its mark sets the width with all its ink",
       std::u16string(28, u'a') + u" \u0301", kRoom, false, 290, 24, 2},
      {"a narrow area: as wide as the OK button",
       std::u16string(20, u'a'),
       {.areaWidth = 100, .narrowest = 88, .height = 125, .scrollBarWidth = 17},
       false,
       80,
       36,
       3},
  };
  for (const auto& [why, text, room, scrolls, textWidth, textHeight, lines] : cases) {
    SCOPED_TRACE(why);
    const MessageLayout<char16_t> layout =
        LayOutMessage(std::u16string_view(text), FakeMeasure(), room);
    EXPECT_EQ(layout.scrolls, scrolls);
    EXPECT_EQ(layout.textWidth, textWidth);
    EXPECT_EQ(layout.textHeight, textHeight);
    EXPECT_EQ(layout.wrapped.lines, lines);
    EXPECT_EQ(Unwrapped(layout.wrapped, 0, layout.wrapped.shown.size()), WithCrLf(text));
  }
}

}  // namespace
}  // namespace forms
