#pragma once
// The access key of a label: the character after a single '&' ("&&" stands for a literal '&').

#include <string_view>

namespace vantrell {

// The access key upper-cased (ASCII letters only), or 0 when the label has none.
char MnemonicOf(std::string_view label);
// Whether a typed character selects the label with that access key, ignoring ASCII case.
bool MatchesMnemonic(std::string_view label, char typed);

}  // namespace vantrell
