// ParseDateTime on any bytes, in any mode, at any reference moment the date value can hold.
//
// Input layout: byte 0 picks the mode (and the hour rule, the morning-start hour and, from 132
// on, the extended grammar), bytes 1 to 4
// the day and bytes 5 to 7 the second of the reference moment, the rest is the text (up to
// its first NUL, as a C string ends).

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/NaturalDateTime.h"
#include "platform/datetime/CivilDays.h"
#include "platform/datetime/Clock.h"

namespace {

constexpr std::size_t kHeader = 8;

std::uint32_t Little(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

vantrell::LocalDateTime MomentOf(const std::uint8_t* header) {
    constexpr std::int64_t kFirst = vantrell::DaysFromCivil(100, 1, 1);
    constexpr std::int64_t kLast = vantrell::DaysFromCivil(9999, 12, 31);
    const std::int64_t day = kFirst + Little(header + 1, 4) % (kLast - kFirst + 1);
    const std::uint32_t second = Little(header + 5, 3) % 86400;
    const vantrell::CivilDate date = vantrell::CivilFromDays(day);
    return {static_cast<int>(date.year),
            static_cast<int>(date.month),
            static_cast<int>(date.day),
            static_cast<int>(second / 3600),
            static_cast<int>(second / 60 % 60),
            static_cast<int>(second % 60),
            0};
}

void Require(bool condition) {
    if (!condition)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeader)
        return 0;
    const std::uint8_t control = data[0];
    const DWORD flags = control % 3;
    vantrell::Clock::SetFixed(MomentOf(data));

    const std::string text(reinterpret_cast<const char*>(data + kHeader), size - kHeader);
    CNaturalDateTime value;
    value.SetHourRule(control / 3 % 4);
    value.SetMorningStartHour(1 + control / 12 % 11);
    value.SetGrammar(control >= 132 ? vantrell::core::Grammar::Extended
                                    : vantrell::core::Grammar::Seed);
    value.SetDate(2002, 1, 1);
    const DATE before = value.m_dt;

    const BOOL parsed = value.ParseDateTime(text.c_str(), flags, LANG_USER_DEFAULT);
    if (!parsed) {
        // A failed parse marks the value invalid and keeps its day count.
        Require(value.GetStatus() == COleDateTime::invalid);
        Require(value.m_dt == before);
    } else if (value.GetStatus() == COleDateTime::valid) {
        const int year = value.GetYear();
        Require(year >= 100 && year <= 9999);
        Require(!value.Format("%Y-%m-%d %H:%M:%S").IsEmpty());
    }
    // The same bytes as a format for the reference moment: every code, the unknown ones, '%' at
    // the end, texts that outgrow the formatter's buffer. Only a zone without an abbreviation
    // can make a format that is not empty give nothing.
    const CString formatted = COleDateTime::GetCurrentTime().Format(text.c_str());
    Require(formatted.IsEmpty() == (text.c_str()[0] == '\0') || text.find('Z') != text.npos);
    return 0;
}
