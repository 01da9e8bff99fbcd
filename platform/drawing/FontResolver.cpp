#include "platform/drawing/FontResolver.h"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <tuple>

#include "platform/drawing/FontEngine.h"

namespace vantrell {
namespace {

struct ResolverState {
    FcConfig* pinned = nullptr;  // private configuration holding only the pinned files
    std::string pinnedFamily;    // fallback family when a name matches none of them
    bool envChecked = false;
    std::map<std::tuple<std::string, int, bool>, ResolvedFace> cache;
};

ResolverState& State() {
    static ResolverState state;
    return state;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The generic family a face name of the original platform stands for.
const char* GenericFamilyOf(const std::string& lowerFace) {
    auto has = [&](const char* word) { return lowerFace.find(word) != std::string::npos; };
    if (has("courier") || has("fixedsys") || has("terminal") || has("mono") || has("console") ||
        has("lucida con")) {
        return "monospace";
    }
    if ((has("times") || has("serif") || has("roman") || has("georgia")) && !has("sans")) {
        return "serif";
    }
    return "sans-serif";
}

std::string FamilyOfFirstFont(FcConfig* config) {
    FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    if (set == nullptr || set->nfont == 0) return {};
    FcChar8* family = nullptr;
    if (FcPatternGetString(set->fonts[0], FC_FAMILY, 0, &family) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(family);
}

void PinFiles(ResolverState& state, const std::vector<std::string>& files) {
    if (state.pinned != nullptr) {
        FcConfigDestroy(state.pinned);
        state.pinned = nullptr;
    }
    state.pinnedFamily.clear();
    state.cache.clear();
    if (!files.empty()) {
        state.pinned = FcConfigCreate();
        for (const std::string& f : files) {
            FcConfigAppFontAddFile(state.pinned, reinterpret_cast<const FcChar8*>(f.c_str()));
        }
        state.pinnedFamily = FamilyOfFirstFont(state.pinned);
    }
    FontEngine::Clear();
}

void CheckEnvironment(ResolverState& state) {
    if (state.envChecked) return;
    state.envChecked = true;
    const char* dir = std::getenv("VANTRELL_FONT_DIR");
    if (dir == nullptr || *dir == 0) return;
    FcConfig* config = FcConfigCreate();
    FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(dir));
    state.pinned = config;
    state.pinnedFamily = FamilyOfFirstFont(config);
}

ResolvedFace Match(ResolverState& state, const std::string& face, int weight, bool italic) {
    FcPattern* pattern = FcPatternCreate();
    const std::string lower = Lower(face);
    if (!face.empty()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    }
    const std::string fallback =
        state.pinned != nullptr ? state.pinnedFamily : std::string(GenericFamilyOf(lower));
    if (!fallback.empty()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(fallback.c_str()));
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfig* config = state.pinned;  // null: the current system configuration
    if (config == nullptr) FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    ResolvedFace result;
    FcResult status = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &status);
    if (match != nullptr) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int index = 0, fcWeight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            result.file = reinterpret_cast<const char*>(file);
        }
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
            result.family = reinterpret_cast<const char*>(family);
        }
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &fcWeight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        result.index = index;
        result.weight = FcWeightToOpenType(fcWeight);
        result.italic = slant != FC_SLANT_ROMAN;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return result;
}

}  // namespace

ResolvedFace FontResolver::Resolve(const std::string& face, int weight, bool italic) {
    ResolverState& state = State();
    CheckEnvironment(state);
    if (weight <= 0) weight = 400;
    if (weight > 1000) weight = 1000;
    auto key = std::make_tuple(Lower(face), weight, italic);
    auto it = state.cache.find(key);
    if (it != state.cache.end()) return it->second;
    ResolvedFace found = Match(state, face, weight, italic);
    state.cache.emplace(std::move(key), found);
    return found;
}

void FontResolver::PinToFiles(const std::vector<std::string>& files) {
    ResolverState& state = State();
    state.envChecked = true;
    PinFiles(state, files);
}

void FontResolver::PinForTests() {
    PinToFiles({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
}

bool FontResolver::IsPinned() {
    ResolverState& state = State();
    CheckEnvironment(state);
    return state.pinned != nullptr;
}

}  // namespace vantrell
