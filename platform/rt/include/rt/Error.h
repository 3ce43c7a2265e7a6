#pragma once
#include <cstdint>
#include <exception>
#include <string>

namespace rt {

// Standard run-time error numbers.
namespace errnum {
inline constexpr int32_t InvalidProcedureCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t DivisionByZero = 11;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t ObjectNotSet = 91;
inline constexpr int32_t InvalidUseOfNull = 94;
inline constexpr int32_t ObjectRequired = 424;
inline constexpr int32_t CannotCreateObject = 429;
inline constexpr int32_t NotSupported = 438;
inline constexpr int32_t WrongArgumentCount = 450;  // or an invalid property assignment
inline constexpr int32_t KeyAlreadyAssociated = 457;
inline constexpr int32_t OperationNotAllowedWhenOpen = 3705;
} // namespace errnum

// Base of the numbers that components raise for their own errors.
inline constexpr int32_t vbObjectError = static_cast<int32_t>(0x80040000u);

// The runtime's standard (pt-BR) text for a number; "Erro definido pelo
// aplicativo ou pelo objeto" for numbers it does not know.
std::string StandardDescription(int32_t number);

// A run-time error as raised and trapped by every layer.
class Error : public std::exception {
public:
    // An empty description gets the runtime's standard text.
    explicit Error(int32_t number, std::string description = {}, std::string source = {});
    Error(const Error&) = default;
    Error(Error&&) = default;
    Error& operator=(const Error&) = default;
    Error& operator=(Error&&) = default;
    // Out of line, so that its class information is made once, here, not in
    // every unit that throws or catches one.
    ~Error() override;

    int32_t Number() const noexcept { return number_; }
    const std::string& Description() const noexcept { return description_; }
    const std::string& Source() const noexcept { return source_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    int32_t number_;
    std::string description_;
    std::string source_;
};

[[noreturn]] void Raise(int32_t number, std::string description = {}, std::string source = {});

// The "current error" the error handlers read (one per thread, as each
// apartment of the original had its own).
class ErrObject {
public:
    int32_t Number() const noexcept { return number_; }
    const std::string& Description() const noexcept { return description_; }
    const std::string& Source() const noexcept { return source_; }

    void Clear() noexcept;
    void Set(const Error& e);
    void Set(int32_t number, std::string description = {}, std::string source = {});
    // Raises the current error (number, description and source as they are).
    [[noreturn]] void Raise() const;
    // Returns the current error as an exception object.
    Error ToError() const;

    explicit operator bool() const noexcept { return number_ != 0; }

private:
    int32_t number_ = 0;
    std::string description_;
    std::string source_;
};

ErrObject& Err();

} // namespace rt
