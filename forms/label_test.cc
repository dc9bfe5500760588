// A label's caption and self-sizing, the same on every port, over a port of
// the test's own that measures text in bytes: 7 pixels a byte, 17 a line.
#include "forms/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/port.h"

namespace forms {
namespace {

// Stands in for a platform's label: it records what TLabel shows and places, and its fixed
// measures make each expected size plain arithmetic.
class FakeLabel : public LabelImpl {
 public:
  explicit FakeLabel(TLabel& /*label*/, bool wordWrap = false) : wordWrap_(wordWrap) {}

  static constexpr int kCharacterWidth = 7;

  std::string shown;
  Bounds bounds{10, 20, 300, 100};
  int lineHeight = 17;

  // A visible character, so the tests can tell a converted break from one passed through
  // unchanged.
  std::string_view LineBreak() const override { return "|"; }
  void ShowText(std::string_view text) override { shown = text; }
  bool WordWrap() const override { return wordWrap_; }
  Bounds BoundsRect() const override { return bounds; }
  void SetBounds(const Bounds& placed) override { bounds = placed; }

  // The lines of the text shown, broken within `width` where it wraps, at a
  // space when the line has one, else anywhere.
  Size TextSize(int width) const override {
    std::vector<std::string_view> lines;
    std::string_view rest = shown;
    for (;;) {
      const std::size_t bar = rest.find('|');
      std::string_view line = rest.substr(0, bar);
      // At least one byte fits, so each pass of the loop below shortens the line, even at width 0.
      const std::size_t fit = static_cast<std::size_t>(std::max(1, width / kCharacterWidth));
      while (wordWrap_ && line.size() > fit) {
        // Looks one byte past the fit, so a space right after a full line still counts as the
        // place to break.
        const std::size_t space = line.substr(0, fit + 1).rfind(' ');
        // A space at the very start is ignored, as cutting there would add an empty line.
        const std::size_t cut = space == std::string_view::npos || space == 0 ? fit : space;
        lines.push_back(line.substr(0, cut));
        // The space broken at belongs to neither line; a cut inside a word drops nothing.
        line = line.substr(cut + (space == cut ? 1 : 0));
      }
      // Runs for empty text too, which therefore measures one line: 0 wide and 17 high.
      lines.push_back(line);
      if (bar == std::string_view::npos) break;
      rest = rest.substr(bar + 1);
    }
    std::size_t widest = 0;
    for (const std::string_view line : lines) widest = std::max(widest, line.size());
    return {static_cast<int>(widest) * kCharacterWidth,
            static_cast<int>(lines.size()) * lineHeight};
  }

 private:
  bool wordWrap_;
};

TEST(LabelTest, KeepsTheCaptionAsSetAndShowsEachLineBreakAsOne) {
  const struct {
    std::string caption, shown;
  } cases[] = {
      {"Время: 12 мин 70 сек \rСкорость", "Время: 12 мин 70 сек |Скорость"},
      {"a\nb\r\nc", "a|b|c"},
      {"a\r\rb", "a||b"},
      {"R&D", "R&D"},
      {"", ""},
  };
  for (const auto& [caption, shown] : cases) {
    auto [label, port] = Internal::Make<TLabel, FakeLabel>();
    label->SetCaption(caption);
    EXPECT_EQ(label->Caption(), caption);
    EXPECT_EQ(port->shown, shown) << caption;
  }
}

TEST(LabelTest, FitsItsSizeToTheCaptionFromItsTopLeftCorner) {
  const struct {
    const char* what;
    bool wordWrap, autoSize;
    std::string caption;
    Bounds expected;
  } cases[] = {
      {"one line", false, true, "Time:", {10, 20, 5 * 7, 17}},
      {"a line per break", false, true, "one\rthree\rtwo", {10, 20, 5 * 7, 3 * 17}},
      {"empty: the port's measure of nothing", false, true, "", {10, 20, 0, 17}},
      {"wrapping keeps its width", true, true, "ready", {10, 20, 300, 17}},
      {"wrapping at its width",
       true,
       true,
       std::string(30, 'x') + " " + std::string(30, 'y'),
       {10, 20, 300, 2 * 17}},
      {"empty and wrapping keeps its width", true, true, "", {10, 20, 300, 17}},
      {"fixed size keeps its box",
       false,
       false,
       "one\rtwo\rthree\rfour\rfive\rsix\rseven",
       {10, 20, 300, 100}},
      {"fixed size with wrap keeps its box",
       true,
       false,
       std::string(200, 'x'),
       {10, 20, 300, 100}},
  };
  for (const auto& [what, wordWrap, autoSize, caption, expected] : cases) {
    auto [label, port] = Internal::Make<TLabel, FakeLabel>(wordWrap);
    label->SetAutoSize(autoSize);
    // Put back because SetAutoSize(true) has already fitted the empty caption, which without
    // wrapping leaves a width of 0.
    port->bounds = {10, 20, 300, 100};
    label->SetCaption(caption);
    EXPECT_EQ(port->bounds, expected) << what;
    EXPECT_EQ(label->AutoSize(), autoSize) << what;
  }
}

TEST(LabelTest, FitsAgainWhenAskedAndWhenMadeSelfSizing) {
  auto [label, port] = Internal::Make<TLabel, FakeLabel>();
  label->SetAutoSize(false);
  label->SetCaption("one\rtwo");
  EXPECT_EQ(port->bounds, (Bounds{10, 20, 300, 100}));
  // Fits the caption already shown, without its being set again: the longest line has 3 bytes, and
  // there are 2 lines.
  label->SetAutoSize(true);
  EXPECT_EQ(port->bounds, (Bounds{10, 20, 3 * 7, 2 * 17}));
  // A larger font, as the port reports it when the font changes.
  port->lineHeight = 30;
  // A changed font alone does not refit the label; the port has to call this.
  AdjustBounds(*label, *port);
  EXPECT_EQ(port->bounds, (Bounds{10, 20, 3 * 7, 2 * 30}));
}

}  // namespace
}  // namespace forms
