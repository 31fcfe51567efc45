// How each field type is read from scene data and written to the dump. A type gets a codec by a
// specialisation of FieldCodec<T> with `read(json, value, reader)` and `write(value)`.
#pragma once

#include "platform/behaviour/FieldReader.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Slots.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneObject.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace paddock {

// Converts field values between JSON and C++, with the codec picked at compile time from the
// member's type. Readers check the JSON first and report a mismatch through FieldReader::fail,
// which does not return, so the code after a check can rely on it. Compound codecs call the codec
// of their elements and push a path segment for each, so errors name the exact place. References
// and prefabs are handed to the reader with a closure that assigns them later, which means the
// field must keep its address until then.
template <class T>
struct FieldCodec;

// A float for the dump, rounded to what a float holds so dumps read "0.98", not "0.9800000190734863".
Json jsonFloat(float value);

// An integer in the range of int; a huge unsigned number must not wrap round into it.
inline bool fitsInt(const Json& j) {
    // Tested first because a large unsigned value changes when read as signed:
    // 18446744073709551615 would become -1 and pass the range test below.
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
    return j.is_number_integer() && j.get<std::int64_t>() >= INT32_MIN && j.get<std::int64_t>() <= INT32_MAX;
}

// A number in the range of float; a double beyond it has no float to convert to.
inline bool fitsFloat(const Json& j) {
    // Integers count as numbers, so 2 is accepted for a float field.
    return j.is_number() && std::fabs(j.get<double>()) <= std::numeric_limits<float>::max();
}

template <>
struct FieldCodec<bool> {
    // 0 and 1 are refused; the value must be true or false.
    static void read(const Json& j, bool& v, FieldReader& r) {
        if (!j.is_boolean()) r.fail("a bool", j);
        v = j.get<bool>();
    }
    static Json write(bool v) { return v; }
};

template <>
struct FieldCodec<int> {
    static void read(const Json& j, int& v, FieldReader& r) {
        if (!fitsInt(j)) r.fail("an integer", j);
        v = j.get<int>();
    }
    static Json write(int v) { return v; }
};

template <>
struct FieldCodec<float> {
    static void read(const Json& j, float& v, FieldReader& r) {
        if (!fitsFloat(j)) r.fail("a number", j);
        v = j.get<float>();
    }
    // Six significant digits are kept, and infinity or NaN becomes null, which read does not
    // accept.
    static Json write(float v) { return jsonFloat(v); }
};

template <>
struct FieldCodec<std::string> {
    static void read(const Json& j, std::string& v, FieldReader& r) {
        if (!j.is_string()) r.fail("a string", j);
        v = j.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
};

// Writes through a pointer to the first component, so the type must hold N floats in a row in the
// order of the JSON array.
template <int N>
void readFloats(const Json& j, float* out, FieldReader& r, const char* expected) {
    if (!j.is_array() || j.size() != N) r.fail(expected, j);
    for (int i = 0; i < N; ++i) {
        // A bad second number is reported under segment "1".
        FieldScope scope(r, std::to_string(i));
        FieldCodec<float>::read(j[static_cast<std::size_t>(i)], out[i], r);
    }
}

template <>
struct FieldCodec<Vec3> {
    static void read(const Json& j, Vec3& v, FieldReader& r) { readFloats<3>(j, &v.x, r, "[x, y, z]"); }
    static Json write(const Vec3& v) { return Json::array({jsonFloat(v.x), jsonFloat(v.y), jsonFloat(v.z)}); }
};

template <>
struct FieldCodec<Vec2> {
    static void read(const Json& j, Vec2& v, FieldReader& r) { readFloats<2>(j, &v.x, r, "[x, y]"); }
    static Json write(const Vec2& v) { return Json::array({jsonFloat(v.x), jsonFloat(v.y)}); }
};

template <>
struct FieldCodec<Color> {
    static void read(const Json& j, Color& v, FieldReader& r) { readFloats<4>(j, &v.r, r, "[r, g, b, a]"); }
    static Json write(const Color& v) {
        return Json::array({jsonFloat(v.r), jsonFloat(v.g), jsonFloat(v.b), jsonFloat(v.a)});
    }
};

template <NamedEnum E>
struct FieldCodec<E> {
    static void read(const Json& j, E& v, FieldReader& r) {
        const auto names = enumNames(E{});
        // fitsInt comes first so that get<int> is in range. With three names, 0 to 2 are accepted
        // and 3 falls through to the error. The cast needs enumerators that count up from 0 in the
        // order of the names.
        if (fitsInt(j) && j.get<int>() >= 0 && static_cast<std::size_t>(j.get<int>()) < names.size()) {
            v = static_cast<E>(j.get<int>());
            return;
        }
        if (j.is_string())
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i] == j.get<std::string>()) {
                    v = static_cast<E>(i);
                    return;
                }
        // For names A and B this reads "one of A (0), B (1)".
        std::string expected = "one of";
        for (std::size_t i = 0; i < names.size(); ++i)
            expected += (i ? ", " : " ") + std::string(names[i]) + " (" + std::to_string(i) + ")";
        r.fail(expected, j);
    }
    static Json write(E v) {
        const auto names = enumNames(E{});
        // A negative value becomes a huge index here, so it is written as a number like others
        // without a name.
        const auto i = static_cast<std::size_t>(v);
        if (i < names.size()) return std::string(names[i]);
        return static_cast<int>(v);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const Json& j, std::vector<T>& v, FieldReader& r) {
        if (!j.is_array()) r.fail("an array", j);
        // Clearing first makes the elements start from their defaults; resize alone would keep old
        // values in fields the JSON leaves out.
        v.clear();
        v.resize(j.size()); // sized once, so deferred references into it stay valid
        for (std::size_t i = 0; i < j.size(); ++i) {
            FieldScope scope(r, std::to_string(i));
            FieldCodec<T>::read(j[i], v[i], r);
        }
    }
    static Json write(const std::vector<T>& v) {
        Json out = Json::array();
        for (const T& item : v)
            out.push_back(FieldCodec<T>::write(item));
        return out;
    }
};

template <>
struct FieldCodec<Ref<SceneObject>> {
    static void read(const Json& j, Ref<SceneObject>& v, FieldReader& r) {
        // The closure holds a reference to the field itself, so its owner must not move or be
        // destroyed before references are resolved.
        r.deferObject(j, [&v](SceneObject& target) { v = &target; });
    }
    static Json write(const Ref<SceneObject>& v) { return v ? Json(v->path()) : Json(nullptr); }
};

template <class T>
requires std::is_base_of_v<Component, T>
struct FieldCodec<Ref<T>> {
    static void read(const Json& j, Ref<T>& v, FieldReader& r) {
        r.deferComponent(j, T::className, [&v](Component& c) {
            // A class derived from T is accepted too. On a mismatch the field is left alone and
            // the false result tells the reader.
            auto* t = dynamic_cast<T*>(&c);
            if (t) v = t;
            return t != nullptr;
        });
    }
    // The path names the object and not the component, so references to two components of one
    // object look the same in the dump.
    static Json write(const Ref<T>& v) { return v ? Json(v->object().path()) : Json(nullptr); }
};

template <>
struct FieldCodec<Prefab> {
    static void read(const Json& j, Prefab& v, FieldReader& r) {
        r.deferPrefab(j, [&v](Prefab p) { v = std::move(p); });
    }
    // Writes the name of the source object, where the other references write a path.
    static Json write(const Prefab& v) { return v ? Json(v.source->name()) : Json(nullptr); }
};

} // namespace paddock
