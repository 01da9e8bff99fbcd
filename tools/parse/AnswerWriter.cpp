/*
 * Collects text in a fixed-size buffer and hands it to a file descriptor through WriteAll, the one
 * place that sets m_error; once that is set, nothing more is sent.
 */
#include "tools/parse/AnswerWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantrell::cli {

AnswerWriter::AnswerWriter(int fd, std::size_t capacity) : m_fd(fd), m_buffer(capacity) {}

AnswerWriter::~AnswerWriter() {
    Flush();
}

void AnswerWriter::WriteAll(const char* data, std::size_t size) {
    while (size > 0 && m_error == 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            // EINTR does not get here: the loop simply tries the same bytes again.
            m_error = errno;
        } else if (n == 0) {
            m_error = EIO;  // a write that makes no progress would loop for ever
        }
    }
}

void AnswerWriter::Write(std::string_view text) {
    if (m_error != 0 || text.empty())
        return;
    if (text.size() > m_buffer.size() - m_used) {
        Flush();
        // A text at least as large as the buffer goes straight out, after the Flush() that keeps
        // the order.
        if (text.size() >= m_buffer.size()) {
            WriteAll(text.data(), text.size());
            return;
        }
    }
    std::memcpy(m_buffer.data() + m_used, text.data(), text.size());
    m_used += text.size();
}

bool AnswerWriter::Flush() {
    if (m_used > 0 && m_error == 0)
        WriteAll(m_buffer.data(), m_used);
    m_used = 0;
    return m_error == 0;
}

}  // namespace vantrell::cli
