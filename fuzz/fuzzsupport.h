// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers shared by the libFuzzer targets of the number routines: a check that
// aborts with a readable report (libFuzzer then saves the input as a finding),
// printable forms of texts and doubles, and the classification of the errors
// the routines may raise.  Anything thrown that is not one of calc's error
// classes, exactly, is itself a finding.

#include "calcerror.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <typeinfo>

namespace fuzzsupport {

[[noreturn]] inline void Fail(const char *file, int line, const char *condition,
                              const std::string &detail)
{
    std::fprintf(stderr, "\n==== FINDING at %s:%d\n==== check failed: %s\n%s\n", file, line,
                 condition, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

// The detail expression is evaluated only when the check fails.
#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            ::fuzzsupport::Fail(__FILE__, __LINE__, #condition, (detail));                         \
        }                                                                                          \
    } while (0)

// A text between double quotes, with every byte outside printable ASCII as \xHH.
inline std::string Quote(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127 && c != '"' && c != '\\') {
            out += c;
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", u);
            out += buffer;
        }
    }
    return out + "\"";
}

inline std::uint64_t Bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

// %.17g and the bit pattern, enough to rebuild the double.
inline std::string Show(double v)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.17g (bits 0x%016llx)", v,
                  static_cast<unsigned long long>(Bits(v)));
    return buffer;
}

// Same double bit for bit; every NaN equals every NaN.
inline bool Same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    return Bits(a) == Bits(b);
}

// What a call of a routine ended with.
enum class Outcome { Returned, ConvertError, InvalidOperation, DivisionByZero, Overflow };

inline const char *Name(Outcome o)
{
    switch (o) {
    case Outcome::Returned:
        return "a result";
    case Outcome::ConvertError:
        return "ConvertError";
    case Outcome::InvalidOperation:
        return "InvalidOperation";
    case Outcome::DivisionByZero:
        return "DivisionByZero";
    case Outcome::Overflow:
        return "Overflow";
    }
    return "?";
}

// Runs f, storing its result in *result when it returns.  describe() builds
// the description of the call, so that its cost is paid only when a check
// fails.  The error classes are told by their exact dynamic type, and each
// must carry its fixed message (the conversion error's message is checked by
// the caller, who knows the text).  Any other exception aborts, naming what
// was called.
template <typename D, typename R, typename F>
Outcome Call(const D &describe, R *result, F f, std::string *message = nullptr)
{
    try {
        *result = f();
        return Outcome::Returned;
    } catch (const calc::CalcError &e) {
        const std::type_info &type = typeid(e);
        Outcome o;
        const char *expected = nullptr;
        if (type == typeid(calc::ConvertError)) {
            o = Outcome::ConvertError;
        } else if (type == typeid(calc::InvalidOperation)) {
            o = Outcome::InvalidOperation;
            expected = "Invalid floating point operation";
        } else if (type == typeid(calc::DivisionByZero)) {
            o = Outcome::DivisionByZero;
            expected = "Floating point division by zero";
        } else if (type == typeid(calc::Overflow)) {
            o = Outcome::Overflow;
            expected = "Floating point overflow";
        } else {
            Fail(__FILE__, __LINE__, "known error class",
                 describe() + " threw a CalcError of another type: " + type.name() + ": " +
                     e.what());
        }
        if (expected != nullptr) {
            FUZZ_CHECK(e.message() == expected && std::strcmp(e.what(), expected) == 0,
                       describe() + " threw " + Name(o) + " with message " + Quote(e.message()));
        }
        if (message != nullptr) {
            *message = e.message();
        }
        return o;
    } catch (const std::exception &e) {
        Fail(__FILE__, __LINE__, "no foreign exception",
             describe() + " threw " + typeid(e).name() + ": " + e.what());
    } catch (...) {
        Fail(__FILE__, __LINE__, "no foreign exception", describe() + " threw a non-std exception");
    }
}

// Runs f and returns its result; any error, calc's own included, is a finding.
template <typename D, typename F> auto Returned(const D &describe, F f)
{
    decltype(f()) result{};
    const Outcome o = Call(describe, &result, f);
    FUZZ_CHECK(o == Outcome::Returned, describe() + " threw " + Name(o));
    return result;
}

// Reads consecutive little-endian fields from the fuzzer's input; missing bytes
// read as zero.
class Reader {
public:
    Reader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    std::uint64_t Bytes(int count)
    {
        std::uint64_t v = 0;
        for (int i = 0; i < count; ++i) {
            v |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        }
        return v;
    }

    double Double() { return std::bit_cast<double>(Bytes(8)); }

    // A signed 32-bit integer; with fewer than four bytes left, one signed byte.
    int Integer()
    {
        if (Remaining() >= 4) {
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bytes(4)));
        }
        return static_cast<std::int8_t>(Byte());
    }

    std::size_t Remaining() const { return pos_ < size_ ? size_ - pos_ : 0; }

    std::string Rest()
    {
        std::string s(reinterpret_cast<const char *>(data_) + pos_, Remaining());
        pos_ = size_;
        return s;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace fuzzsupport
