/*
 * Keeps the icons alive in one store and draws them. The live map owns each object and a handle is
 * its address; a second map remembers which icon belongs to a resource id, so repeated loads give
 * the same handle. Handles are looked up in the live map before use.
 */
#include "platform/drawing/Icon.h"

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/Resources.h"

namespace vantrell {
namespace {

struct IconStore {
    // Keyed by address, so a null or unknown handle can be looked up without being dereferenced.
    std::unordered_map<const IconObject*, std::unique_ptr<IconObject>> live;
    std::map<UINT, IconObject*> shared;
};

IconStore& Store() {
    // Allocated and not deleted, so it stays usable while other static objects are being
    // destroyed.
    static auto* store = new IconStore();
    return *store;
}

IconObject* Live(HICON icon) {
    auto& live = Store().live;
    auto it = live.find(icon);
    return it == live.end() ? nullptr : it->second.get();
}

PixelBuffer Scaled(const PixelBuffer& from, int size) {
    PixelBuffer to(size, size, 0);
    if (from.Width() <= 0 || from.Height() <= 0)
        return to;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Takes the nearest source pixel, rounding down. From 16 to 32, x = 5 reads column 5 *
            // 16 / 32 = 2; from 32 to 16 it reads column 10.
            to.Set(x, y, from.At(x * from.Width() / size, y * from.Height() / size));
        }
    }
    return to;
}

IconImages Normalised(const IconImages& images) {
    IconImages out = images;
    if (out.large.Width() == 0 && out.small.Width() > 0)
        out.large = Scaled(out.small, 32);
    if (out.small.Width() == 0 && out.large.Width() > 0)
        out.small = Scaled(out.large, 16);
    return out;
}

}  // namespace

HICON CreateIconFromImages(const IconImages& images) {
    auto icon = std::make_unique<IconObject>();
    icon->images = Normalised(images);
    IconObject* raw = icon.get();
    Store().live.emplace(raw, std::move(icon));
    return raw;
}

HICON LoadIconResource(UINT id) {
    IconStore& store = Store();
    auto it = store.shared.find(id);
    if (it != store.shared.end())
        return it->second;
    const IconImages* images = Resources::FindIcon(id);
    if (images == nullptr)
        return nullptr;
    HICON icon = CreateIconFromImages(*images);
    icon->shared = true;
    store.shared[id] = icon;
    return icon;
}

const IconImages* IconPictures(HICON icon) {
    IconObject* o = Live(icon);
    return o != nullptr ? &o->images : nullptr;
}

void RefreshSharedIcon(UINT id) {
    IconStore& store = Store();
    auto it = store.shared.find(id);
    const IconImages* images = Resources::FindIcon(id);
    // Replaces the pictures inside the existing object, so handles already given out stay valid.
    if (it != store.shared.end() && images != nullptr)
        it->second->images = Normalised(*images);
}

}  // namespace vantrell

BOOL DestroyIcon(HICON icon) {
    vantrell::IconObject* o = vantrell::Live(icon);
    if (o == nullptr)
        return FALSE;
    // Reports success but keeps the icon, because the shared map still points to it.
    if (o->shared)
        return TRUE;
    vantrell::Store().live.erase(icon);
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH, UINT) {
    vantrell::DeviceContext* d = vantrell::LookUpDC(dc);
    vantrell::IconObject* o = vantrell::Live(icon);
    if (d == nullptr || o == nullptr)
        return FALSE;
    if (cx <= 0)
        cx = o->images.large.Width();
    if (cy <= 0)
        cy = o->images.large.Height();
    // Both sides must be at most 16: a 16 x 20 request uses the large picture.
    const bool small = cx <= 16 && cy <= 16 && o->images.small.Width() > 0;
    d->BlendIcon(x, y, small ? o->images.small : o->images.large, cx, cy);
    return TRUE;
}
