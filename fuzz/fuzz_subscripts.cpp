// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: calc::SubscriptIndices on arbitrary bytes.
//
// Properties:
//  - the routine throws nothing;
//  - the result equals the model's single left-to-right pass: each R, C, L or
//    Z directly followed by an ASCII digit 1 to 4 gets that digit's subscript
//    (UTF-8 E2 82 81 to E2 82 84), every other byte is kept in order;
//  - applying the routine to its own result changes nothing;
//  - no R, C, L or Z in the result is directly followed by a digit 1 to 4;
//  - the result is longer by exactly two bytes per replaced digit;
//  - when the input holds no subscript after such a letter already, turning
//    each subscript that follows R, C, L or Z in the result back into its ASCII
//    digit gives the input exactly.

#include "fuzzsupport.h"
#include "model.h"
#include "subscripts.h"

#include <cstddef>
#include <cstdint>
#include <string>

using fuzzsupport::Quote;

namespace {

bool Letter(char c)
{
    return c == 'R' || c == 'C' || c == 'L' || c == 'Z';
}

// Index 1 to 4 of the subscript starting at s[i], or 0.
int SubscriptAt(const std::string &s, std::size_t i)
{
    if (i + 2 < s.size() && s[i] == '\xE2' && s[i + 1] == '\x82') {
        const auto last = static_cast<unsigned char>(s[i + 2]);
        if (last >= 0x81 && last <= 0x84) {
            return last - 0x80;
        }
    }
    return 0;
}

std::string Apply(const std::string &text)
{
    return fuzzsupport::Returned([&] { return "SubscriptIndices(" + Quote(text) + ")"; },
                                 [&] { return calc::SubscriptIndices(text); });
}

void Check(const std::string &text)
{
    const auto what = [&] { return "SubscriptIndices(" + Quote(text) + ")"; };
    const std::string out = Apply(text);

    const std::string expected = model::SubscriptIndices(text);
    FUZZ_CHECK(out == expected, what() + " gave " + Quote(out) + ", expected " + Quote(expected));

    const std::string again = Apply(out);
    FUZZ_CHECK(again == out, what() + " gave " + Quote(out) +
                                 ", which the routine changes again to " + Quote(again));

    std::size_t replaced = 0;
    bool alreadySubscripted = false;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (Letter(text[i]) && text[i + 1] >= '1' && text[i + 1] <= '4') {
            ++replaced;
        }
        if (Letter(text[i]) && SubscriptAt(text, i + 1) != 0) {
            alreadySubscripted = true;
        }
    }
    FUZZ_CHECK(out.size() == text.size() + 2 * replaced, what() + " gave " + Quote(out) + ": " +
                                                             std::to_string(replaced) +
                                                             " replacements expected");
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        FUZZ_CHECK(!(Letter(out[i]) && out[i + 1] >= '1' && out[i + 1] <= '4'),
                   what() + " gave " + Quote(out) + ": a digit left at byte " +
                       std::to_string(i + 1));
    }

    if (!alreadySubscripted) {
        std::string back;
        for (std::size_t i = 0; i < out.size(); ++i) {
            back += out[i];
            if (Letter(out[i])) {
                if (const int index = SubscriptAt(out, i + 1); index != 0) {
                    back += static_cast<char>('0' + index);
                    i += 3;
                }
            }
        }
        FUZZ_CHECK(back == text,
                   what() + " gave " + Quote(out) + ", which maps back to " + Quote(back));
    }
}

void SelfTest()
{
    for (int i = 1; i <= 4; ++i) {
        const std::string expected{'\xE2', '\x82', static_cast<char>(0x80 + i)};
        FUZZ_CHECK(calc::Subscripts[static_cast<std::size_t>(i)] == expected,
                   "Subscripts[" + std::to_string(i) + "] is " +
                       Quote(calc::Subscripts[static_cast<std::size_t>(i)]));
    }
    struct Example {
        const char *text;
        const char *result;
    };
    const Example examples[] = {
        {"Resistance R1", "Resistance R\u2081"},
        {"Capacitance C3", "Capacitance C\u2083"},
        {"Inductance L4", "Inductance L\u2084"},
        {"Frequency f", "Frequency f"},
        {"R4 = R3 \u00B7 (R2 / R1)", "R\u2084 = R\u2083 \u00B7 (R\u2082 / R\u2081)"},
        {"Z4 = Z2\u00B7Z3/Z1", "Z\u2084 = Z\u2082\u00B7Z\u2083/Z\u2081"},
        {"R4 = \u03C92 \u00B7 C12 \u00B7 R1 \u00B7 R2 \u00B7 R3 / (1 + \u03C92 \u00B7 R12 \u00B7 "
         "C12)",
         "R\u2084 = \u03C92 \u00B7 C\u20812 \u00B7 R\u2081 \u00B7 R\u2082 \u00B7 R\u2083 / (1 + "
         "\u03C92 \u00B7 R\u20812 \u00B7 C\u20812)"},
        {"RR11", "RR\u20811"},
        {"r1, R5, R0", "r1, R5, R0"},
        {"", ""},
    };
    for (const Example &e : examples) {
        FUZZ_CHECK(model::SubscriptIndices(e.text) == e.result,
                   std::string("model disagrees with the documented example ") + Quote(e.text));
        Check(e.text);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SelfTest();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Check(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
