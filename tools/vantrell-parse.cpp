// vantrell-parse: plain-English dates and times on the command line, like `date -d` and
// `date -f`. See --help (tools/parse/CommandLine.cpp) and docs/man/vantrell-parse.1.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "tools/parse/AnswerWriter.h"
#include "tools/parse/CommandLine.h"
#include "tools/parse/JsonText.h"
#include "tools/parse/LineReader.h"
#include "vantrell/vantrell.h"

namespace {

using vantrell::cli::AnswerWriter;
using vantrell::cli::LineReader;
using vantrell::cli::Settings;
using vantrell::cli::Source;

// When several apply, Run() returns the gravest: a failed write or an unreadable source gives 3
// even if phrases were invalid as well, and 1 is left for runs whose input and output both worked.
constexpr int kExitInvalid = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInputOutput = 3;

void Complain(const std::string& message) {
    const std::string line = "vantrell-parse: " + message + "\n";
    // Nothing more can be done when even standard error fails.
    [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, line.data(), line.size());
}

// The return after the switch serves Unrecognized and any value outside the enum, so every path
// has a word.
const char* StatusWord(vantrell::ParseStatus status) {
    switch (status) {
        case vantrell::ParseStatus::Valid:
            return "valid";
        case vantrell::ParseStatus::Invalid:
            return "invalid";
        case vantrell::ParseStatus::Unrecognized:
            break;
    }
    return "unrecognized";
}

// 30 December 1899 is day zero of OLE date values, where a bare clock time ends up. Json() uses
// this to tell such a time from a full moment.
bool OnZeroDate(const vantrell::DateTime& value) {
    return value.year == 1899 && value.month == 12 && value.day == 30;
}

// Answers phrases one by one into the writer and keeps the tally the exit status comes from.
class Answerer {
public:
    Answerer(const Settings& settings, AnswerWriter& out) : m_settings(settings), m_out(out) {}

    // Each call makes one Write(), whether the phrase is valid or not, so answers stay in step
    // with the phrases. If parsing runs out of memory, the complaint goes to standard error and
    // BadInput() supplies the answer.
    void Phrase(std::string_view phrase) {
        vantrell::Result result;
        try {
            result = vantrell::parse(phrase, m_settings.parse);
        } catch (const std::bad_alloc&) {
            Complain("out of memory reading a phrase of " + std::to_string(phrase.size()) +
                     " bytes");
            BadInput(phrase);
            return;
        }
        // The flag only ever goes from true to false, so one bad phrase decides the exit status
        // however many good ones follow.
        if (!result)
            m_allValid = false;
        m_line.clear();
        if (m_settings.json) {
            Json(phrase, result);
        } else {
            if (result)
                m_line += vantrell::format(result, m_settings.format);
            else
                m_line += StatusWord(result.status);
            if (m_settings.explain) {
                m_line += '\t';
                m_line += result.rule;
            }
        }
        m_line += '\n';
        m_out.Write(m_line);
    }

    // A line that is answered without parsing: it holds a NUL byte, or it was too long or too
    // large to hold (then `input` is empty and left out of the JSON).
    void BadInput(std::string_view input, bool inputKept = true) {
        m_allValid = false;
        m_line.clear();
        if (m_settings.json) {
            m_line += "{\"input\":";
            // Without `inputKept`, a line that could not be held would come out as "", just like a
            // line that really was empty.
            if (inputKept)
                vantrell::cli::AppendJsonString(m_line, input);
            else
                m_line += "null";
            m_line += ",\"status\":\"invalid input\",\"value\":null";
            if (m_settings.explain)
                m_line += ",\"rule\":null";
            m_line += '}';
        } else {
            m_line += "invalid input";
            // The tab stands with nothing after it: the rule is empty, but the line keeps the two
            // columns that Phrase() writes.
            if (m_settings.explain)
                m_line += '\t';
        }
        m_line += '\n';
        m_out.Write(m_line);
    }

    bool AllValid() const { return m_allValid; }

private:
    // The leading comma means a member must already have been written; Json() puts "input" and
    // "status" first. `name` goes out unescaped, so it must need no escaping.
    void Field(const char* name, std::string_view format, const vantrell::Result& result) {
        m_line += ",\"";
        m_line += name;
        m_line += "\":";
        vantrell::cli::AppendJsonString(m_line, vantrell::format(result, format));
    }

    // In Mode::Both a result of 2024-03-05 14:00:00 gives "value":"2024-03-05T14:00:00",
    // "date":"2024-03-05" and "time":"14:00:00"; the same clock time on 1899-12-30 gives "time"
    // alone. Mode::Date gives "value" and "date" but no "time", and a mode that is neither gives
    // only "time". A "text" member can follow in each case.
    void Json(std::string_view phrase, const vantrell::Result& result) {
        m_line += "{\"input\":";
        vantrell::cli::AppendJsonString(m_line, phrase);
        m_line += ",\"status\":\"";
        m_line += StatusWord(result.status);
        m_line += '"';
        if (result) {
            const vantrell::Mode mode = m_settings.parse.mode;
            // A clock time carries no date: the zero date it lies on never shows, not even in
            // the full moment.
            if (mode == vantrell::Mode::Date ||
                (mode == vantrell::Mode::Both && !OnZeroDate(result.value))) {
                Field("value", "%Y-%m-%dT%H:%M:%S", result);
                Field("date", "%Y-%m-%d", result);
            }
            if (mode != vantrell::Mode::Date)
                Field("time", "%H:%M:%S", result);
            if (m_settings.formatGiven)
                Field("text", m_settings.format, result);
        } else {
            m_line += ",\"value\":null";
        }
        if (m_settings.explain) {
            m_line += ",\"rule\":";
            if (result.rule.empty())
                m_line += "null";
            else
                vantrell::cli::AppendJsonString(m_line, result.rule);
        }
        m_line += '}';
    }

    const Settings& m_settings;
    AnswerWriter& m_out;
    std::string m_line;
    bool m_allValid = true;
};

// Answers every line of `fd`. A reader that is not a regular file (a terminal, a pipe from a
// co-process) gets each answer before the program waits for more input; a file is answered in
// large writes. False after a read error (reported here).
bool AnswerLines(int fd, const std::string& name, Answerer& answerer, AnswerWriter& out) {
    struct stat info {};
    // When fstat() fails the kind of input is unknown and counts as interactive: that costs extra
    // flushes, while the other choice could leave a waiting reader without its answer.
    const bool interactive = fstat(fd, &info) != 0 || !S_ISREG(info.st_mode);
    LineReader reader(fd);
    LineReader::Line line;
    for (;;) {
        // The flush has to come before Next(), which may block in read(). Half a line in the
        // buffer also counts as needing input, so finished answers go out while the rest of that
        // line is awaited. A failed flush returns true because the result speaks only of reading;
        // Run() deals with the output.
        if (interactive && reader.NeedsInput() && !out.Flush())
            return true;
        if (!reader.Next(line))
            break;
        switch (line.kind) {
            case LineReader::Kind::Text:
                answerer.Phrase(line.text);
                break;
            case LineReader::Kind::HoldsNul:
                answerer.BadInput(line.text);
                break;
            case LineReader::Kind::TooLong:
                answerer.BadInput({}, false);
                break;
            case LineReader::Kind::OutOfMemory:
                Complain(name + ": out of memory holding a line");
                answerer.BadInput({}, false);
                break;
        }
        if (out.Failed())
            return true;
    }
    if (reader.Error() != 0) {
        Complain(name + ": " + std::strerror(reader.Error()));
        return false;
    }
    return true;
}

int Run(const Settings& settings) {
    AnswerWriter out(STDOUT_FILENO);
    Answerer answerer(settings, out);
    bool inputOk = true;
    const Source standardInput{Source::Kind::StandardInput, {}};
    // Without any source the program reads standard input, as if it alone had been named.
    const auto sources =
        settings.sources.empty() ? std::vector<Source>{standardInput} : settings.sources;
    for (const Source& source : sources) {
        if (out.Failed())
            break;
        switch (source.kind) {
            case Source::Kind::Phrase:
                answerer.Phrase(source.text);
                break;
            case Source::Kind::StandardInput:
                // AnswerLines() stands left of the && so that it runs even when an earlier source
                // failed; the other order would skip it.
                inputOk = AnswerLines(STDIN_FILENO, "standard input", answerer, out) && inputOk;
                break;
            case Source::Kind::File: {
                const int fd = open(source.text.c_str(), O_RDONLY | O_CLOEXEC);
                // A file that cannot be opened does not stop the run: the break leaves only the
                // switch, and the next source follows.
                if (fd < 0) {
                    Complain(source.text + ": " + std::strerror(errno));
                    inputOk = false;
                    break;
                }
                inputOk = AnswerLines(fd, source.text, answerer, out) && inputOk;
                close(fd);
                break;
            }
        }
    }
    // Answers still held back go out here, before the exit status is chosen; without this check a
    // full disk could pass for success.
    if (!out.Flush()) {
        Complain(std::string("write error: ") + std::strerror(out.Error()));
        return kExitInputOutput;
    }
    if (!inputOk)
        return kExitInputOutput;
    return answerer.AllValid() ? 0 : kExitInvalid;
}

// Help and version texts take the same writer as the answers, so a failed write to standard output
// gives status 3 here too.
int Print(std::string_view text) {
    AnswerWriter out(STDOUT_FILENO);
    out.Write(text);
    if (!out.Flush()) {
        Complain(std::string("write error: ") + std::strerror(out.Error()));
        return kExitInputOutput;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    vantrell::cli::CommandLine commandLine;
    try {
        commandLine = vantrell::cli::ParseCommandLine(argc, argv);
    } catch (const vantrell::cli::UsageError& error) {
        Complain(error.message + "\nTry 'vantrell-parse --help' for more information.");
        return kExitUsage;
    }
    // Help and Version return before Run(), so they answer no source.
    switch (commandLine.action) {
        case vantrell::cli::CommandLine::Action::Help:
            return Print(vantrell::cli::kUsage);
        case vantrell::cli::CommandLine::Action::Version:
            return Print("vantrell-parse " + std::string(vantrell::version()) + "\n");
        case vantrell::cli::CommandLine::Action::Run:
            break;
    }
    return Run(commandLine.settings);
}
