/*
 * Finds the access key in a label's '&' markup and compares typed characters with it.
 */
#include "platform/controls/Mnemonic.h"

namespace vantrell {

namespace {

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

char MnemonicOf(std::string_view label) {
    for (std::size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&')
            continue;
        // Skips both characters of a pair, so "A&&B&c" yields 'C'. An '&' at the very end marks
        // nothing.
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        return UpperAscii(label[i + 1]);
    }
    return 0;
}

bool MatchesMnemonic(std::string_view label, char typed) {
    const char key = MnemonicOf(label);
    return key != 0 && key == UpperAscii(typed);
}

}  // namespace vantrell
