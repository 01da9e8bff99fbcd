// Every drawing test measures with the same two faces of fonts-dejavu-core, whatever else the
// machine has installed.
#include <gtest/gtest.h>

#include "platform/drawing/FontResolver.h"

namespace {

class PinnedFonts : public testing::Environment {
public:
    void SetUp() override { vantrell::FontResolver::PinForTests(); }
};

const auto* const kPinned = testing::AddGlobalTestEnvironment(new PinnedFonts);

}  // namespace
