#pragma once
// The canonical pass of CanonicalPhrase: the visible part of a text made canonical (upper
// case, each run of blanks one blank, shortcut codes expanded) and cut into tokens.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Phrase.h"

namespace vantrell::core {

// What the pass made of a text.
struct CanonicalCut {
    std::size_t size = 0;     // of the canonical text
    std::uint32_t count = 0;  // tokens
    // The text held a digit; a period; an A or a P, a blank and an M in a row (in its
    // canonical text).
    bool hasDigit = false;
    bool hasPeriod = false;
    bool hasSpacedAmPm = false;
};

// Writes the canonical text of `visible` (trimmed already) to buffer, which holds
// CanonicalPhrase::kBuffer characters, and its tokens to `tokens`, which holds `capacity`
// (one per character of the buffer). False when the canonical text would be longer than
// CanonicalPhrase::kLongestCanonical; the pass then stops without reading the rest.
bool CutCanonical(std::string_view visible, char* buffer, Token* tokens, std::size_t capacity,
                  CanonicalCut& cut);

}  // namespace vantrell::core
