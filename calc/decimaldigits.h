// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What reading and writing numbers share; for the number routines only.

#include <cstddef>
#include <string>

namespace calc::digits {

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Increments the decimal digits digits[0..count); returns true when the carry
// runs past the first digit (all digits were 9 and are now 0).
inline bool IncrementDigits(char *digits, std::size_t count)
{
    for (char *p = digits + count; p != digits;) {
        --p;
        if (*p != '9') {
            ++*p;
            return false;
        }
        *p = '0';
    }
    return true;
}

inline bool IncrementDigits(std::string &digits)
{
    return IncrementDigits(digits.data(), digits.size());
}

// The powers of ten that are exact doubles: 10^0 to 10^22.
inline constexpr double ExactPowersOfTen[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};
inline constexpr int LargestExactPowerOfTen = 22;

} // namespace calc::digits
