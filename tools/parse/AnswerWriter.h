#pragma once
// The one way out for answers: a buffer in front of a file descriptor that writes in large
// pieces, and remembers the first failed write so that the caller can stop there and report it.

#include <cstddef>
#include <string_view>
#include <vector>

namespace vantrell::cli {

class AnswerWriter {
public:
    explicit AnswerWriter(int fd, std::size_t capacity = 64u << 10);
    ~AnswerWriter();  // flushes what is left; check Error() after Flush() first
    AnswerWriter(const AnswerWriter&) = delete;
    AnswerWriter& operator=(const AnswerWriter&) = delete;

    // Buffers `text`; writes the buffer out when it fills. After a failure everything is
    // dropped.
    void Write(std::string_view text);
    void Write(char c) { Write(std::string_view(&c, 1)); }

    // Writes out everything buffered; false when this or an earlier write failed.
    bool Flush();

    bool Failed() const { return m_error != 0; }
    // The errno of the first failed write, 0 while every write succeeded.
    int Error() const { return m_error; }

private:
    void WriteAll(const char* data, std::size_t size);

    int m_fd;
    std::vector<char> m_buffer;
    std::size_t m_used = 0;
    int m_error = 0;
};

}  // namespace vantrell::cli
