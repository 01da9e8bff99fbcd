/*
 * Splits the bytes read from a descriptor into lines through one fixed buffer. A line that lies
 * whole in the buffer is handed out as a view into it; one that spans reads is gathered piece by
 * piece in a string first, or skipped up to its newline once it cannot be kept. Both kinds of view
 * end with the next call of Next(), which may refill the buffer and clears the string.
 */
#include "tools/parse/LineReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace vantrell::cli {

namespace {

constexpr std::size_t kReadSize = 64u << 10;

std::string_view WithoutCarriageReturn(std::string_view text) {
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

LineReader::Kind KindOf(std::string_view text) {
    return text.find('\0') == std::string_view::npos ? LineReader::Kind::Text
                                                     : LineReader::Kind::HoldsNul;
}

}  // namespace

LineReader::LineReader(int fd, std::size_t maxLine)
    : m_fd(fd), m_maxLine(maxLine), m_buffer(kReadSize) {}

// End of input and a read error are both final: once either is recorded, read() is not called
// again.
bool LineReader::Fill() {
    if (m_eof || m_error != 0)
        return false;
    // Next() calls this only when m_begin equals m_end, so the reset drops no unread byte.
    m_begin = m_end = 0;
    for (;;) {
        const ssize_t n = read(m_fd, m_buffer.data(), m_buffer.size());
        if (n > 0) {
            m_end = static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            m_eof = true;
            return false;
        }
        // EINTR means a signal arrived before any data did, so the read is simply repeated.
        if (errno != EINTR) {
            m_error = errno;
            return false;
        }
    }
}

void LineReader::Consume(std::size_t length) {
    m_begin += length;
}

// Appends a piece of the current line to m_long, or starts skipping the rest of the line when it
// grows past the limit (one byte of slack for a "\r" before the newline) or cannot be held.
void LineReader::HoldPiece(std::string_view piece) {
    // With a limit of 4, "abcd\r" is 5 bytes and still held; "abcde" is held too and is turned
    // down by Next() after the "\r" check.
    if (m_long.size() + piece.size() > m_maxLine + 1) {
        m_skipKind = Kind::TooLong;
    } else {
        try {
            m_long.append(piece);
            return;
        } catch (const std::bad_alloc&) {
            m_skipKind = Kind::OutOfMemory;
        }
    }
    // The swap gives the memory back, which clear() need not do.
    std::string().swap(m_long);
    m_skipping = true;
}

bool LineReader::Next(Line& line) {
    m_long.clear();
    m_skipping = false;
    bool started = false;
    for (;;) {
        if (m_begin == m_end && !Fill()) {
            if (!started)
                return false;
            break;  // the last line has no newline
        }
        const char* start = m_buffer.data() + m_begin;
        const std::size_t available = m_end - m_begin;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t length = newline ? static_cast<std::size_t>(newline - start) : available;
        if (newline && !started) {
            // The whole line lies in the buffer: hand it out from there.
            const std::string_view text = WithoutCarriageReturn({start, length});
            // Consume() moves only m_begin, so `text` still points at intact bytes; the + 1 steps
            // over the newline.
            Consume(length + 1);
            if (text.size() > m_maxLine) {
                line = {{}, Kind::TooLong};
            } else {
                line = {text, KindOf(text)};
            }
            return true;
        }
        started = true;
        if (!m_skipping)
            HoldPiece({start, length});
        Consume(newline ? length + 1 : length);
        if (newline)
            break;
    }
    if (m_skipping) {
        line = {{}, m_skipKind};
        return true;
    }
    const std::string_view text = WithoutCarriageReturn(m_long);
    if (text.size() > m_maxLine) {
        line = {{}, Kind::TooLong};
        return true;
    }
    line = {text, KindOf(text)};
    return true;
}

bool LineReader::NeedsInput() const {
    if (m_eof || m_error != 0)
        return false;
    return m_begin == m_end || !std::memchr(m_buffer.data() + m_begin, '\n', m_end - m_begin);
}

}  // namespace vantrell::cli
