/*
 * Translates the English record names and read-error texts of document files into the session's
 * language. DocFileText looks the text up in a fixed map to a string-table id and loads that
 * string, passing the English text along with the id. A text missing from the map comes back
 * unchanged, and a null pointer gives an empty string.
 */
#include "document/DocFileContext.h"

#include "platform/core/StringTable.h"

#include <string_view>
#include <unordered_map>

namespace
{
// The record names and details of read errors, by their English text; the
// string tables give them in the language set of the session.
const std::unordered_map<std::string_view, UINT>& DocFileTextIds()
{
    // Built once, on the first call. Its keys view string literals, which live for the whole
    // program, so the views stay valid. Lookup matches the whole text exactly, placeholders
    // included: "Member %d" and "Member %u" are separate keys, 3082 and 3083.
    static const std::unordered_map<std::string_view, UINT> ids = {
        {"%s names group %ld, which would make the group contain itself.", 3050},
        {"%s of %s", 3051},
        {"%s, load case %u", 3052},
        {"%s, load-case-group entry %u", 3053},
        {"%s: end cross-section", 3054},
        {"%s: end node", 3055},
        {"%s: first node", 3056},
        {"%s: its node", 3057},
        {"%s: joint type", 3058},
        {"%s: load-duration class", 3059},
        {"%s: material", 3060},
        {"%s: member 1", 3061},
        {"%s: member 2", 3062},
        {"%s: node %ld carries a support already.", 3063},
        {"%s: node 0", 3064},
        {"%s: node 1", 3065},
        {"%s: restraint PhiY", 3066},
        {"%s: restraint X", 3067},
        {"%s: restraint Z", 3068},
        {"%s: second node", 3069},
        {"%s: start cross-section", 3070},
        {"%s: start node", 3071},
        {"%s: superposition rule", 3072},
        {"%s: the code %ld is not one of 0 to %ld.", 3073},
        {"%s: the code %u is not one of 0 to %u.", 3074},
        {"%s: the number of parts", 3075},
        {"%s: type", 3076},
        {"Calculation options: the source of the axial forces has the unknown kind %ld.", 3077},
        {"Linkage %d", 3078},
        {"Linkage %u", 3079},
        {"Load case %d", 3080},
        {"Load-case group %u", 3081},
        {"Member %d", 3082},
        {"Member %u", 3083},
        {"Moment plastic hinge %u", 3084},
        {"Normal-force plastic hinge %u", 3085},
        {"Superposition group %d", 3086},
        {"Superposition group %u", 3087},
        {"Superposition group %d, superposition-group entry %u", 3088},
        {"Support %u", 3089},
        {"Timber joint %u", 3090},
        {"concentrated load", 3091},
        {"cross-sections", 3092},
        {"distributed load", 3093},
        {"entries of %s", 3094},
        {"global member point load", 3095},
        {"global trapezoidal load", 3096},
        {"lack of fit", 3097},
        {"linkage load", 3098},
        {"linkages", 3099},
        {"load cases of %s", 3100},
        {"load cases", 3101},
        {"load-case groups", 3102},
        {"load-case-group entries of %s", 3103},
        {"local concentrated load", 3104},
        {"local member point load", 3105},
        {"local trapezoidal load", 3106},
        {"materials", 3107},
        {"member mass", 3108},
        {"member point mass", 3109},
        {"members", 3110},
        {"moment plastic hinges", 3111},
        {"node load", 3112},
        {"node mass", 3113},
        {"nodes", 3114},
        {"normal-force plastic hinges", 3115},
        {"projected trapezoidal load", 3116},
        {"second list of %s", 3117},
        {"superposition groups", 3118},
        {"superposition-group entries of %s", 3119},
        {"support settlement", 3120},
        {"supports", 3121},
        {"temperature load", 3122},
        {"timber joints", 3123},
    };
    return ids;
}
} // namespace

CString DocFileText(const char* english)
{
    // Returning early keeps a null pointer from being turned into a string_view, which would be
    // undefined.
    if (english == nullptr)
        return CString();
    const auto& ids = DocFileTextIds();
    // The C string becomes a string_view up to its terminator, so a text that differs by one
    // character or a trailing space misses.
    const auto it = ids.find(english);
    // Texts without an id stay in English, so callers still get readable text for new messages.
    if (it == ids.end())
        return CString(english);
    return LoadResString(it->second, english);
}
