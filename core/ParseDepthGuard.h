#pragma once
// Counts one level of nested parsing on a date value for as long as it lives, and tells
// whether the nesting is still within bounds. Phrases typed by people nest a few levels; only
// machine-made input longer than the pipeline lets through reaches the limit, and it then
// simply fails to parse.

#include "core/NaturalDateTime.h"

class ParseDepthGuard {
public:
    // Every level works on a strictly shorter text, so a canonical text of at most
    // kLongestPhrase characters never reaches this; it bounds callers that hand the grammars
    // longer texts directly.
    static constexpr int kMaxDepth = CNaturalDateTime::kLongestPhrase + 1;

    explicit ParseDepthGuard(CNaturalDateTime& value) : m_value(value) { ++m_value.m_nParseDepth; }
    ~ParseDepthGuard() { --m_value.m_nParseDepth; }
    ParseDepthGuard(const ParseDepthGuard&) = delete;
    ParseDepthGuard& operator=(const ParseDepthGuard&) = delete;

    bool WithinLimit() const { return m_value.m_nParseDepth <= kMaxDepth; }

private:
    CNaturalDateTime& m_value;
};
