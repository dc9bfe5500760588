// Handlers: the one guard every event handler runs in, and the message an
// error carries to the error box.
#include "forms/common/handler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/errors.h"

namespace forms {

// What the guard handed on, seen by this test program in place of an
// application object.
struct HandedOn {
  TObject* sender = nullptr;
  std::string message;
};
// At namespace scope because the sink set in SetUp captures nothing; it outlives each test, so
// SetUp empties it.
std::vector<HandedOn> handedOn;

namespace {

class Control : public TObject {};

class RunHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    handedOn.clear();
    detail::SetHandlerErrorSink([](TObject* sender, const std::exception_ptr& error) {
      handedOn.push_back({sender, ExceptionMessage(error)});
    });
  }
  // A null pointer makes an empty std::function, which ShowError takes as no sink. Without this,
  // the recorder would stay set for whatever runs after the fixture's tests.
  void TearDown() override { detail::SetHandlerErrorSink(nullptr); }
  Control control_;
};

TEST_F(RunHandlerTest, RunsTheHandlerWithItsSender) {
  TObject* seen = nullptr;
  RunHandler([&seen](TObject* Sender) { seen = Sender; }, &control_);
  EXPECT_EQ(seen, &control_);
  EXPECT_TRUE(handedOn.empty());
}

TEST_F(RunHandlerTest, AnEmptyHandlerDoesNothing) {
  RunHandler(TNotifyEvent(), &control_);
  EXPECT_TRUE(handedOn.empty());
}

TEST_F(RunHandlerTest, AnErrorLeavingTheHandlerIsHandedOnWithItsSender) {
  RunHandler([](TObject*) { throw runtime::EZeroDivide(); }, &control_);
  // Guards the indexing below, which would be out of range if nothing had been handed on.
  ASSERT_EQ(handedOn.size(), 1U);
  EXPECT_EQ(handedOn[0].sender, &control_);
  EXPECT_EQ(handedOn[0].message, "Floating point division by zero");
}

TEST_F(RunHandlerTest, AHandlerThatReplacesItselfRunsToItsEnd) {
  TNotifyEvent onClick;
  int finished = 0;
  // `captured` is read after the stored handler is destroyed, which works only because RunHandler
  // holds its own copy in its by-value parameter.
  onClick = [&onClick, &finished, captured = std::string(1000, 'x')](TObject*) {
    onClick = nullptr;  // destroys the stored copy, not the one running
    finished = static_cast<int>(captured.size());
  };
  RunHandler(onClick, &control_);
  EXPECT_EQ(finished, 1000);
  EXPECT_FALSE(onClick);
}

TEST(ExceptionMessageTest, IsTheWholeMessageOfAnyError) {
  // The length 12 keeps the NUL inside the text; without it the string would end after its first
  // two characters. The thrown 42 is no std::exception, so it reaches the catch-all.
  const struct {
    std::exception_ptr error;
    std::string expected;
  } cases[] = {
      {std::make_exception_ptr(runtime::EConvertError(std::string("'a\0b' is not", 12))),
       std::string("'a\0b' is not", 12)},
      {std::make_exception_ptr(runtime::EInvalidOp()), "Invalid floating point operation"},
      {std::make_exception_ptr(std::invalid_argument("TForm1: no handler named X")),
       "TForm1: no handler named X"},
      {std::make_exception_ptr(42), "Unknown error"},
      {std::exception_ptr(), ""},
  };
  for (const auto& [error, expected] : cases) EXPECT_EQ(ExceptionMessage(error), expected);
}

}  // namespace
}  // namespace forms
