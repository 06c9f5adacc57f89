/*
 * Implements the shared helpers for names, object ids, tag searches, JSON layout and vectors. Most
 * are pure functions of their arguments; the ids are the exception, resting on a map from address
 * to id and on a random generator, both created on first use and kept for the rest of the run. The
 * two tag searches share one recursive collector, and the JSON printer makes a single pass over
 * the compact dump, steered by a few counters.
 */
#include "framework/ClassExtensions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <stdexcept>

#include "engine/animation/ParameterHash.h"
#include "engine/core/Transform.h"

namespace Zarn::Extensions {

namespace {

// Works on A-Z alone whatever the locale, so the bytes of longer UTF-8 characters pass through
// unchanged.
char LowerAsciiForNames(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

char UpperAsciiForNames(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

/// Below min gives min, else above max gives max: defined even when min exceeds max.
float ClampVectorAxis(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

struct ObjectIdEntry {
    UniqueId id;
    // No token and an expired token mean different things: without a token the entry is never
    // replaced, with an expired one it is replaced on the next lookup of the address.
    std::optional<std::weak_ptr<const bool>> alive;  // the object's token, when it has one
};

/// Grows for the whole run: an entry is replaced only when its object is known to be gone.
std::map<const void*, ObjectIdEntry>& UniqueObjectIds() {
    static std::map<const void*, ObjectIdEntry> objectIds;
    return objectIds;
}

UniqueId NewRandomObjectId() {
    // The lambda runs once, so the random device is read only for the first id; later ids continue
    // the same generator.
    static std::mt19937_64 bits = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    const uint64_t high = bits();
    return UniqueId{high, bits()};
}

/// Appends the tagged objects below `root` in pre-order; with `firstOnly`, stops at the
/// first. True once one was found.
bool CollectTaggedChildren(const engine::GameObject& root, std::string_view tag, bool firstOnly,
                           std::vector<engine::GameObject*>& found) {
    const engine::Transform& transform = root.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        engine::GameObject& child = transform.GetChild(i).Object();
        // A destroyed child is skipped together with everything below it.
        if (child.IsDestroyed()) {
            continue;
        }
        if (child.CompareTag(tag)) {
            found.push_back(&child);
            if (firstOnly) {
                return true;
            }
        }
        // The result reflects the whole shared list, so in a full search it can be true because of
        // an earlier sibling. Testing firstOnly as well keeps such a search going to the end.
        if (CollectTaggedChildren(child, tag, firstOnly, found) && firstOnly) {
            return true;
        }
    }
    return !found.empty();
}

/// `count` copies of INDENT_STRING; a negative count is the formatter's known failure.
std::string FormatIndents(int count) {
    // Brackets inside strings are counted too, so {"a":"}}"} gets here: the level goes to 1, back
    // to 0 at the first inner bracket and to -1 at the second.
    if (count < 0) {
        throw std::out_of_range(
            "ClassExtensions::ToStringFormat : closing bracket at indentation 0");
    }
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += ClassExtensions::INDENT_STRING;
    }
    return text;
}

}  // namespace

std::string ClassExtensions::CamelCase2Underscore(std::string_view str) {
    std::string result;
    for (std::size_t i = 0; i < str.size(); ++i) {
        // Each capital is split off by itself, so a run of them is not kept together: "HTTPServer"
        // gives "h_t_t_p_server".
        if (i > 0 && str[i] >= 'A' && str[i] <= 'Z') {
            result += '_';
        }
        result += LowerAsciiForNames(str[i]);
    }
    return result;
}

std::string ClassExtensions::UnderscoreToCamel(std::string_view str) {
    std::string result;
    std::size_t start = 0;
    while (true) {
        // Without a further "_" find returns npos, which min turns into the text's size, so the
        // last part ends with the text. For "a_" the second round has start and end both at 2 and
        // throws.
        const std::size_t end = std::min(str.find('_', start), str.size());
        if (end == start) {
            throw std::invalid_argument("ClassExtensions::UnderscoreToCamel : empty part in \"" +
                                        std::string(str) + "\"");
        }
        result += UpperAsciiForNames(str[start]);
        result += str.substr(start + 1, end - start - 1);
        if (end == str.size()) {
            break;
        }
        start = end + 1;
    }
    // The loop capitalised the first part as well, so "my_class_name" is "MyClassName" at this
    // point. Index 0 exists because an empty text has already thrown.
    result[0] = LowerAsciiForNames(result[0]);
    return result;
}

int32_t ClassExtensions::ToAnimatorHash(std::string_view str) {
    return engine::ParameterHash(str);
}

UniqueId ClassExtensions::IdAt(const void* address,
                               std::optional<std::weak_ptr<const bool>> alive) {
    // For a new address this inserts a blank entry, which must be filled below before its id is
    // returned.
    auto [entry, added] = UniqueObjectIds().try_emplace(address);
    // A freed engine object's address may hold a new object: that one gets its own id.
    const bool stale = !added && entry->second.alive && entry->second.alive->expired();
    if (added || stale) {
        entry->second = ObjectIdEntry{NewRandomObjectId(), std::move(alive)};
    }
    return entry->second.id;
}

engine::GameObject* ClassExtensions::FindChildWithTag(const engine::GameObject& root,
                                                      std::string_view tag) {
    std::vector<engine::GameObject*> found;
    CollectTaggedChildren(root, tag, true, found);
    // The collector appends in pre-order and stops at its first hit, so the list holds one object
    // at most.
    return found.empty() ? nullptr : found.front();
}

std::vector<engine::GameObject*> ClassExtensions::FindChildrenWithTag(
    const engine::GameObject& root, std::string_view tag) {
    std::vector<engine::GameObject*> found;
    CollectTaggedChildren(root, tag, false, found);
    return found;
}

std::stringstream ClassExtensions::ToStream(std::string_view str) {
    return std::stringstream(std::string(str));
}

std::istringstream ClassExtensions::ToStreamUTF8(std::optional<std::string_view> str) {
    return std::istringstream(std::string(str.value_or("")));
}

std::string ClassExtensions::GetFileNameOnly(std::string_view file) {
    const std::size_t slash = file.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
    // Without a dot rfind gives npos, and substr then takes the whole name. Only the last
    // extension goes: "a.tar.gz" gives "a.tar", and ".hidden" gives the empty text.
    return std::string(name.substr(0, name.rfind('.')));
}

std::string ClassExtensions::ToStringFormat(const nlohmann::json& node) {
    // The compact dump puts no white space between tokens, so all line breaks and indentation in
    // the result come from the loop below.
    const std::string text = node.is_object() || node.is_array() ? node.dump() : "";
    std::string out;
    int quoteCount = 0;
    int indentation = 0;
    int separator = 0;
    for (const char ch : text) {
        const int quotes = quoteCount;
        if (ch == '"') {
            ++quoteCount;
        }
        // An odd number of quotes so far means the comma is taken as part of a string: in
        // {"a":"x,y"} three quotes precede it, so the line is not broken.
        const bool lineBreak = ch == ',' && quotes % 2 == 0;
        // The value before this character's own update is what counts. In "a":1 the colon raises
        // separator to 1, the digit sees 1 and gets a space in front, and separator falls back to
        // 0.
        const int propChar = separator;
        if (ch == ':') {
            ++separator;
        } else if (separator >= 1) {
            --separator;
        }
        if (lineBreak) {
            out += ",\n" + FormatIndents(indentation);
        } else if (ch == '{' || ch == '[') {
            // A bracket that is a member's value opens on its own line, so {"a":[1]} is laid out
            // as {, "a":, [, 1, ] and } on six lines.
            if (propChar != 0) {
                out += "\n" + FormatIndents(indentation);
            }
            out += ch;
            out += "\n" + FormatIndents(indentation + 1);
            ++indentation;
        } else if (ch == '}' || ch == ']') {
            // Lowered before the line is written, so that the closing bracket lines up with its
            // opening one.
            --indentation;
            out += "\n" + FormatIndents(indentation);
            out += ch;
        } else {
            if (propChar != 0) {
                out += ' ';
            }
            out += ch;
        }
    }
    return out;
}

bool ClassExtensions::IsZero(double d) {
    // NaN compares false and so is not zero; a value of exactly Epsilon is not zero either.
    return std::abs(d) < Epsilon;
}

bool ClassExtensions::IsZero(float d) {
    // The cast selects the double overload; without it this function would call itself without
    // end.
    return IsZero(static_cast<double>(d));
}

engine::Vec2 ClassExtensions::Clamp(engine::Vec2 vec, engine::Vec2 min, engine::Vec2 max) {
    return {ClampVectorAxis(vec.x, min.x, max.x), ClampVectorAxis(vec.y, min.y, max.y)};
}

engine::Vector3 ClassExtensions::Clamp(engine::Vector3 vec, engine::Vector3 min,
                                       engine::Vector3 max) {
    return {ClampVectorAxis(vec.x, min.x, max.x), ClampVectorAxis(vec.y, min.y, max.y),
            ClampVectorAxis(vec.z, min.z, max.z)};
}

engine::Vector3 ClassExtensions::ToVector3(engine::Vec2 vec, float z) {
    return {vec.x, vec.y, z};
}

float ClassExtensions::Cross(engine::Vec2 u, engine::Vec2 v) {
    // The sign gives the turn from u to v: (1, 0) and (0, 1) give 1, and swapping them gives -1.
    return u.x * v.y - u.y * v.x;
}

float ClassExtensions::Dot(engine::Vec2 u, engine::Vec2 v) {
    return u.x * v.x + u.y * v.y;
}

}  // namespace Zarn::Extensions
