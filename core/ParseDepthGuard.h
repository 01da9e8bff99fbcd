#pragma once
// Counts one level of nested parsing on a date value for as long as it lives, and tells
// whether the nesting is still within bounds. Phrases typed by people nest a few levels; only
// machine-made input reaches the limit, and it then simply fails to parse.

#include "core/NaturalDateTime.h"

class ParseDepthGuard {
public:
    static constexpr int kMaxDepth = 32;

    explicit ParseDepthGuard(CNaturalDateTime& value) : m_value(value) { ++m_value.m_nParseDepth; }
    ~ParseDepthGuard() { --m_value.m_nParseDepth; }
    ParseDepthGuard(const ParseDepthGuard&) = delete;
    ParseDepthGuard& operator=(const ParseDepthGuard&) = delete;

    bool WithinLimit() const { return m_value.m_nParseDepth <= kMaxDepth; }

private:
    CNaturalDateTime& m_value;
};
