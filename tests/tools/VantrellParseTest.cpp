#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// A running vantrell-parse with its standard streams on pipes.
class Child {
public:
    explicit Child(const std::vector<std::string>& args) {
        int in[2], out[2], err[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        EXPECT_EQ(pipe(err), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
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
        close(in[0]);
        close(out[1]);
        close(err[1]);
        m_in = in[1];
        m_out = out[0];
        m_err = err[0];
    }
    ~Child() {
        CloseInput();
        if (m_pid > 0)
            Finish();
    }

    void Write(const std::string& text) {
        ASSERT_EQ(write(m_in, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    // One line of output, read while the input is still open.
    std::string ReadLine() {
        std::string line;
        for (char c; read(m_out, &c, 1) == 1 && c != '\n';)
            line += c;
        return line;
    }
    void CloseInput() {
        if (m_in >= 0)
            close(m_in);
        m_in = -1;
    }
    Outcome Finish() {
        CloseInput();
        Outcome run;
        run.out = ReadAll(m_out);
        run.err = ReadAll(m_err);
        close(m_out);
        close(m_err);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1, m_out = -1, m_err = -1;
};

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
         "{\"input\":\"noon\",\"status\":\"valid\",\"value\":\"1899-12-30T12:00:00\"}\n"
         "{\"input\":\"799\",\"status\":\"invalid\",\"value\":null}\n"
         "{\"input\":\"x "
         "\\\"q\\\"\\\\\\u0001\\u00e9\",\"status\":\"unrecognized\",\"value\":null}\n",
         1},
    };
    for (const Case& c : cases) {
        const Outcome run = RunTool(c.args);
        EXPECT_EQ(run.out, c.out) << c.args.back();
        EXPECT_EQ(run.status, c.status) << c.args.back();
        EXPECT_EQ(run.err, "") << c.args.back();
    }
}

TEST(VantrellParse, UsageErrors) {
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
    EXPECT_EQ(help.out.rfind("Usage: vantrell-parse", 0), 0u);
    const Outcome version = RunTool({"--version", "ignored"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "vantrell-parse 1.0.0.1\n");
}

TEST(VantrellParse, ReadsStandardInputLineByLine) {
    const Outcome run = RunTool({"--now=2002-12-18 10:00:00"}, "today\r\n\nnoon\nbanana\ntomorrow");
    EXPECT_EQ(run.out,
              "2002-12-18 10:00:00\nunrecognized\n1899-12-30 12:00:00\nunrecognized\n"
              "2002-12-19 10:00:00\n");
    EXPECT_EQ(run.status, 1);
    const Outcome good = RunTool({"--now=2002-12-18 10:00:00", "--mode", "time"}, "noon\n");
    EXPECT_EQ(good.status, 0);
    const Outcome nothing = RunTool({});
    EXPECT_EQ(nothing.out, "");
    EXPECT_EQ(nothing.status, 0);
}

TEST(VantrellParse, AnswersEachLineAtOnceAsACoProcess) {
    Child child({"--now=2002-12-18 10:00:00", "--json"});
    child.Write("tomorrow\n");
    EXPECT_EQ(child.ReadLine(),
              "{\"input\":\"tomorrow\",\"status\":\"valid\",\"value\":\"2002-12-19T10:00:00\"}");
    child.Write("midnight\n");
    EXPECT_EQ(child.ReadLine(),
              "{\"input\":\"midnight\",\"status\":\"valid\",\"value\":\"1899-12-30T00:00:00\"}");
    const Outcome run = child.Finish();
    EXPECT_EQ(run.status, 0);
}

}  // namespace
