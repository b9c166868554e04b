// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "subscripts.h"

namespace calc {

const std::array<std::string, 5> Subscripts = {
    "",
    "\xE2\x82\x81", // U+2081
    "\xE2\x82\x82", // U+2082
    "\xE2\x82\x83", // U+2083
    "\xE2\x82\x84", // U+2084
};

std::string SubscriptIndices(const std::string &text)
{
    std::string s = text;
    for (int i = 1; i <= 4; ++i) {
        for (const char letter : {'R', 'C', 'L', 'Z'}) {
            const std::string pattern{letter, static_cast<char>('0' + i)};
            const std::string replacement = letter + Subscripts[static_cast<std::size_t>(i)];
            for (std::size_t pos = s.find(pattern); pos != std::string::npos;
                 pos = s.find(pattern, pos + replacement.size())) {
                s.replace(pos, pattern.size(), replacement);
            }
        }
    }
    return s;
}

std::string PlainIndices(const std::string &text)
{
    std::string s = text;
    for (std::size_t i = 1; i < Subscripts.size(); ++i) {
        const std::string &subscript = Subscripts[i];
        for (std::size_t pos = s.find(subscript); pos != std::string::npos;
             pos = s.find(subscript, pos + 1)) {
            s.replace(pos, subscript.size(), 1, static_cast<char>('0' + i));
        }
    }
    return s;
}

} // namespace calc
