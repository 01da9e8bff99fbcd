// Every answer of the parser over phrase lists, printed exactly, so that two builds can be
// compared bit for bit: a change meant only to make the parser faster must print the same.
//
//   bench_ParseAnswers [--random N] [--seed S] [FILE]...
//       Reads the phrases of each FILE (one per line; "\t", "\n", "\r" and "\\" in a line stand
//       for those characters) and, with --random, adds N phrases made from their words, signs
//       and numbers, and from nested anchors. Each phrase is parsed at several reference
//       moments, in each mode, under each hour rule and in each grammar; every parse prints one
//       line: the settings, whether it parsed, the status, the bits of the value, the outcome
//       and the chain of rules.
//
//   Compare:  bench_ParseAnswers --random 20000 a.txt b.txt | md5sum   (in each build)

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/ParseContext.h"
#include "core/PhraseParser.h"
#include "platform/datetime/Clock.h"

namespace {

using vantrell::LocalDateTime;
using vantrell::core::Grammar;
using vantrell::core::ParseContext;

std::string Unescape(std::string_view line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\' || i + 1 == line.size()) {
            out += line[i];
            continue;
        }
        const char c = line[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

std::vector<std::string> WordsOf(const std::vector<std::string>& phrases) {
    std::vector<std::string> words;
    for (const std::string& p : phrases) {
        std::size_t start = 0;
        for (std::size_t i = 0; i <= p.size(); ++i) {
            if (i == p.size() || p[i] == ' ') {
                if (i > start)
                    words.push_back(p.substr(start, i - start));
                start = i + 1;
            }
        }
    }
    return words;
}

// Phrases made of the words of the lists, signs and numbers, with random spacing and case,
// and chains of anchors of random depth.
std::vector<std::string> RandomPhrases(const std::vector<std::string>& words, int count,
                                       unsigned seed) {
    static const char* const kPieces[] = {
        "+",     "-",    "'",       ".",      "/",    ":",     "0",     "1",       "7",
        "12",    "25",   "59",      "799",    "2002", "99999", "DAYS",  "WEEKS",   "MONTHS",
        "YEARS", "FROM", "AFTER",   "BEFORE", "AGO",  "NOW",   "TODAY", "IN",      "OF",
        "NEXT",  "LAST", "THIS",    "PAST",   "TILL", "HALF",  "NOON",  "CLOCK",   "O'CLOCK",
        "PM",    "a.m.", "tuesday", "4th",    "N1",   "x",     "nm",    "minutes", "hours"};
    static const char* const kLinks[] = {
        " DAYS FROM ", " WEEKS BEFORE ", " MONTHS AFTER ", " YEARS FROM ", "+",
        " - ",         " PLUS ",         " MINUS ",        " TILL ",       " MINUTES PAST "};
    static const char* const kEnds[] = {"TODAY", "CHRISTMAS",   "NOW",  "NOON",
                                        "7",     "NEXT FRIDAY", "SOON", "1"};
    std::mt19937 rng(seed);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    std::vector<std::string> out;
    for (int k = 0; k < count; ++k) {
        std::string text;
        if (k % 5 == 3) {
            // Machine-made nesting: a few units repeated up to about the length cap.
            static const char* const kUnits[] = {
                "1-1 DAYS FROM ",  "1 DAYS FROM 1+",    "1+",
                "60 TILL ",        "1-1 WEEKS BEFORE ", "2 - ",
                "1 MINUTES PAST ", "HALF PAST ",        "0 DAYS AFTER ",
                "-1 DAYS FROM 0+"};
            const std::size_t length = 40 + pick(230);
            const std::size_t first = pick(std::size(kUnits));
            const std::size_t second = pick(std::size(kUnits));
            while (text.size() < length)
                text += kUnits[pick(4) == 0 ? second : first];
            text += kEnds[pick(std::size(kEnds))];
        } else if (k % 5 == 4) {
            const std::size_t depth = 1 + pick(40);
            for (std::size_t d = 0; d < depth; ++d) {
                // One draw per statement: the order of the operands of + is the compiler's
                // choice, and the phrases must not depend on the compiler.
                const char* const link = kLinks[pick(std::size(kLinks))];
                const int number = pick(3) == 0 ? -1 : static_cast<int>(pick(30));
                text += std::to_string(number) + link;
            }
            text += kEnds[pick(std::size(kEnds))];
        } else {
            const std::size_t parts = 1 + pick(7);
            for (std::size_t p = 0; p < parts; ++p) {
                if (p > 0) {
                    const std::size_t gap = pick(10);
                    text += gap < 6 ? " " : gap < 8 ? "" : gap == 8 ? "  " : "\t";
                }
                if (!words.empty() && pick(2) == 0)
                    text += words[pick(words.size())];
                else
                    text += kPieces[pick(std::size(kPieces))];
            }
        }
        for (char& c : text) {
            if (pick(8) == 0)
                c = static_cast<char>(c >= 'a' && c <= 'z'   ? c - 32
                                      : c >= 'A' && c <= 'Z' ? c + 32
                                                             : c);
        }
        if (pick(10) == 0)
            text = "  " + text + " ";
        out.push_back(std::move(text));
    }
    return out;
}

constexpr LocalDateTime kMoments[] = {
    {2002, 12, 18, 10, 0, 0, 0}, {2000, 2, 29, 0, 0, 0, 0},   {2026, 12, 31, 23, 59, 59, 0},
    {1999, 1, 1, 6, 30, 0, 0},   {2024, 7, 4, 0, 0, 0, 0},    {9999, 12, 31, 12, 0, 0, 0},
    {100, 1, 2, 18, 45, 30, 0},  {2023, 11, 23, 15, 5, 0, 0},
};

constexpr unsigned kFlags[] = {0, VAR_TIMEVALUEONLY, VAR_DATEVALUEONLY, 0x4};

struct HourSetting {
    int rule;
    int morningStart;
};

constexpr HourSetting kHourSettings[] = {{0, 7}, {1, 7}, {2, 7}, {2, 3}, {3, 7}, {9, 0}};

constexpr Grammar kGrammars[] = {Grammar::Seed, Grammar::Extended};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> phrases;
    int randomCount = 0;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--random" && i + 1 < argc) {
            randomCount = std::stoi(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<unsigned>(std::stoul(argv[++i]));
        } else {
            std::ifstream in(argv[i]);
            if (!in) {
                std::fprintf(stderr, "cannot read %s\n", argv[i]);
                return 2;
            }
            for (std::string line; std::getline(in, line);)
                phrases.push_back(Unescape(line));
        }
    }
    const std::vector<std::string> random = RandomPhrases(WordsOf(phrases), randomCount, seed);
    phrases.insert(phrases.end(), random.begin(), random.end());

    std::string out;
    char line[128];
    for (const LocalDateTime& moment : kMoments) {
        const vantrell::ScopedClock clock(moment);
        for (const unsigned flags : kFlags) {
            for (const HourSetting& hours : kHourSettings) {
                for (const Grammar grammar : kGrammars) {
                    for (std::size_t p = 0; p < phrases.size(); ++p) {
                        ParseContext ctx(hours.rule, hours.morningStart, grammar);
                        COleDateTime value;
                        value.m_dt = -1.25;
                        const bool parsed =
                            vantrell::core::ParseText(ctx, phrases[p], flags, value);
                        std::snprintf(line, sizeof line,
                                      "%04d-%02d-%02d %02d:%02d %u %d/%d %d %zu %d %d %016llx %d ",
                                      moment.year, moment.month, moment.day, moment.hour,
                                      moment.minute, flags, hours.rule, hours.morningStart,
                                      static_cast<int>(grammar), p, parsed ? 1 : 0,
                                      static_cast<int>(value.GetStatus()),
                                      static_cast<unsigned long long>(
                                          std::bit_cast<std::uint64_t>(value.m_dt)),
                                      static_cast<int>(ctx.outcome));
                        out += line;
                        out += ctx.RuleText();
                        out += '\n';
                        if (out.size() > (1 << 20)) {
                            std::fwrite(out.data(), 1, out.size(), stdout);
                            out.clear();
                        }
                    }
                }
            }
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fprintf(stderr, "%zu phrases, %zu parses\n", phrases.size(),
                 phrases.size() * std::size(kMoments) * std::size(kFlags) *
                     std::size(kHourSettings) * std::size(kGrammars));
    return 0;
}
