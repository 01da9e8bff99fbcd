#pragma once
// JSON string literals for texts that arrive as bytes of unknown encoding.

#include <string>
#include <string_view>

namespace vantrell::cli {

// Appends `bytes` to `out` as one JSON string literal, quotes included. Well-formed UTF-8 passes
// through byte for byte; every byte that is not part of a well-formed UTF-8 sequence (a stray
// continuation byte, a cut or overlong sequence, an encoded surrogate, anything above U+10FFFF)
// is read as the Latin-1 character of that value and written as its \u00XX escape, so that the
// output is always valid JSON and the byte can still be told. Control characters, DEL, the
// quote and the backslash are escaped.
void AppendJsonString(std::string& out, std::string_view bytes);

// The length of the well-formed UTF-8 sequence at the start of `bytes`, or 0 when it does not
// start with one (an ASCII byte counts as a sequence of 1).
std::size_t Utf8SequenceLength(std::string_view bytes);

}  // namespace vantrell::cli
