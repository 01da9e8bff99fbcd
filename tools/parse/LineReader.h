#pragma once
// Lines of text from a file descriptor, without trusting the input: a line may be endless, hold
// NUL bytes, or be too large for the memory left. Every line the input holds comes out as one
// Line, whatever happened to it, so that each can be answered.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell::cli {

class LineReader {
public:
    // Longest line kept whole, without its "\n" or "\r\n".
    static constexpr std::size_t kDefaultMaxLine = 4u << 20;

    enum class Kind {
        Text,         // `text` holds the whole line
        HoldsNul,     // `text` holds the whole line, NUL bytes included
        TooLong,      // longer than the limit; `text` is empty, the rest of the line was skipped
        OutOfMemory,  // no room to hold it; `text` is empty, the rest of the line was skipped
    };

    struct Line {
        std::string_view text;  // valid until the next call of Next()
        Kind kind = Kind::Text;
    };

    explicit LineReader(int fd, std::size_t maxLine = kDefaultMaxLine);

    // The next line; false at the end of the input or after a read error (see Error()). A last
    // line without a final newline is still a line; an input that ends with a newline has no
    // empty line after it.
    bool Next(Line& line);

    // True when the next call of Next() has to wait for the input: no complete line is buffered.
    bool NeedsInput() const;

    // The errno of a failed read, 0 when the input ended normally.
    int Error() const { return m_error; }

private:
    bool Fill();
    void Consume(std::size_t length);
    void HoldPiece(std::string_view piece);

    int m_fd;
    std::size_t m_maxLine;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0, m_end = 0;  // unread bytes of m_buffer
    bool m_eof = false;
    int m_error = 0;
    std::string m_long;  // a line that spans reads
    bool m_skipping = false;
    Kind m_skipKind = Kind::Text;
};

}  // namespace vantrell::cli
