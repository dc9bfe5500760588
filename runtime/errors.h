// The runtime's error classes. Every failure is an exception carrying its
// message; the application shows the message, nothing else inspects it.
#ifndef SPEED_RUNTIME_ERRORS_H_
#define SPEED_RUNTIME_ERRORS_H_

#include <exception>
#include <string>
#include <utility>

namespace runtime {

// Base of every error the runtime raises. what() is the message, in UTF-8
// where it quotes the user's text (bytes as typed), without a final full stop.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }

 private:
  std::string message_;
};

// A text that does not read as the number asked for.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// The arithmetic errors. Each has the one message the runtime uses for it.
class EOverflow : public Exception {
 public:
  EOverflow() : Exception("Floating point overflow") {}
};

class EZeroDivide : public Exception {
 public:
  EZeroDivide() : Exception("Floating point division by zero") {}
};

class EInvalidOp : public Exception {
 public:
  EInvalidOp() : Exception("Invalid floating point operation") {}
};

}  // namespace runtime

#endif  // SPEED_RUNTIME_ERRORS_H_
