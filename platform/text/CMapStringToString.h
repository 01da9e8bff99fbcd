#pragma once
// A hash map from CString to CString with the interface of the class library's string map.
// It is constant-initialised (it holds only vectors), so a map with static storage duration is
// usable before any dynamic initialiser runs and is destroyed at exit.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/text/CString.h"

// An opaque iteration cursor; null ends an iteration.
struct VantrellPositionTag;
using POSITION = VantrellPositionTag*;

class CMapStringToString {
public:
    constexpr CMapStringToString() = default;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    int GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_entries.empty() ? TRUE : FALSE; }

    // TRUE and the value when the key is present (exact, case-sensitive comparison).
    BOOL Lookup(LPCTSTR key, CString& rValue) const;
    // The stored value, or null when the key is absent; valid until the map next changes.
    const CString* PLookup(std::string_view key) const;
    // Inserts or replaces.
    void SetAt(LPCTSTR key, LPCTSTR newValue);
    // The value for the key, inserted empty when absent.
    CString& operator[](LPCTSTR key);
    BOOL RemoveKey(LPCTSTR key);
    void RemoveAll();

    // Iteration in insertion order (removals excepted).
    POSITION GetStartPosition() const;
    void GetNextAssoc(POSITION& rNextPosition, CString& rKey, CString& rValue) const;

private:
    struct Entry {
        CString key;
        CString value;
        std::size_t hash = 0;
        int next = -1;  // the next entry of the same bucket
    };

    int Find(std::string_view key, std::size_t hash) const;
    int Insert(LPCTSTR key, std::size_t hash);
    void Rehash(std::size_t bucketCount);

    std::vector<Entry> m_entries;
    std::vector<int> m_buckets;    // first entry of each bucket, -1 for none
    std::size_t m_longestKey = 0;  // no stored key is longer: a longer one is not looked up
};
