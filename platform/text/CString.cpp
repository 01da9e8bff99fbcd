/*
 * Implements a byte string on top of std::string, with int positions and lengths. Positions and
 * counts out of range are clamped or ignored, so they do not reach the std::string calls that
 * would throw. Comparisons, searches and joins read a null pointer as empty text, and searches
 * report -1 for no match. Case and white space follow the ASCII helpers, independent of the
 * locale. Direct writing goes through GetBuffer and then ReleaseBuffer, which sets the length
 * again.
 */
#include "platform/text/CString.h"

#include "platform/text/AsciiText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Brings a position or count into 0 to limit; the negative case goes first because the cast would
// turn it into a huge value.
std::size_t Clamp(int value, std::size_t limit) {
    if (value < 0)
        return 0;
    return std::min(static_cast<std::size_t>(value), limit);
}

}  // namespace

CString::CString(const char* text, int length) {
    // The length is trusted as given: the text is copied by count, so it may contain null
    // characters and needs no terminator.
    if (text && length > 0)
        m_str.assign(text, static_cast<std::size_t>(length));
}

CString::CString(char ch, int repeat) {
    if (repeat > 0)
        m_str.assign(static_cast<std::size_t>(repeat), ch);
}

char CString::GetAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_str.size())
        return '\0';
    return m_str[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_str.size())
        return;
    m_str[static_cast<std::size_t>(index)] = ch;
}

CString& CString::operator=(const char* text) {
    m_str = text ? text : "";
    return *this;
}
CString& CString::operator=(char ch) {
    m_str.assign(1, ch);
    return *this;
}
CString& CString::operator+=(const CString& text) {
    m_str += text.m_str;
    return *this;
}
CString& CString::operator+=(const char* text) {
    if (text)
        m_str += text;
    return *this;
}
CString& CString::operator+=(char ch) {
    m_str += ch;
    return *this;
}

int CString::Compare(const char* text) const {
    int r = m_str.compare(text ? text : "");
    // Reduces the library's result, of which only the sign has meaning, to -1, 0 or 1.
    return (r > 0) - (r < 0);
}

int CString::CompareNoCase(const char* text) const {
    const char* a = m_str.c_str();
    const char* b = text ? text : "";
    for (;; ++a, ++b) {
        // Unsigned values make bytes from 128 up sort after ASCII even where char is signed. A
        // shorter text loses at its terminating null, which is below every other byte.
        const auto ca = static_cast<unsigned char>(vantrell::AsciiToLower(*a));
        const auto cb = static_cast<unsigned char>(vantrell::AsciiToLower(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

CString CString::Mid(int first) const {
    const std::size_t from = Clamp(first, m_str.size());
    return CString(m_str.substr(from));
}

CString CString::Mid(int first, int count) const {
    const std::size_t from = Clamp(first, m_str.size());
    // The count is limited to what remains after from: Mid(2, 10) of "hello" takes 3 characters,
    // "llo", and a start past the end gives an empty string.
    const std::size_t n = Clamp(count, m_str.size() - from);
    return CString(m_str.substr(from, n));
}

CString CString::Left(int count) const {
    return CString(m_str.substr(0, Clamp(count, m_str.size())));
}

CString CString::Right(int count) const {
    const std::size_t n = Clamp(count, m_str.size());
    return CString(m_str.substr(m_str.size() - n));
}

CString CString::SpanIncluding(const char* set) const {
    // An empty or null set matches nothing, so the result is empty; in SpanExcluding the same set
    // stops nothing and the result runs to the first null character.
    const std::size_t n = std::strspn(m_str.c_str(), set ? set : "");
    return Left(static_cast<int>(n));
}

CString CString::SpanExcluding(const char* set) const {
    const std::size_t n = std::strcspn(m_str.c_str(), set ? set : "");
    return Left(static_cast<int>(n));
}

void CString::MakeUpper() {
    std::transform(m_str.begin(), m_str.end(), m_str.begin(), vantrell::AsciiToUpper);
}
void CString::MakeLower() {
    std::transform(m_str.begin(), m_str.end(), m_str.begin(), vantrell::AsciiToLower);
}
void CString::MakeReverse() {
    std::reverse(m_str.begin(), m_str.end());
}

void CString::TrimLeft() {
    auto it = std::find_if_not(m_str.begin(), m_str.end(), vantrell::IsAsciiWhiteSpace);
    m_str.erase(m_str.begin(), it);
}
void CString::TrimRight() {
    auto it = std::find_if_not(m_str.rbegin(), m_str.rend(), vantrell::IsAsciiWhiteSpace);
    // base() of the reverse iterator is the place just after the last character kept; when all is
    // white space it is the beginning, and everything goes.
    m_str.erase(it.base(), m_str.end());
}
void CString::Trim() {
    // Cutting the right end first leaves TrimLeft fewer characters to shift.
    TrimRight();
    TrimLeft();
}
void CString::TrimLeft(char ch) {
    // When every character is ch the search gives npos, and erasing npos characters from 0 empties
    // the string.
    m_str.erase(0, m_str.find_first_not_of(ch));
}
void CString::TrimRight(char ch) {
    const std::size_t keep = m_str.find_last_not_of(ch);
    m_str.erase(keep == std::string::npos ? 0 : keep + 1);
}
void CString::TrimLeft(const char* set) {
    m_str.erase(0, m_str.find_first_not_of(set ? set : ""));
}
void CString::TrimRight(const char* set) {
    // With an empty set the last character itself is found, so nothing is erased.
    const std::size_t keep = m_str.find_last_not_of(set ? set : "");
    m_str.erase(keep == std::string::npos ? 0 : keep + 1);
}

int CString::Find(char ch, int start) const {
    if (start < 0)
        start = 0;
    const std::size_t at = m_str.find(ch, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* text, int start) const {
    if (start < 0)
        start = 0;
    if (static_cast<std::size_t>(start) > m_str.size())
        return -1;
    // Empty text is found at start itself, even when start equals the length.
    const std::size_t at = m_str.find(text ? text : "", static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
    const std::size_t at = m_str.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const char* set) const {
    const std::size_t at = m_str.find_first_of(set ? set : "");
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(char from, char to) {
    int count = 0;
    for (char& c : m_str) {
        if (c == from) {
            c = to;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* from, const char* to) {
    const std::string_view f(from ? from : "");
    const std::string_view t(to ? to : "");
    // Empty text would match at the same place for ever, and the loop below would not end.
    if (f.empty())
        return 0;
    int count = 0;
    std::string out;
    std::size_t pos = 0;
    // The search resumes after each match in the old text, so inserted text is not searched again:
    // replacing "aa" by "a" in "aaa" gives "aa" and a count of 1.
    for (std::size_t at; (at = m_str.find(f, pos)) != std::string::npos; pos = at + f.size()) {
        out.append(m_str, pos, at - pos);
        out.append(t);
        ++count;
    }
    if (count == 0)
        return 0;
    out.append(m_str, pos);
    m_str = std::move(out);
    return count;
}

int CString::Insert(int index, char ch) {
    m_str.insert(Clamp(index, m_str.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text) {
    m_str.insert(Clamp(index, m_str.size()), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count) {
    const std::size_t from = Clamp(index, m_str.size());
    m_str.erase(from, Clamp(count, m_str.size() - from));
    return GetLength();
}

int CString::Remove(char ch) {
    const auto old = m_str.size();
    // The number removed is the drop in length.
    std::erase(m_str, ch);
    return static_cast<int>(old - m_str.size());
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf only measures, and it uses up args; the second pass needs its own copy.
    va_copy(again, args);
    const int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    // A negative result means the formatting failed; the string is left empty.
    if (needed < 0) {
        va_end(again);
        m_str.clear();
        return;
    }
    // One more than needed, for the null that vsnprintf writes; the resize below drops it again.
    // Writing to a separate string keeps the old text readable during formatting, in case an
    // argument points to it.
    std::string out(static_cast<std::size_t>(needed) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, again);
    va_end(again);
    out.resize(static_cast<std::size_t>(needed));
    m_str = std::move(out);
}

char* CString::GetBuffer(int minLength) {
    // Growth fills with null characters, so after GetBuffer(10) and writing "abc" over an empty
    // string, ReleaseBuffer(-1) finds length 3. A smaller minLength does not shorten the text.
    if (minLength > 0 && static_cast<std::size_t>(minLength) > m_str.size())
        m_str.resize(static_cast<std::size_t>(minLength));
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        m_str.resize(std::strlen(m_str.c_str()));
    } else {
        // Can only shorten: a length beyond the buffer is cut to its size.
        m_str.resize(std::min(static_cast<std::size_t>(newLength), m_str.size()));
    }
}

CString operator+(const CString& a, const CString& b) {
    return CString(a.Str() + b.Str());
}
CString operator+(const CString& a, const char* b) {
    // Tests for null first, since adding a null char pointer to a std::string is undefined.
    return CString(a.Str() + (b ? b : ""));
}
CString operator+(const char* a, const CString& b) {
    return CString((a ? a : "") + b.Str());
}
CString operator+(const CString& a, char b) {
    return CString(a.Str() + b);
}
CString operator+(char a, const CString& b) {
    return CString(a + b.Str());
}
