#include "platform/controls/DialogResources.h"

#include <map>

namespace vantrell {

namespace {

// A map keeps the addresses of registered layouts stable while others are added.
std::map<UINT, DialogTemplate>& Layouts() {
    static std::map<UINT, DialogTemplate> layouts;
    return layouts;
}

}  // namespace

void DialogResources::Register(UINT id, DialogTemplate layout) {
    Layouts()[id] = std::move(layout);
}

const DialogTemplate* DialogResources::Find(UINT id) {
    const auto it = Layouts().find(id);
    return it == Layouts().end() ? nullptr : &it->second;
}

void DialogResources::Clear() {
    Layouts().clear();
}

}  // namespace vantrell
