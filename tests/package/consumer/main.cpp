/*
 * Parses the first argument, or "christmas", against a fixed current time, so the printed date is
 * the same every run.
 */
#include <vantrell/vantrell.h>

#include <iostream>

int main(int argc, char** argv) {
    vantrell::Options options;
    options.mode = vantrell::Mode::Date;
    options.now = vantrell::DateTime{2002, 12, 18, 10, 0, 0};
    const vantrell::Result r = vantrell::parse(argc > 1 ? argv[1] : "christmas", options);
    if (!r)
        return 1;
    std::cout << vantrell::format(r, "%A %Y-%m-%d") << '\n';
}
