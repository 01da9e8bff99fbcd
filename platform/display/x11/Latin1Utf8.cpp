/*
 * Converts text between Latin-1 and UTF-8 in both directions and keeps no state between calls.
 * Outgoing bytes are widened one at a time. Incoming text is walked by an index that DecodeOne
 * moves forward, and the caller turns each result into one output byte.
 */
#include "platform/display/x11/Latin1Utf8.h"

#include <cstddef>
#include <cstdint>

namespace vantrell {

std::string Utf8FromLatin1(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size() * 2);
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            // A Latin-1 byte equals its code point, so two bytes are enough: 0xE9 gives 0xC0 | 3 =
            // 0xC3, then 0x80 | 0x29 = 0xA9.
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

namespace {

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Decodes one code point at `i`, advancing past it; returns -1 for a malformed sequence
// (overlong forms, surrogates and values beyond U+10FFFF included) after skipping one byte.
std::int32_t DecodeOne(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int length = 0;
    std::int32_t cp = 0;
    std::int32_t least = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
        least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
        least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
        least = 0x10000;
    } else {
        ++i;
        return -1;
    }
    // Must come before the loop reads ahead. A sequence cut off by the end, such as E2 82, yields
    // one '?' per byte.
    if (i + static_cast<std::size_t>(length) > s.size()) {
        ++i;
        return -1;
    }
    for (int k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if (!IsContinuation(b)) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // C1 81 would decode to 0x41, but that is below 0x80, so it cannot pass for 'A'.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

}  // namespace

std::string Latin1FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        // DecodeOne advances by at least one byte, so the loop ends and the output never outgrows
        // the reserve.
        const std::int32_t cp = DecodeOne(utf8, i);
        out += (cp >= 0 && cp <= 0xFF) ? static_cast<char>(cp) : '?';
    }
    return out;
}

}  // namespace vantrell
