// Class-wide helpers: name conversions, object ids, tag searches, streams, collections,
// the JSON pretty-printer and small vector arithmetic.
#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/Vec2.h"
#include "framework/UniqueId.h"

namespace Zarn::Extensions {

class ClassExtensions {
  public:
    /// One level of indentation of ToStringFormat.
    static constexpr std::string_view INDENT_STRING = "    ";
    /// The bound below which IsZero counts a value as zero.
    static constexpr double Epsilon = 1e-10;

    /// "MyClassName" gives "my_class_name": "_" before every capital A-Z but a leading one,
    /// then everything lower-cased (ASCII letters; other bytes stay).
    static std::string CamelCase2Underscore(std::string_view str);
    /// "my_class_name" gives "myClassName": each part between "_" starts upper-case, the
    /// result starts lower-case. Throws std::invalid_argument on an empty part (an empty
    /// text, a leading, trailing or doubled "_").
    static std::string UnderscoreToCamel(std::string_view str);
    /// The engine's hash of an animation parameter name.
    static int32_t ToAnimatorHash(std::string_view str);

    /// The same random id for the same object for the whole run, a new one for each other
    /// object. Engine objects are told apart from a later one at the same address by their
    /// liveness token; any other object must outlive the use of its id.
    template <class T>
    static UniqueId GetUniqueId(const T& obj);

    /// The first object below `root` (not `root` itself) carrying the tag, depth first,
    /// a parent before its children, children in order; inactive ones included; null when
    /// none.
    static engine::GameObject* FindChildWithTag(const engine::GameObject& root,
                                                std::string_view tag);
    /// Every object below `root` carrying the tag, in the same order.
    static std::vector<engine::GameObject*> FindChildrenWithTag(const engine::GameObject& root,
                                                                std::string_view tag);

    /// A growable stream holding the text (no byte-order mark), positioned at 0.
    static std::stringstream ToStream(std::string_view str);
    /// A read-only stream of the text's bytes, whose size cannot change; of the empty text
    /// when there is none.
    static std::istringstream ToStreamUTF8(std::optional<std::string_view> str);
    /// "dir/name.ext" gives "name": the last part of the path without its last extension.
    static std::string GetFileNameOnly(std::string_view file);

    /// Calls `func` on every element, in order.
    template <class Collection, class Func>
    static void ForEach(Collection&& collection, Func&& func) {
        for (auto&& element : collection) {
            func(element);
        }
    }
    /// All texts joined without separator.
    template <class Collection>
    static std::string Concat(const Collection& collection) {
        std::string joined;
        for (const auto& text : collection) {
            joined += text;
        }
        return joined;
    }

    /// The compact text of an object or array laid out by character rules: a line per
    /// member, INDENT_STRING per level, a space after every colon. The rules do not parse
    /// strings: a colon inside a string gets a space after it too, and a bracket inside one
    /// changes the indentation. Any other node gives the empty text. Throws
    /// std::out_of_range at a closing bracket met at indentation 0.
    static std::string ToStringFormat(const nlohmann::json& node);

    /// |d| < Epsilon; the float form compares in double precision.
    static bool IsZero(double d);
    static bool IsZero(float d);
    /// Each component brought into [min, max] of its own axis: below min gives min, else
    /// above max gives max.
    static engine::Vec2 Clamp(engine::Vec2 vec, engine::Vec2 min, engine::Vec2 max);
    static engine::Vector3 Clamp(engine::Vector3 vec, engine::Vector3 min, engine::Vector3 max);
    static engine::Vector3 ToVector3(engine::Vec2 vec, float z);
    /// u.x * v.y - u.y * v.x.
    static float Cross(engine::Vec2 u, engine::Vec2 v);
    static float Dot(engine::Vec2 u, engine::Vec2 v);

  private:
    /// The id of the object at `address`; `alive` is its liveness token, when it has one.
    static UniqueId IdAt(const void* address, std::optional<std::weak_ptr<const bool>> alive);
};

template <class T>
UniqueId ClassExtensions::GetUniqueId(const T& obj) {
    // The whole object's address, however the caller holds it.
    const void* address;
    if constexpr (std::is_polymorphic_v<T>) {
        address = dynamic_cast<const void*>(&obj);
    } else {
        address = &obj;
    }
    if constexpr (requires { obj.Liveness(); }) {
        return IdAt(address, obj.Liveness());
    } else {
        return IdAt(address, std::nullopt);
    }
}

}  // namespace Zarn::Extensions
