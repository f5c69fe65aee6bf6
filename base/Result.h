#pragma once

#include <string>
#include <utility>
#include <variant>

// The one error convention of the logic: an operation returns a Result that
// holds either its value or an Error (a code for callers that branch on the
// kind of failure, and a message fit to show the user as it stands). Only the
// edges turn errors into exit statuses or message boxes.

namespace corvane {

enum class ErrorCode {
    BadSyntax,    // the text does not have the expected form
    OutOfRange,   // well formed, but outside the allowed values
    Missing,      // something required was not given
    NotFound,     // a named thing does not exist
    Unreadable,   // a file or record could not be read
    WriteFailed,  // a file could not be written
};

struct Error {
    ErrorCode code = ErrorCode::BadSyntax;
    std::string message;
    // What the error is about, for a caller that points at it (an entry
    // field, an option, a settings key); empty when nothing in particular.
    std::string subject;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(state_); }
    T& value() & { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    const Error& error() const { return std::get<Error>(state_); }

private:
    std::variant<T, Error> state_;
};

// A Result of an operation that yields nothing but success or an error.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return error_; }

private:
    Error error_;
    bool failed_ = false;
};

inline Error Fail(ErrorCode code, std::string message, std::string subject = {}) {
    return Error{code, std::move(message), std::move(subject)};
}

}  // namespace corvane
