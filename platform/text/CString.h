#pragma once
// A single-byte string with value semantics and the interface that programs of the class
// library expect: implicit conversion to LPCTSTR, clamped Left/Mid/Right, ASCII-only case
// operations. Storage is a std::string, so copies are cheap for short texts (no heap below the
// small-string capacity) and every operation is bounds-safe.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/WinTypes.h"

class CString {
public:
    CString() = default;
    CString(const char* text) : m_str(text ? text : "") {}  // NOLINT: implicit like the original
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    CString(std::string_view text) : m_str(text) {}                   // NOLINT
    CString(const std::string& text) : m_str(text) {}                 // NOLINT
    CString(std::string&& text) noexcept : m_str(std::move(text)) {}  // NOLINT

    int GetLength() const { return static_cast<int>(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty() ? TRUE : FALSE; }
    void Empty() { m_str.clear(); }

    // Out-of-range indexes read as NUL and writes to them are ignored, never undefined.
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }

    operator LPCTSTR() const { return m_str.c_str(); }  // NOLINT: implicit like the original
    LPCTSTR GetString() const { return m_str.c_str(); }
    std::string_view View() const { return m_str; }
    const std::string& Str() const { return m_str; }

    CString& operator=(const char* text);
    CString& operator=(char ch);
    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);

    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    // Left, Mid and Right clamp their arguments to the text, as the original does.
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    // Without an argument these trim the blank characters of the C locale (space, \t\n\v\f\r).
    void TrimLeft();
    void TrimRight();
    void Trim();
    void TrimLeft(char ch);
    void TrimRight(char ch);
    void TrimLeft(const char* set);
    void TrimRight(const char* set);

    int Find(char ch, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* set) const;

    int Replace(char from, char to);
    int Replace(const char* from, const char* to);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);
    int Remove(char ch);

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The program's string resource with that number (vantrell::StringTable); FALSE and an
    // empty text when there is none.
    BOOL LoadString(UINT id);

    // A writable buffer of at least minLength characters; ReleaseBuffer fixes the length
    // (to the first NUL when newLength is -1).
    char* GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }
    friend auto operator<=>(const CString& a, const CString& b) { return a.m_str <=> b.m_str; }
    friend auto operator<=>(const CString& a, const char* b) {
        return a.m_str <=> std::string_view(b ? b : "");
    }

private:
    std::string m_str;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

template <>
struct std::hash<CString> {
    std::size_t operator()(const CString& s) const noexcept {
        return std::hash<std::string_view>{}(s.View());
    }
};
