/*
 * Keeps either a value or an error and makes callers look before they use it. A function returns a
 * plain value, or Err{...} for a failure, and both convert to its Result; the caller tests ok() or
 * lets the VELMORA_TRY macros hand the error on. The void form has no value to hold, so it keeps a
 * flag beside the error.
 */
#pragma once
// A small Result<T, E>: a value or an error, for I/O and parsing. Failures between subsystems travel
// as error values, never as exceptions.
#include <string>
#include <utility>
#include <variant>

namespace Velmora {

template <class E>
struct Err {
    E error;
};
template <class E>
Err(E) -> Err<E>;

template <class T, class E = std::string>
class [[nodiscard]] Result {
public:
    // Alternatives are picked by index, not by type, so T and E may be the same type, as in
    // Result<std::string>.
    Result(T value) : data_(std::in_place_index<0>, std::move(value)) {}
    template <class F>
    Result(Err<F> e) : data_(std::in_place_index<1>, E(std::move(e.error))) {}

    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }
    // Check ok() first: on a failed Result std::get throws std::bad_variant_access, and error()
    // does the same on a successful one.
    T& value() & { return std::get<0>(data_); }
    const T& value() const& { return std::get<0>(data_); }
    T&& value() && { return std::get<0>(std::move(data_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const E& error() const { return std::get<1>(data_); }

private:
    std::variant<T, E> data_;
};

template <class E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    template <class F>
    Result(Err<F> e) : error_(E(std::move(e.error))), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const E& error() const { return error_; }

private:
    // E must be default-constructible here, and error() after success returns this empty value.
    E error_{};
    bool failed_ = false;
};

}  // namespace Velmora

// Evaluates a Result expression; on failure returns its error from the enclosing function.
#define VELMORA_TRY_CONCAT_(a, b) a##b
// The extra step expands __LINE__ before ## pastes it, so two uses in one scope get different
// variable names.
#define VELMORA_TRY_NAME_(line) VELMORA_TRY_CONCAT_(velmoraTry_, line)
// Expands to several statements, because `decl` must stay visible afterwards; it therefore cannot
// be the body of an unbraced if.
#define VELMORA_TRY(decl, expr)                                        \
    auto VELMORA_TRY_NAME_(__LINE__) = (expr);                         \
    if (!VELMORA_TRY_NAME_(__LINE__)) {                                \
        return ::Velmora::Err{VELMORA_TRY_NAME_(__LINE__).error()};    \
    }                                                                  \
    decl = std::move(VELMORA_TRY_NAME_(__LINE__)).value()
#define VELMORA_TRY_VOID(expr)                                                   \
    do {                                                                         \
        auto velmoraTryVoid_ = (expr);                                           \
        if (!velmoraTryVoid_) return ::Velmora::Err{velmoraTryVoid_.error()};    \
    } while (false)
