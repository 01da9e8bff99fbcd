/*
 * Runs the vantrell-parse program as a process of its own and checks its output, error text, exit
 * status and, in one test, its peak memory. Child starts the program on pipes; its Finish ends the
 * input, drains the output, reaps the process and hands back an Outcome. RunTool wraps that for
 * tests whose input is known beforehand, while the co-process tests keep a Child and take turns
 * between Write and ReadLine. The expected statuses are 0 when no phrase fails, 1 when one does, 2
 * for a usage error and 3 for an input or output error.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TestFolder.h"

extern char** environ;

namespace {

struct Outcome {
    int status = -1;  // the exit status, or -1 when the program did not exit
    std::string out;
    std::string err;
    // Peak resident memory as ru_maxrss gives it, which Linux counts in KiB.
    long maxResidentKiB = 0;
};

// Returns at end of file or on a read error. End of file comes only once no process holds the
// write end, so the parent's copy has to be closed first.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// Where the program's standard output goes.
enum class Output { Pipe, DevFull, Closed };

// A running vantrell-parse with its standard streams on pipes.
class Child {
public:
    explicit Child(const std::vector<std::string>& args, Output output = Output::Pipe) {
        int in[2], out[2], err[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        EXPECT_EQ(pipe(err), 0);
        // The child carries these actions out in the order they are added, so the pipe ends must
        // be put on 0, 1 and 2 before the originals are closed.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        if (output == Output::Pipe)
            posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        else if (output == Output::DevFull)
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        else
            posix_spawn_file_actions_addclose(&actions, 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        // Were the child to keep in[1], it would hold its own input open and never see the end of
        // it.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<std::string> all{VANTRELL_PARSE_PATH};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&m_pid, VANTRELL_PARSE_PATH, &actions, nullptr, argv.data(), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent drops the child's ends. Its reads can then reach end of file when the program
        // exits, and its writes fail once the program has stopped reading.
        close(in[0]);
        close(out[1]);
        close(err[1]);
        m_in = in[1];
        m_out = out[0];
        m_err = err[0];
    }
    // Reaps the program when a test leaves early, for example at a failed assertion. After an
    // explicit Finish, m_pid is -1 and nothing is left to do.
    ~Child() {
        CloseInput();
        if (m_pid > 0)
            Finish();
    }

    // The write blocks until the pipe has taken the whole text, so a text larger than the pipe
    // needs a program that keeps reading. ASSERT_EQ requires a void function and leaves only this
    // one, not the calling test.
    void Write(const std::string& text) {
        ASSERT_EQ(write(m_in, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    // Writes `text` over and over until the program stops reading; false when it took longer
    // than `limit`.
    bool WriteUntilRefused(const std::string& text, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            // SIGPIPE has to be ignored here, or the signal would end the test program before
            // write could return EPIPE. Other errors count as failure.
            if (write(m_in, text.data(), text.size()) < 0)
                return errno == EPIPE;
        }
        return false;
    }
    // One line of output, read while the input is still open.
    std::string ReadLine() {
        // Reads byte by byte so that nothing after the newline is taken: the next answer stays in
        // the pipe for another ReadLine or for Finish. At end of file the text so far is returned,
        // possibly empty.
        std::string line;
        for (char c; read(m_out, &c, 1) == 1 && c != '\n';)
            line += c;
        return line;
    }
    // Can be called repeatedly: the -1 keeps a second call from closing a descriptor number that
    // has since been given to something else.
    void CloseInput() {
        if (m_in >= 0)
            close(m_in);
        m_in = -1;
    }
    void CloseOutput() {
        if (m_out >= 0)
            close(m_out);
        m_out = -1;
    }
    // The order matters. Closing the input lets a program that reads it come to its end, and both
    // streams are drained before the wait so that it can exit. Standard output is read to its end
    // first, so the error text has to fit its pipe. To be called once for each Child.
    Outcome Finish() {
        CloseInput();
        Outcome run;
        if (m_out >= 0)
            run.out = ReadAll(m_out);
        run.err = ReadAll(m_err);
        CloseOutput();
        close(m_err);
        int status = 0;
        rusage usage{};
        // wait4 rather than waitpid, because it also gives the resource usage of this one child.
        wait4(m_pid, &status, 0, &usage);
        m_pid = -1;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.maxResidentKiB = usage.ru_maxrss;
        return run;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1, m_out = -1, m_err = -1;
};

// Ignores SIGPIPE while it lives; a program started meanwhile inherits that.
class IgnoreBrokenPipes {
public:
    IgnoreBrokenPipes() {
        // An ignored signal stays ignored across exec, unlike a handler, which is reset to the
        // default. This is how the setting reaches the started program.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &m_saved);
    }
    ~IgnoreBrokenPipes() { sigaction(SIGPIPE, &m_saved, nullptr); }

private:
    struct sigaction m_saved {};
};

// Writes the whole input before reading any answer, so the answers must fit the output pipe while
// the input is still going in. An empty input means end of file at once.
Outcome RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    Child child(args);
    if (!input.empty())
        child.Write(input);
    return child.Finish();
}

TEST(VantrellParse, PhrasesModesAndFormats) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
        int status;
    };
    const std::string now = "--now=2002-12-18 10:00:00";
    // A phrase that names only a time comes back on 1899-12-30, day zero of OLE dates. With hour
    // rule 2 and the morning starting at 9, "8" is before 9 and becomes 20:00, while "9" stays
    // 09:00. One failed phrase makes the status 1, but the phrases after it are still answered:
    // "799" is invalid and "noon" follows it.
    const Case cases[] = {
        {{now, "tomorrow"}, "2002-12-19 10:00:00\n", 0},
        {{now, "--mode", "date", "122502", "3/14/2002"},
         "2002-12-25 00:00:00\n2002-03-14 00:00:00\n",
         0},
        {{now, "--mode", "date", "noon"}, "unrecognized\n", 1},
        {{now, "--mode", "time", "half past 7", "7 p.m."},
         "1899-12-30 07:30:00\n1899-12-30 19:00:00\n",
         0},
        {{now, "--mode", "time", "799", "noon"}, "invalid\n1899-12-30 12:00:00\n", 1},
        {{now, "--mode=both", "noon", "today"}, "1899-12-30 12:00:00\n2002-12-18 10:00:00\n", 0},
        {{"--now", "2002-12-18", "now"}, "2002-12-18 00:00:00\n", 0},
        {{"--now", "2002-12-18T08:09", "now"}, "2002-12-18 08:09:00\n", 0},
        {{now, "--format", "%m/%d/%Y", "next week"}, "12/25/2002\n", 0},
        {{now, "--format", "%I:%M %p", "--mode", "time", "0030"}, "12:30 PM\n", 0},
        {{now, "--mode", "time", "--hour-rule", "3", "6"}, "1899-12-30 06:00:00\n", 0},
        {{now, "--mode", "time", "--hour-rule=2", "--morning-start=9", "8", "9"},
         "1899-12-30 20:00:00\n1899-12-30 09:00:00\n",
         0},
        {{now, "--", "--mode"}, "unrecognized\n", 1},
        {{now, "-3/14/2002"}, "unrecognized\n", 1},
        {{now, ""}, "unrecognized\n", 1},
        {{now, "--json", "noon", "799", "x \"q\"\\\x01\xe9"},
         "{\"input\":\"noon\",\"status\":\"valid\","
         "\"time\":\"12:00:00\"}\n"
         "{\"input\":\"799\",\"status\":\"invalid\",\"value\":null}\n"
         "{\"input\":\"x "
         "\\\"q\\\"\\\\\\u0001\\u00e9\",\"status\":\"unrecognized\",\"value\":null}\n",
         1},
    };
    for (const Case& c : cases) {
        const Outcome run = RunTool(c.args);
        EXPECT_EQ(run.out, c.out) << c.args.back();
        EXPECT_EQ(run.status, c.status) << c.args.back();
        // A phrase that fails is an answer on standard output, not an error message, so this stays
        // empty even with status 1.
        EXPECT_EQ(run.err, "") << c.args.back();
    }
}

TEST(VantrellParse, UsageErrors) {
    // Options without their value, values out of range and a value given to a plain switch. 2003
    // is not a leap year, so February 29 is refused as a moment instead of rolling over to March
    // 1.
    const std::vector<std::string> cases[] = {
        {"--mode", "week", "today"},
        {"--mode"},
        {"--now", "tomorrow", "today"},
        {"--now", "2003-02-29"},
        {"--now=0099-01-01"},
        {"--now", "2002-12-18 25:00"},
        {"--bogus"},
        {"--json=yes"},
        {"--hour-rule", "4"},
        {"--morning-start", "12"},
        {"--format"},
    };
    for (const auto& args : cases) {
        const Outcome run = RunTool(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(run.out, "") << args[0];
        EXPECT_NE(run.err.find("vantrell-parse: "), std::string::npos) << args[0];
    }
}

TEST(VantrellParse, HelpAndVersion) {
    const Outcome help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 can only match at the very start, which makes this a prefix test.
    EXPECT_EQ(help.out.rfind("Usage: vantrell-parse", 0), 0u);
    const Outcome version = RunTool({"--version", "ignored"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "vantrell-parse 1.0.0.1\n");
}

TEST(VantrellParse, ReadsStandardInputLineByLine) {
    // Covers three line endings: the carriage return is dropped, an empty line counts as a phrase
    // and gets an answer, and the last line needs no newline.
    const Outcome run = RunTool({"--now=2002-12-18 10:00:00"}, "today\r\n\nnoon\nbanana\ntomorrow");
    EXPECT_EQ(run.out,
              "2002-12-18 10:00:00\nunrecognized\n1899-12-30 12:00:00\nunrecognized\n"
              "2002-12-19 10:00:00\n");
    EXPECT_EQ(run.status, 1);
    const Outcome good = RunTool({"--now=2002-12-18 10:00:00", "--mode", "time"}, "noon\n");
    EXPECT_EQ(good.status, 0);
    // No input lines means no phrases, so nothing has failed. An empty argument, in contrast, is a
    // phrase and is unrecognized.
    const Outcome nothing = RunTool({});
    EXPECT_EQ(nothing.out, "");
    EXPECT_EQ(nothing.status, 0);
}

TEST(VantrellParse, AnswersEachLineAtOnceAsACoProcess) {
    Child child({"--now=2002-12-18 10:00:00", "--json"});
    child.Write("tomorrow\n");
    // The input is still open here. If the program held its answer back until end of input, this
    // read would wait forever.
    EXPECT_EQ(child.ReadLine(),
              "{\"input\":\"tomorrow\",\"status\":\"valid\",\"value\":\"2002-12-19T10:00:00\","
              "\"date\":\"2002-12-19\",\"time\":\"10:00:00\"}");
    child.Write("midnight\n");
    EXPECT_EQ(child.ReadLine(),
              "{\"input\":\"midnight\",\"status\":\"valid\","
              "\"time\":\"00:00:00\"}");
    const Outcome run = child.Finish();
    EXPECT_EQ(run.status, 0);
}

// A Wednesday, shared by the tests below so that their expected dates can be worked out by hand.
const char* const kNow = "--now=2002-12-18 10:00:00";

TEST(VantrellParse, DateHabits) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // As with the date command, a leading + marks a format, but only in the last argument and not
    // after "--". Elsewhere it is a phrase and fails like one.
    const Case cases[] = {
        {{kNow, "christmas", "+%m/%d/%Y"}, "12/25/2002\n"},
        {{kNow, "--mode", "time", "noon", "+%I:%M %p"}, "12:00 PM\n"},
        {{kNow, "+"}, ""},  // a format, and no phrase: standard input, which is empty
        {{kNow, "+%Y", "today"}, "unrecognized\n2002-12-18 10:00:00\n"},  // not last: a phrase
        {{kNow, "--", "today", "+%Y"}, "2002-12-18 10:00:00\nunrecognized\n"},
        {{kNow, "-", "tomorrow"}, "2002-12-19 10:00:00\n"},  // "-" read the empty input
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunTool(c.args).out, c.out) << c.args[1];
    EXPECT_EQ(RunTool({"-h"}).out, RunTool({"--help"}).out);
    EXPECT_EQ(RunTool({"-V"}).out, "vantrell-parse 1.0.0.1\n");
    const Outcome help = RunTool({"-h"});
    // The newline and the two blanks tie each number to the start of an indented line, so that a
    // digit elsewhere in the help does not count.
    for (const char* code : {"0  ", "1  ", "2  ", "3  "})
        EXPECT_NE(help.out.find(std::string("\n  ") + code), std::string::npos) << code;
}

TEST(VantrellParse, ADashReadsStandardInputInItsPlace) {
    // Inside the input a lone "-" is a phrase like any other: the clock time it reads as.
    const Outcome run = RunTool({kNow, "tomorrow", "-", "christmas"}, "today\n-\n");
    // The middle answer is taken from the program itself, with "-" made a phrase by "--". The test
    // thus requires both ways of giving it to agree without fixing the time.
    EXPECT_EQ(run.out, "2002-12-19 10:00:00\n2002-12-18 10:00:00\n" +
                           RunTool({kNow, "--", "-"}).out + "2002-12-25 00:00:00\n");
    EXPECT_EQ(run.status, 0);
}

TEST(VantrellParse, ReadsPhrasesFromFiles) {
    const std::string first = vantrell::test::TestFile("phrases-1.txt");
    const std::string second = vantrell::test::TestFile("phrases-2.txt");
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the program starts.
    std::ofstream(first) << "tomorrow\r\nnoon\n";
    std::ofstream(second) << "christmas";
    const Outcome run =
        RunTool({kNow, "-f", first, "today", "--file=" + second, "-f", "-"}, "yesterday\n");
    // Answers follow the order of the arguments, whatever their kind: two lines of the first file,
    // "today", the second file, then standard input. "christmas" has no newline and must still end
    // with its file.
    EXPECT_EQ(run.out,
              "2002-12-19 10:00:00\n1899-12-30 12:00:00\n2002-12-18 10:00:00\n"
              "2002-12-25 00:00:00\n2002-12-17 10:00:00\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");

    // A file that cannot be read is an input error, reported; the other inputs are answered.
    const Outcome missing =
        RunTool({kNow, "-f", vantrell::test::TestFile("none.txt"), "-f", first});
    EXPECT_EQ(missing.out, "2002-12-19 10:00:00\n1899-12-30 12:00:00\n");
    // The unreadable file decides the status, although the phrases of the other file were
    // answered.
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("none.txt: No such file or directory"), std::string::npos)
        << missing.err;
    // On Linux a folder can be opened for reading and only the read fails, so this reaches a
    // different error from the missing file above.
    const Outcome folder = RunTool({kNow, "-f", vantrell::test::TestFolder()});
    EXPECT_EQ(folder.status, 3);
    EXPECT_NE(folder.err.find("Is a directory"), std::string::npos) << folder.err;
}

TEST(VantrellParse, JsonCarriesTheFieldsOfTheMode) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // The fields depend on the mode and on the phrase: "value" and "date" are left out for a time
    // alone, "time" is left out in date mode, and "text" appears only with a format. December 18
    // is day 334 + 18 = 352 of 2002, as %j shows.
    const Case cases[] = {
        {{"--mode=time", "noon"},
         R"({"input":"noon","status":"valid","time":"12:00:00"})"},
        {{"--mode=date", "christmas"},
         R"({"input":"christmas","status":"valid","value":"2002-12-25T00:00:00","date":"2002-12-25"})"},
        {{"--mode=both", "tomorrow", "--format", "%A %d %B"},
         R"({"input":"tomorrow","status":"valid","value":"2002-12-19T10:00:00","date":"2002-12-19",)"
         R"("time":"10:00:00","text":"Thursday 19 December"})"},
        {{"today", "+%j"},
         R"({"input":"today","status":"valid","value":"2002-12-18T10:00:00","date":"2002-12-18",)"
         R"("time":"10:00:00","text":"352"})"},
        {{"--mode=date", "noon"}, R"({"input":"noon","status":"unrecognized","value":null})"},
        // UTF-8 comes back as it came; other bytes as the escapes of their Latin-1 readings.
        {{"caf\xC3\xA9 \xE2\x82\xAC"},
         "{\"input\":\"caf\xC3\xA9 \xE2\x82\xAC\",\"status\":\"unrecognized\",\"value\":null}"},
        {{"caf\xE9 \xC3"}, R"({"input":"caf\u00e9 \u00c3","status":"unrecognized","value":null})"},
    };
    for (const Case& c : cases) {
        // The common options go in front, so that a "+" format in a case remains the last
        // argument.
        std::vector<std::string> args{kNow, "--json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(RunTool(args).out, std::string(c.out) + "\n") << c.args.back();
    }
}

TEST(VantrellParse, ALineHoldingNulIsInvalidInput) {
    // The length is given because a plain C string would end at the NUL: 9 + 1 + 4 + 1 for the
    // first line and 4 + 1 for the second make 20.
    const std::string input("christmas\0junk\nnoon\n", 20);
    const Outcome plain = RunTool({kNow}, input);
    // The line is refused as a whole rather than cut to "christmas", and the line after it is read
    // normally.
    EXPECT_EQ(plain.out, "invalid input\n1899-12-30 12:00:00\n");
    EXPECT_EQ(plain.status, 1);
    const Outcome json = RunTool({kNow, "--json", "--mode=time"}, input);
    EXPECT_EQ(json.out,
              R"({"input":"christmas\u0000junk","status":"invalid input","value":null})"
              "\n"
              R"({"input":"noon","status":"valid","time":"12:00:00"})"
              "\n");
    EXPECT_EQ(json.status, 1);
}

TEST(VantrellParse, AnEndlessLineKeepsMemoryBoundedAndTheNextLineIsAnswered) {
    Child child({kNow, "--json"});
    std::thread feeder([&] {
        const std::string chunk(1 << 20, 'y');
        // 160 chunks of 1 MiB form one line, twice the 80 MiB the program may use at its peak, so
        // holding the line would show below.
        for (int i = 0; i < 160; ++i)
            child.Write(chunk);
        child.Write("\nnoon\n");
    });
    feeder.join();  // the two answers fit the pipe: the program cannot block on its output
    const Outcome run = child.Finish();
    // The input is null because the line was given up; for a line with a NUL in it, the text is
    // still echoed.
    EXPECT_EQ(run.out,
              R"({"input":null,"status":"invalid input","value":null})"
              "\n"
              R"({"input":"noon","status":"valid","time":"12:00:00"})"
              "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_LT(run.maxResidentKiB, 80 * 1024) << "a 160 MiB line was held";

    // Up to 4 MiB a line is read (blanks around a phrase do not count against it); past that
    // it is invalid input.
    const std::string blanks((4 << 20) - 5, ' ');
    EXPECT_EQ(RunTool({kNow}, blanks + "today\r\n" + blanks + " today\n").out,
              "2002-12-18 10:00:00\ninvalid input\n");
}

TEST(VantrellParse, WriteErrorsAreReportedWithTheirOwnStatus) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{kNow, "today"}, std::vector<std::string>{"--help"},
          std::vector<std::string>{"-V"}}) {
        // Writes to /dev/full fail with "No space left on device". Output this short may sit in a
        // buffer until the program ends, so the failure has to be noticed at the final flush too.
        Child full(args, Output::DevFull);
        const Outcome run = full.Finish();
        EXPECT_EQ(run.status, 3) << args.back();
        EXPECT_NE(run.err.find("write error: No space left on device"), std::string::npos)
            << run.err;
    }
    Child closed({kNow, "today"}, Output::Closed);
    const Outcome run = closed.Finish();
    EXPECT_EQ(run.status, 3);
    // Only the general words are checked here, since the system's reason differs from that of a
    // full device.
    EXPECT_NE(run.err.find("write error"), std::string::npos) << run.err;
}

TEST(VantrellParse, StopsAtTheFirstFailedWriteWhenBrokenPipesAreIgnored) {
    // Has to come before the Child, which inherits the setting: the program then gets a write
    // error instead of being killed. It also protects the test's own writes further down.
    const IgnoreBrokenPipes ignore;
    Child child({kNow, "--json"});
    child.Write("noon\n");
    // Waiting for one good answer shows that the program was running and writing before its output
    // is taken away.
    EXPECT_NE(child.ReadLine(), "");
    child.CloseOutput();
    // The input never ends; the program has to stop on its own once its answers go nowhere.
    EXPECT_TRUE(child.WriteUntilRefused(std::string(4096, '\n'), std::chrono::seconds(20)));
    const Outcome run = child.Finish();
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("write error: Broken pipe"), std::string::npos) << run.err;
}

TEST(VantrellParse, AnswersBeforeWaitingForInput) {
    // Phrases before "-" are answered before the program waits on its co-process.
    Child child({kNow, "tomorrow", "-"});
    // Nothing has been written yet, so this line can only come from the argument before "-".
    EXPECT_EQ(child.ReadLine(), "2002-12-19 10:00:00");
    child.Write("noon\ntoday\n");
    EXPECT_EQ(child.ReadLine(), "1899-12-30 12:00:00");
    EXPECT_EQ(child.ReadLine(), "2002-12-18 10:00:00");
    EXPECT_EQ(child.Finish().status, 0);
}

TEST(VantrellParse, NewUsageErrors) {
    // A newline in a format would break the rule of one line for each answer. Two formats, an
    // unknown grammar and a value for a switch are refused as well. Some cases put "today" first
    // and still expect no output, so the arguments have to be checked before any phrase is
    // answered.
    const std::vector<std::string> cases[] = {
        {"--format", "%Y\n%m", "today"},
        {"today", "+%Y\n"},
        {"--format=%Y", "today", "+%m"},
        {"--grammar", "full", "today"},
        {"--grammar"},
        {"-f"},
        {"--file"},
        {"--explain=yes"},
    };
    for (const auto& args : cases) {
        const Outcome run = RunTool(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(run.out, "") << args[0];
        EXPECT_NE(run.err.find("vantrell-parse: "), std::string::npos) << args[0];
    }
}

TEST(VantrellParse, ExplainAddsTheRuleAfterATab) {
    const Outcome plain = RunTool({kNow, "--explain", "3 days after christmas", "banana"}, "");
    // The rule reads from outer to inner: the offset of three days is applied to the holiday, 25 +
    // 3 = 28. A phrase without a rule keeps its tab, so that each line has two columns; JSON has
    // null there.
    EXPECT_EQ(plain.out,
              "2002-12-28 00:00:00\tanchored offset > holiday: christmas\nunrecognized\t\n");
    EXPECT_EQ(plain.status, 1);
    const Outcome input = RunTool({kNow, "--explain"}, std::string("x\0y\n", 4));
    EXPECT_EQ(input.out, "invalid input\t\n");
    const Outcome json =
        RunTool({kNow, "--explain", "--json", "--mode=date", "3 days after christmas", "banana"});
    EXPECT_EQ(json.out,
              R"({"input":"3 days after christmas","status":"valid","value":"2002-12-28T00:00:00",)"
              R"("date":"2002-12-28","rule":"anchored offset > holiday: christmas"})"
              "\n"
              R"({"input":"banana","status":"unrecognized","value":null,"rule":null})"
              "\n");
}

TEST(VantrellParse, TheExactGrammarOnRequest) {
    // The original readings, failures and count-as-0 words included, whatever the default.
    const Outcome seed =
        RunTool({kNow, "--grammar", "seed", "a week ago", "1 hour from now", "in a week", "x"});
    // In this grammar "a" counts as 0, so "a week ago" is the present moment itself.
    EXPECT_EQ(seed.out, "2002-12-18 10:00:00\nunrecognized\nunrecognized\n2002-12-25 00:00:00\n");
    EXPECT_EQ(seed.status, 1);
}

TEST(VantrellParse, TheExtendedGrammarByDefaultReadsItsOwnOutputBack) {
    const Outcome extended =
        RunTool({kNow, "a week ago", "in a week", "tomorrow at 3pm", "few minutes from now"});
    // Here "a" counts as 1: seven days before December 18 is the 11th and seven days after it the
    // 25th.
    EXPECT_EQ(extended.out,
              "2002-12-11 10:00:00\n2002-12-25 10:00:00\n2002-12-19 15:00:00\nunrecognized\n");
    EXPECT_EQ(RunTool({kNow, "--grammar=extended", "a week ago"}).out, "2002-12-11 10:00:00\n");
    // The ISO 8601 value of the JSON answer is a phrase of its own.
    const Outcome json = RunTool({kNow, "--json", "tomorrow at 3pm"});
    const std::size_t at = json.out.find("\"value\":\"");
    ASSERT_NE(at, std::string::npos) << json.out;
    // The search text is 9 characters long, and a moment such as 2002-12-19T15:00:00 takes 19.
    const std::string value = json.out.substr(at + 9, 19);
    EXPECT_EQ(value, "2002-12-19T15:00:00");
    // A different --now shows that the value carries its whole date and takes nothing from the
    // clock.
    EXPECT_EQ(RunTool({"--now=2040-01-01", value}).out, "2002-12-19 15:00:00\n");
}

TEST(VantrellParse, FormatCodesOfDate) {
    // A zone rule written out, so that no zone database is needed: %s %z %Z follow TZ.
    const char* saved = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string keep = saved ? saved : "";
    // The started program inherits this: five hours behind UTC, with summer time from the second
    // Sunday in March to the first Sunday in November. July therefore gives EDT and -0400,
    // December EST and -0500.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    const Outcome summer =
        RunTool({"--now=2002-07-04 09:05:03", "today", "+%F|%T|%D|%R|%e|%s|%u|%Z|%z|%j|%w|%%|%k"});
    const Outcome winter = RunTool({"--now=2002-12-08 23:59:59", "today", "+%e|%s|%u|%Z|%z"});
    // Puts the variable back, or removes it if it was not set, because the environment is shared
    // with the tests that run later.
    if (saved)
        setenv("TZ", keep.c_str(), 1);
    else
        unsetenv("TZ");
    // %s counts from 1970 in UTC, so 09:05:03 EDT is taken as 13:05:03. %e pads the day with a
    // blank, and %k comes back as it was written.
    EXPECT_EQ(summer.out,
              "2002-07-04|09:05:03|07/04/02|09:05| 4|1025787903|4|EDT|-0400|185|4|%|%k\n");
    EXPECT_EQ(winter.out, " 8|1039409999|7|EST|-0500\n");
}

}  // namespace
