// Runs the conformance table: phrases with their mode, reference moment, hour rule and the
// answer vantrell-parse must give. Every row runs in process through ParseDateTime with the
// clock fixed at its moment; the rows of the first reference moments of the table (the worked
// examples written out by hand) also run through the vantrell-parse program itself.
//
// The build writes the table with make_conformance_table.py: the worked examples of
// conformance_examples.tsv, checked against the reference model (conformance_oracle.py), then
// the sweeps whose answers the model gives.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/NaturalDateTime.h"
#include "platform/datetime/Clock.h"
#include "tests/support/TestFolder.h"

// POSIX leaves this declaration to the program. posix_spawn gets it so that the tool runs with the
// environment of the test.
extern char** environ;

namespace {

// One line of the table. `line` is its 1-based place in the file, kept only so that a failure can
// be found there.
struct Row {
    int line = 0;
    std::string group, mode, now, phrase, want;
    int rule = 0, morning = 7;
};

// Empty fields are kept, so n tabs give n + 1 fields: "a\t\tb" gives three, and an empty line
// gives one empty field.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : line) {
        if (c == '\t') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

// Has to run after the split at tabs, since it can put real tabs into a phrase. A backslash before
// any character but t yields that character, so two backslashes give one; a lone backslash at the
// end stays.
std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            out += text[i] == 't' ? '\t' : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<Row> LoadTable() {
    std::ifstream in(CONFORMANCE_TABLE_PATH);
    std::vector<Row> rows;
    std::string line;
    // Counts skipped lines too, so that the number matches the file. A file that cannot be opened
    // gives no rows, which the row count check in the first test catches.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::vector<std::string> f = SplitTabs(line);
        if (f.size() != 7)
            continue;
        // The columns are group, mode, moment, hour rule, morning start, phrase and answer. Only
        // the phrase is unescaped; std::stoi throws when a number column does not start with a
        // number.
        rows.push_back(
            {number, f[0], f[1], f[2], Unescape(f[5]), f[6], std::stoi(f[3]), std::stoi(f[4])});
    }
    return rows;
}

vantrell::LocalDateTime Moment(const std::string& text) {
    vantrell::LocalDateTime m;
    std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &m.year, &m.month, &m.day, &m.hour, &m.minute,
                &m.second);
    return m;
}

// A mode other than "date" or "time" sets neither flag, which leaves both kinds of phrase allowed.
DWORD Flags(const std::string& mode) {
    return mode == "date" ? VAR_DATEVALUEONLY : mode == "time" ? VAR_TIMEVALUEONLY : 0;
}

// Gives the answer in the words the tool prints, so that one expected column serves both tests. A
// phrase the parser refuses is "unrecognized"; one it accepts but whose value is not valid is
// "invalid".
std::string Answer(const Row& row) {
    CNaturalDateTime value;
    value.SetHourRule(row.rule);
    value.SetMorningStartHour(row.morning);
    if (!value.ParseDateTime(row.phrase.c_str(), Flags(row.mode), LANG_USER_DEFAULT))
        return "unrecognized";
    if (!value.IsValid())
        return "invalid";
    return std::string(value.Format("%Y-%m-%d %H:%M:%S").View());
}

// Spells the row as command line options, so that a failing case can be run by hand. Phrases over
// 80 characters are cut.
std::string Describe(const Row& row) {
    std::ostringstream text;
    text << "line " << row.line << " [" << row.group << "] --mode " << row.mode << " --now '"
         << row.now << "' --hour-rule " << row.rule << " --morning-start " << row.morning << ": \""
         << row.phrase.substr(0, 80) << (row.phrase.size() > 80 ? "...\"" : "\"");
    return text.str();
}

TEST(ConformanceTable, EveryRowInProcess) {
    const std::vector<Row> rows = LoadTable();
    // Must stop the test here when the table is empty: rows.front() below needs a row.
    ASSERT_GE(rows.size(), CONFORMANCE_MIN_ROWS)
        << "table missing or short: " << CONFORMANCE_TABLE_PATH;
    const vantrell::ScopedClock restore(Moment(rows.front().now));
    int failures = 0;
    for (const Row& row : rows) {
        vantrell::Clock::SetFixed(Moment(row.now));
        const std::string got = Answer(row);
        // The count goes up only on a mismatch and runs on past 50, so the log stays short while
        // the total below is still right.
        if (got != row.want && ++failures <= 50)
            ADD_FAILURE() << Describe(row) << "\n  want " << row.want << "\n  got  " << got;
    }
    EXPECT_EQ(failures, 0) << "of " << rows.size() << " rows";
}

// Runs vantrell-parse with the given arguments on the phrases, one per line, and returns its
// output lines.
std::vector<std::string> RunTool(const std::vector<std::string>& args, const std::string& input) {
    std::string inputPath = vantrell::test::TestFile("conformance-input-XXXXXX");
    const int inputFd = mkstemp(inputPath.data());
    EXPECT_GE(inputFd, 0);
    EXPECT_EQ(write(inputFd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    // The child's standard input shares this file offset, which the write left at the end; without
    // the seek it would read nothing.
    lseek(inputFd, 0, SEEK_SET);
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inputFd, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> all{VANTRELL_PARSE_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of `all`, so `all` must be complete before this loop and
    // outlive the spawn.
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, VANTRELL_PARSE_PATH, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the write end is open, the read loop below would not see the end of the
    // output.
    close(out[1]);
    close(inputFd);
    unlink(inputPath.c_str());
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    // Waits only after the output is drained: a child blocked on a full pipe could not exit.
    waitpid(pid, &status, 0);
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST(ConformanceTable, WorkedExamplesThroughTheTool) {
    const std::vector<Row> rows = LoadTable();
    using Key = std::tuple<std::string, std::string, int, int>;
    std::vector<Key> order;
    std::map<Key, std::vector<const Row*>> groups;
    for (const Row& row : rows) {
        const Key key{row.mode, row.now, row.rule, row.morning};
        if (!groups.count(key)) {
            // Only the first 60 distinct settings are run, one process each. Later rows of a
            // setting already taken still join its group, while new settings are passed over.
            if (order.size() == 60)
                continue;
            order.push_back(key);
        }
        groups[key].push_back(&row);
    }
    int failures = 0;
    for (const Key& key : order) {
        const std::vector<const Row*>& group = groups[key];
        std::string input;
        for (const Row* row : group)
            input += row->phrase + "\n";
        const std::vector<std::string> lines =
            RunTool({"--grammar", "seed", "--mode", std::get<0>(key), "--now", std::get<1>(key),
                     "--hour-rule", std::to_string(std::get<2>(key)), "--morning-start",
                     std::to_string(std::get<3>(key))},
                    input);
        // Answers are matched to rows by position, so a missing or extra line would make the
        // comparisons below meaningless or run out of range.
        ASSERT_EQ(lines.size(), group.size()) << Describe(*group.front());
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (lines[i] != group[i]->want && ++failures <= 50)
                ADD_FAILURE() << Describe(*group[i]) << "\n  want " << group[i]->want << "\n  got  "
                              << lines[i];
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
