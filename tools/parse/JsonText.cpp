/*
 * Writes bytes that may not be valid UTF-8 as a JSON string. AppendJsonString copies printable
 * ASCII and whole UTF-8 sequences, and escapes what is left byte by byte; Utf8SequenceLength tells
 * it where a sequence starts and returns 0 where none does.
 */
#include "tools/parse/JsonText.h"

namespace vantrell::cli {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

void AppendEscape(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char escape[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
    out.append(escape, sizeof escape);
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view bytes) {
    if (bytes.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return 1;
    // The second byte's range is where overlong forms, surrogates and values above U+10FFFF
    // are told apart (RFC 3629, section 4).
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    // ED A0 80 would be the surrogate U+D800; after ED the limit is 0x9F, so A0 is refused.
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second < low || second > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(bytes[i])))
            return 0;
    }
    return length;
}

void AppendJsonString(std::string& out, std::string_view bytes) {
    out += '"';
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            // Runs of plain ASCII are the common case: copy them whole.
            std::size_t end = i;
            while (end < bytes.size()) {
                const auto c = static_cast<unsigned char>(bytes[end]);
                if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\')
                    break;
                ++end;
            }
            if (end > i) {
                out.append(bytes.data() + i, end - i);
                i = end;
                continue;
            }
            // The run was empty, so this byte is a quote or a backslash, and a backslash in front
            // is enough.
            out += '\\';
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        if (byte < 0x80) {
            AppendEscape(out, byte);
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(bytes.substr(i));
        if (length == 0) {
            // Skips one byte only, so that a valid character right after a stray byte is still
            // found.
            AppendEscape(out, byte);
            ++i;
            continue;
        }
        out.append(bytes.data() + i, length);
        i += length;
    }
    out += '"';
}

}  // namespace vantrell::cli
