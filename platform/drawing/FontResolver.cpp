/*
 * Chooses the font file for a face name, weight and slant, and remembers the answer. Resolve first
 * lets CheckEnvironment apply the folder variable, then answers from the cache, from the pinned
 * faces by MatchPinned, or from fontconfig by MatchSystem. Pinning goes through PinFiles, which
 * replaces the set, empties the cache and clears FontEngine, so no answer from the earlier set
 * survives. A result with an empty file name means nothing was found, and FontEngine then draws
 * boxes.
 */
#include "platform/drawing/FontResolver.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>

#include "platform/drawing/FontEngine.h"

namespace vantrell {
namespace {

// A pinned file, described by reading it once.
struct PinnedFace {
    ResolvedFace face;
    std::string lowerFamily;
};

// The pinned flag is separate from the list: if none of the pinned files can be read, the state is
// still pinned and resolves to nothing rather than turning to the system fonts.
struct ResolverState {
    bool pinned = false;
    std::vector<PinnedFace> pinnedFaces;  // the first one's family is the fallback
    bool envChecked = false;
    std::map<std::tuple<std::string, int, bool>, ResolvedFace> cache;
};

ResolverState& State() {
    static ResolverState state;
    return state;
}

std::string Lower(std::string s) {
    // The cast matters because tolower is undefined for negative values, which a plain char above
    // 0x7F may have.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The generic family a face name of the original platform stands for.
const char* GenericFamilyOf(const std::string& lowerFace) {
    auto has = [&](const char* word) { return lowerFace.find(word) != std::string::npos; };
    // Monospace words are tested first, so "DejaVu Sans Mono" is monospace. The "sans" exclusion
    // below keeps "MS Sans Serif" from counting as serif.
    if (has("courier") || has("fixedsys") || has("terminal") || has("mono") || has("console") ||
        has("lucida con")) {
        return "monospace";
    }
    if ((has("times") || has("serif") || has("roman") || has("georgia")) && !has("sans")) {
        return "serif";
    }
    return "sans-serif";
}

// Reads family, weight and slant of every face in the files, without fontconfig: the pinned
// set must not depend on the machine's font configuration.
std::vector<PinnedFace> DescribeFiles(const std::vector<std::string>& files) {
    std::vector<PinnedFace> faces;
    // A private library instance; the results are copied into plain strings and numbers, so it can
    // be closed before returning.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return faces;
    for (const std::string& file : files) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
            continue;
        const long count = face->num_faces;
        for (long index = 0; index < count; ++index) {
            // Face 0 is already open from reading the count; only the further faces of a
            // collection are opened here.
            if (index > 0 && FT_New_Face(library, file.c_str(), index, &face) != 0)
                break;
            PinnedFace p;
            p.face.file = file;
            p.face.index = static_cast<int>(index);
            p.face.family = face->family_name != nullptr ? face->family_name : "";
            p.face.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
            auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
            // The OS/2 weight class is finer than the bold flag, which can tell only 700 from 400.
            if (os2 != nullptr && os2->version != 0xFFFF && os2->usWeightClass > 0) {
                p.face.weight = os2->usWeightClass;
            } else {
                p.face.weight = (face->style_flags & FT_STYLE_FLAG_BOLD) ? 700 : 400;
            }
            p.lowerFamily = Lower(p.face.family);
            faces.push_back(std::move(p));
            FT_Done_Face(face);
            face = nullptr;
        }
        // Still open only if the loop body never ran.
        if (face != nullptr)
            FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return faces;
}

// An empty list unpins. The engine is cleared because its instances were built from the earlier
// answers, and fonts then resolve again when next used.
void PinFiles(ResolverState& state, const std::vector<std::string>& files) {
    state.cache.clear();
    state.pinnedFaces = DescribeFiles(files);
    state.pinned = !files.empty();
    FontEngine::Clear();
}

std::vector<std::string> FontFilesIn(const char* dir) {
    std::vector<std::string> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing;
    // the empty list then leaves the system fonts in use.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::string ext = Lower(entry.path().extension().string());
        if (ext == ".ttf" || ext == ".otf" || ext == ".ttc")
            files.push_back(entry.path().string());
    }
    // Directory order is unspecified, and the first file decides the fallback family, so sorting
    // keeps the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

void CheckEnvironment(ResolverState& state) {
    if (state.envChecked)
        return;
    state.envChecked = true;
    const char* dir = std::getenv("VANTRELL_FONT_DIR");
    if (dir == nullptr || *dir == 0)
        return;
    PinFiles(state, FontFilesIn(dir));
}

// The pinned face of the family asked for (or of the first pinned family) nearest in weight,
// preferring the slant asked for.
ResolvedFace MatchPinned(const ResolverState& state, const std::string& face, int weight,
                         bool italic) {
    if (state.pinnedFaces.empty())
        return {};
    const std::string lower = Lower(face);
    // Starts from the fallback family and switches only if the requested name is pinned, ignoring
    // case.
    std::string family = state.pinnedFaces.front().lowerFamily;
    for (const PinnedFace& p : state.pinnedFaces) {
        if (p.lowerFamily == lower)
            family = lower;
    }
    const PinnedFace* best = nullptr;
    long bestScore = 0;
    for (const PinnedFace& p : state.pinnedFaces) {
        if (p.lowerFamily != family)
            continue;
        // The wrong slant costs more than any weight difference on the 100 to 1000 scale. For
        // upright 700, an upright 400 face scores 300 and beats an italic 700 face at 10000. On a
        // tie the earlier face stays.
        const long score = (p.face.italic != italic ? 10000 : 0) + std::abs(p.face.weight - weight);
        if (best == nullptr || score < bestScore) {
            best = &p;
            bestScore = score;
        }
    }
    return best != nullptr ? best->face : state.pinnedFaces.front().face;
}

ResolvedFace MatchSystem(const std::string& face, int weight, bool italic) {
    FcPattern* pattern = FcPatternCreate();
    const std::string lower = Lower(face);
    if (!face.empty()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    }
    // Added after the requested name, so it is a second choice when that family is not installed.
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(GenericFamilyOf(lower)));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Fontconfig expects both substitutions to be done on a pattern before it is matched.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    ResolvedFace result;
    FcResult status = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &status);
    if (match != nullptr) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int index = 0, fcWeight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to the match, so it is copied before the match is destroyed.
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
        // Oblique counts as italic too, which stops FontEngine from slanting an already slanted
        // face.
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
    // Light weights show the regular face: the faces these programs were drawn for have no
    // lighter cut, so thin text would be a change of look, not a match.
    if (weight < 400)
        weight = 400;
    if (weight > 1000)
        weight = 1000;
    // Built after the weight is limited and with the name in lower case, so "Tahoma" at 0 and
    // "TAHOMA" at 400 share one entry.
    auto key = std::make_tuple(Lower(face), weight, italic);
    auto it = state.cache.find(key);
    if (it != state.cache.end())
        return it->second;
    ResolvedFace found =
        state.pinned ? MatchPinned(state, face, weight, italic) : MatchSystem(face, weight, italic);
    state.cache.emplace(std::move(key), found);
    return found;
}

void FontResolver::PinToFiles(const std::vector<std::string>& files) {
    ResolverState& state = State();
    // An explicit choice wins: the environment variable is not consulted after this.
    state.envChecked = true;
    PinFiles(state, files);
}

void FontResolver::PinForTests() {
    PinToFiles({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
}

// May itself pin the environment's folder, and so clear the cached fonts, if nothing was resolved
// before.
bool FontResolver::IsPinned() {
    ResolverState& state = State();
    CheckEnvironment(state);
    return state.pinned;
}

}  // namespace vantrell
