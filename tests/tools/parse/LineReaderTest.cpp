/*
 * Sends bytes through pipes to a LineReader and checks the lines it hands out, the kind given to
 * each and the error left at the end. ReadLines serves the common case: a second thread writes the
 * input and closes the pipe, the reader is drained until Next returns false, and the thread is
 * joined. A replaced global operator new can refuse large allocations to reach the out-of-memory
 * path.
 */
#include "tools/parse/LineReader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

// Allocation failure on demand: while g_failFrom is set, every allocation of at least that many
// bytes throws. Replacing the global operator new clashes with the address sanitizer's own, so
// the test that needs it is skipped there.
#if defined(__SANITIZE_ADDRESS__)
#define VANTRELL_NO_NEW_REPLACEMENT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTRELL_NO_NEW_REPLACEMENT 1
#endif
#endif

#ifndef VANTRELL_NO_NEW_REPLACEMENT
namespace {
// 0 turns the refusal off. The test sets it just around its reading loop, so building the input
// and comparing the results stay unaffected.
std::size_t g_failFrom = 0;
}

// The replaced forms all end in malloc and free, so that each delete matches whichever new gave
// the memory.
void* operator new(std::size_t size) {
    if (g_failFrom != 0 && size >= g_failFrom)
        throw std::bad_alloc();
    // operator new must return a non-null pointer even for 0 bytes, while malloc(0) may return
    // null, so one byte is asked for.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

using vantrell::cli::LineReader;
using Kind = LineReader::Kind;

// An owned copy of a line, so results outlast the reader. The defaulted comparison lets whole
// vectors be checked at once.
struct Got {
    std::string text;
    Kind kind;
    bool operator==(const Got&) const = default;
};

// GoogleTest finds this by the argument's type and prints a Got with it when a comparison fails.
void PrintTo(const Got& got, std::ostream* os) {
    *os << "{\"" << got.text << "\", " << static_cast<int>(got.kind) << "}";
}

// Feeds `input` through a pipe from another thread (so that reads end at arbitrary places) and
// returns every line the reader hands out.
std::vector<Got> ReadLines(const std::string& input,
                           std::size_t maxLine = LineReader::kDefaultMaxLine) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    // A pipe holds a limited number of bytes, so writing a large input before reading any of it
    // would block for ever on a single thread.
    std::thread feeder([&] {
        for (std::size_t done = 0; done < input.size();) {
            const ssize_t n = write(fds[1], input.data() + done,
                                    std::min<std::size_t>(input.size() - done, 100000));
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        // Closing the write end is what gives the reader its end of input. Without it the last
        // call to Next would wait for ever.
        close(fds[1]);
    });
    LineReader reader(fds[0], maxLine);
    std::vector<Got> lines;
    LineReader::Line line;
    while (reader.Next(line))
        lines.push_back({std::string(line.text), line.kind});
    feeder.join();
    EXPECT_EQ(reader.Error(), 0);
    close(fds[0]);
    return lines;
}

TEST(LineReader, CutsLinesAsTypedKeepingEveryOne) {
    struct Case {
        std::string input;
        std::vector<Got> lines;
    };
    // A final newline opens no further line, and a last line without one still counts. One
    // carriage return before the newline is dropped, so "a\r\r\n" gives "a\r". A NUL changes the
    // kind but the text stays whole.
    const Case cases[] = {
        {"", {}},
        {"\n", {{"", Kind::Text}}},
        {"today", {{"today", Kind::Text}}},
        {"today\n", {{"today", Kind::Text}}},
        {"today\r\n\nnoon\r\n", {{"today", Kind::Text}, {"", Kind::Text}, {"noon", Kind::Text}}},
        {"a\r\r\n", {{"a\r", Kind::Text}}},
        {"-\n-", {{"-", Kind::Text}, {"-", Kind::Text}}},
        {std::string("christmas\0junk\nnoon", 19),
         {{std::string("christmas\0junk", 14), Kind::HoldsNul}, {"noon", Kind::Text}}},
        {std::string("\0", 1), {{std::string("\0", 1), Kind::HoldsNul}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadLines(c.input), c.lines) << c.input;
}

TEST(LineReader, LinesAcrossManyReads) {
    std::string input;
    std::vector<Got> want;
    // The lengths run 0, 13, 104, 741, 5200, 36413, 74902 and so on, a repeatable mix of short and
    // very long lines. Those divisible by 3, such as 0 and 741, end in "\r\n", the others in "\n".
    for (std::size_t length = 0; input.size() < 600000; length = (length * 7 + 13) % 90001) {
        std::string line(length, static_cast<char>('a' + length % 26));
        input += line + (length % 3 == 0 ? "\r\n" : "\n");
        want.push_back({line, Kind::Text});
    }
    input += "last";
    want.push_back({"last", Kind::Text});
    EXPECT_EQ(ReadLines(input), want);
}

TEST(LineReader, LongLinesAreReportedAndTheNextOnesStillRead) {
    // The limit of 8 counts the text without its ending: "12345678\r\n" has ten bytes and still
    // passes. A longer line gives one empty TooLong entry whatever its size, also when the input
    // ends before its newline, as with the 70000 y's.
    const std::vector<Got> small =
        ReadLines("12345678\n123456789\n12345678\r\n123456789\r\n" + std::string(200000, 'x') +
                      "\nnext\n" + std::string(70000, 'y'),
                  8);
    EXPECT_EQ(small, (std::vector<Got>{{"12345678", Kind::Text},
                                       {"", Kind::TooLong},
                                       {"12345678", Kind::Text},
                                       {"", Kind::TooLong},
                                       {"", Kind::TooLong},
                                       {"next", Kind::Text},
                                       {"", Kind::TooLong}}));

    // The same edge at the default limit: a line of exactly max bytes is whole, one byte more is
    // too long.
    const std::size_t max = LineReader::kDefaultMaxLine;
    const std::vector<Got> big =
        ReadLines(std::string(max, 'a') + "\n" + std::string(max + 1, 'b') + "\ntomorrow\n");
    ASSERT_EQ(big.size(), 3u);
    EXPECT_EQ(big[0].kind, Kind::Text);
    EXPECT_EQ(big[0].text.size(), max);
    EXPECT_EQ(big[1], (Got{"", Kind::TooLong}));
    EXPECT_EQ(big[2], (Got{"tomorrow", Kind::Text}));
}

TEST(LineReader, ALineWithoutRoomIsReportedNotDropped) {
#ifdef VANTRELL_NO_NEW_REPLACEMENT
    GTEST_SKIP() << "needs its own operator new";
#else
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::string input = "today\n" + std::string(300000, 'z') + "\nnoon\n";
    std::thread feeder([&] {
        for (std::size_t done = 0; done < input.size();) {
            const ssize_t n = write(fds[1], input.data() + done, input.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        close(fds[1]);
    });
    LineReader reader(fds[0]);
    std::vector<Got> lines;
    LineReader::Line line;
    // The line of 300000 bytes needs an allocation above this threshold, while "today" and "noon"
    // do not. The failure must therefore cost that line alone.
    g_failFrom = 100000;
    while (reader.Next(line))
        lines.push_back({std::string(line.text), line.kind});
    g_failFrom = 0;
    feeder.join();
    close(fds[0]);
    EXPECT_EQ(lines, (std::vector<Got>{
                         {"today", Kind::Text}, {"", Kind::OutOfMemory}, {"noon", Kind::Text}}));
#endif
}

TEST(LineReader, TellsWhenTheNextLineHasToBeWaitedFor) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    LineReader reader(fds[0]);
    EXPECT_TRUE(reader.NeedsInput());
    // Five bytes fit into an empty pipe, so no feeder thread is needed here.
    ASSERT_EQ(write(fds[1], "a\nb\nc", 5), 5);
    LineReader::Line line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.text, "a");
    EXPECT_FALSE(reader.NeedsInput());
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.text, "b");
    EXPECT_TRUE(reader.NeedsInput()) << "\"c\" is not a whole line yet";
    close(fds[1]);
    // The end of the input completes "c", which had no newline to end it.
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.text, "c");
    EXPECT_FALSE(reader.NeedsInput()) << "the input has ended";
    EXPECT_FALSE(reader.Next(line));
    close(fds[0]);
}

TEST(LineReader, ReportsAReadError) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    LineReader reader(fds[1]);  // the write end cannot be read
    LineReader::Line line;
    EXPECT_FALSE(reader.Next(line));
    // Next returns false both at the end and on a failure; Error tells them apart, 0 in ReadLines
    // and EBADF here.
    EXPECT_EQ(reader.Error(), EBADF);
    close(fds[0]);
    close(fds[1]);
}

}  // namespace
