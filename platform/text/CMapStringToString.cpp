/*
 * Stores the entries in one vector in insertion order and finds them through hash buckets. A
 * bucket holds the index of its first entry, and each entry holds the index of the next in its
 * chain, with -1 as the end. Because the links are indexes, growth of the vector leaves them
 * valid, but erasing an entry does not. Lookups, insertion and removal share Find, which needs the
 * same hash that Insert stored.
 */
#include "platform/text/CMapStringToString.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

std::size_t HashOf(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}
// A null key counts as the empty string, here and in the Find calls below.
std::size_t HashOf(LPCTSTR key) {
    return HashOf(std::string_view(key ? key : ""));
}

}  // namespace

int CMapStringToString::Find(std::string_view wanted, std::size_t hash) const {
    if (m_buckets.empty())
        return -1;
    for (int i = m_buckets[hash % m_buckets.size()]; i >= 0;
         i = m_entries[static_cast<std::size_t>(i)].next) {
        const Entry& e = m_entries[static_cast<std::size_t>(i)];
        // The stored hash is compared first, so the text is compared only when the full hashes
        // agree.
        if (e.hash == hash && e.key.View() == wanted)
            return i;
    }
    return -1;
}

void CMapStringToString::Rehash(std::size_t bucketCount) {
    m_buckets.assign(bucketCount, -1);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        int& head = m_buckets[e.hash % bucketCount];
        e.next = head;
        head = static_cast<int>(i);
    }
}

int CMapStringToString::Insert(LPCTSTR key, std::size_t hash) {
    m_entries.push_back(Entry{CString(key), CString(), hash, -1});
    m_longestKey =
        std::max(m_longestKey, static_cast<std::size_t>(m_entries.back().key.GetLength()));
    // Keeps at most one entry per bucket on average: the bucket count goes 17, 35, 71, and the
    // 18th entry causes the first growth. Rehash links the new entry as well, so only the other
    // branch does it by hand.
    if (m_entries.size() > m_buckets.size()) {
        Rehash(m_buckets.empty() ? 17 : m_buckets.size() * 2 + 1);
    } else {
        Entry& e = m_entries.back();
        int& head = m_buckets[hash % m_buckets.size()];
        e.next = head;
        head = static_cast<int>(m_entries.size() - 1);
    }
    return static_cast<int>(m_entries.size() - 1);
}

const CString* CMapStringToString::PLookup(std::string_view key) const {
    if (key.size() > m_longestKey)
        return nullptr;
    const int i = Find(key, HashOf(key));
    return i < 0 ? nullptr : &m_entries[static_cast<std::size_t>(i)].value;
}

BOOL CMapStringToString::Lookup(LPCTSTR key, CString& rValue) const {
    const int i = Find(key ? key : "", HashOf(key));
    if (i < 0)
        return FALSE;
    rValue = m_entries[static_cast<std::size_t>(i)].value;
    return TRUE;
}

void CMapStringToString::SetAt(LPCTSTR key, LPCTSTR newValue) {
    (*this)[key] = newValue;
}

CString& CMapStringToString::operator[](LPCTSTR key) {
    const std::size_t hash = HashOf(key);
    int i = Find(key ? key : "", hash);
    if (i < 0)
        i = Insert(key, hash);
    // The reference points into the vector, so it lasts only until the next insertion or removal.
    return m_entries[static_cast<std::size_t>(i)].value;
}

BOOL CMapStringToString::RemoveKey(LPCTSTR key) {
    const int i = Find(key ? key : "", HashOf(key));
    if (i < 0)
        return FALSE;
    m_entries.erase(m_entries.begin() + i);
    // Erasing moves later entries down by one, so every chain is rebuilt. m_longestKey is left
    // alone: it may now be too high, which costs a search but misses no key.
    Rehash(m_buckets.size());
    return TRUE;
}

void CMapStringToString::RemoveAll() {
    m_entries.clear();
    m_buckets.clear();
    m_longestKey = 0;
}

// A position is the index of the next entry plus one, so that null ends the iteration.
POSITION CMapStringToString::GetStartPosition() const {
    return m_entries.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

void CMapStringToString::GetNextAssoc(POSITION& rNextPosition, CString& rKey,
                                      CString& rValue) const {
    const auto index = reinterpret_cast<std::uintptr_t>(rNextPosition);
    // A position beyond the entries ends the iteration and leaves rKey and rValue untouched.
    if (index == 0 || index > m_entries.size()) {
        rNextPosition = nullptr;
        return;
    }
    const Entry& e = m_entries[index - 1];
    rKey = e.key;
    rValue = e.value;
    rNextPosition = index < m_entries.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
}
