/*
 * Drives an AnswerWriter against real descriptors and checks, from the other end of a pipe, what
 * has been written at each moment. The helpers look into the pipe without blocking, so a test can
 * also prove that text is still held back. The failure tests use a device that refuses data and a
 * pipe whose reader is gone, and check the errno that is kept.
 */
#include "tools/parse/AnswerWriter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

namespace {

using vantrell::cli::AnswerWriter;

bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    // The timeout of 0 makes this a look, not a wait. An ended pipe counts as readable too, hence
    // the stop on a read of 0 in ReadSome.
    return poll(&p, 1, 0) == 1;
}

std::string ReadSome(int fd) {
    std::string text;
    char buffer[4096];
    while (Readable(fd)) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

TEST(AnswerWriter, HoldsAnswersUntilFlushedOrFull) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    {
        // The inner block ends the writer while both ends of the pipe are still open, so the
        // destructor can deliver its last byte.
        AnswerWriter out(fds[1], 16);
        out.Write("2002-12-19\n");
        EXPECT_FALSE(Readable(fds[0]));
        EXPECT_TRUE(out.Flush());
        EXPECT_EQ(ReadSome(fds[0]), "2002-12-19\n");

        out.Write("12345678");
        out.Write("abcdefghij");  // does not fit: the first part goes out
        EXPECT_EQ(ReadSome(fds[0]), "12345678");
        out.Write(std::string(40, 'x'));  // larger than the buffer: straight through, in order
        EXPECT_EQ(ReadSome(fds[0]), "abcdefghij" + std::string(40, 'x'));
        out.Write('!');
    }
    EXPECT_EQ(ReadSome(fds[0]), "!") << "the destructor flushes";
    close(fds[0]);
    close(fds[1]);
}

TEST(AnswerWriter, KeepsTheFirstFailureAndDropsTheRest) {
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    AnswerWriter out(full, 16);
    out.Write("tomorrow\n");
    EXPECT_FALSE(out.Failed()) << "nothing written yet";
    EXPECT_FALSE(out.Flush());
    EXPECT_TRUE(out.Failed());
    EXPECT_EQ(out.Error(), ENOSPC);
    out.Write(std::string(100, 'x'));
    EXPECT_FALSE(out.Flush());
    EXPECT_EQ(out.Error(), ENOSPC);
    close(full);
}

TEST(AnswerWriter, AClosedReaderIsAFailureWhenBrokenPipesAreIgnored) {
    struct sigaction ignore {
    }, saved{};
    ignore.sa_handler = SIG_IGN;
    // With the default handling, a write to a pipe without a reader would kill the test process
    // instead of failing with EPIPE.
    ASSERT_EQ(sigaction(SIGPIPE, &ignore, &saved), 0);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);
    {
        AnswerWriter out(fds[1]);
        out.Write("noon\n");
        EXPECT_FALSE(out.Flush());
        EXPECT_EQ(out.Error(), EPIPE);
    }
    close(fds[1]);
    sigaction(SIGPIPE, &saved, nullptr);
}

}  // namespace
