// Builds a class description from a class's static `describe(ClassBuilder<T>&)`:
//     c.field("LevelDescription", &LevelManager::LevelDescription, "the text typed out at level start");
//     c.runtime("UseTimer", &LevelManager::UseTimer, "the countdown is running");
//     c.op("TaskCompleted", &LevelManager::TaskCompleted, "report an objective done by name");
// Plain records held by value (and so in vectors) describe themselves the same way.
#pragma once

#include "platform/behaviour/Behaviour.h"
#include "platform/behaviour/ClassInfo.h"
#include "platform/behaviour/FieldCodec.h"

#include <type_traits>

namespace paddock {

// Turns a class's static describe function into a table of closures that read, write and call its
// members through untyped pointers. classInfoOf and recordInfoOf run describe once, on first use,
// and keep the result in a function static, so references to it stay valid. Components get
// operations and creation functions as well; records get fields alone, and the FieldCodec for
// records walks that table. Describing just stores closures, so the table of a nested record is
// built when a value of it is first read or written.
template <class T>
class ClassBuilder;

// Components are excluded because fields refer to them through Ref, which has its own codec, and
// do not hold them by value.
template <class T>
concept DescribedRecord = !std::is_base_of_v<Component, T> && requires(ClassBuilder<T> & b) {
    T::describe(b);
};

template <class T>
class ClassBuilder {
public:
    // `operations` is null for a record, so a record's describe must not call op().
    ClassBuilder(std::vector<FieldInfo>& fields, std::vector<OperationInfo>* operations)
        : fields_(fields), operations_(operations) {}

    // Owner is deduced apart from T because a pointer to an inherited member has the base's type:
    // &Derived::speed is a member pointer of Base when Base declares speed.
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> ClassBuilder& field(std::string name, M Owner::*member,
                                                             std::string description) {
        FieldInfo info = makeField(std::move(name), member, std::move(description), FieldRole::Designer);
        // `self` must have been made from a T*, since the cast back from void* adjusts nothing.
        info.read = [member](void* self, const Json& value, FieldReader& reader) {
            FieldCodec<M>::read(value, static_cast<T*>(self)->*member, reader);
        };
        fields_.push_back(std::move(info));
        return *this;
    }

    // A field the game sets while it runs; listed in the dump, never read from scene files.
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> ClassBuilder& runtime(std::string name, M Owner::*member,
                                                               std::string description) {
        // `read` stays empty here, so a caller must check the role before calling it, as the
        // record codec does.
        fields_.push_back(makeField(std::move(name), member, std::move(description), FieldRole::Runtime));
        return *this;
    }

    // An operation callable by name: no argument or one int, float, bool or string; a result is dropped.
    template <class R, class Owner, class... A>
    requires std::is_base_of_v<Owner, T> &&
        (sizeof...(A) <= 1) ClassBuilder& op(std::string name, R (Owner::*fn)(A...),
                                             std::string description) {
        // Decay lets an operation take const std::string& and still count as a string operation.
        OperationInfo info{std::move(name), argKind<std::decay_t<A>...>(), std::move(description), {}};
        // std::get throws when the variant holds another kind; ClassInfo::call matches or converts
        // the argument before it gets here.
        info.call = [fn](void* self, const CallArg& arg) {
            T& target = *static_cast<T*>(self);
            if constexpr (sizeof...(A) == 0) {
                (void)arg;
                (target.*fn)();
            } else {
                (target.*fn)(std::get<std::decay_t<A>...>(arg));
            }
        };
        operations_->push_back(std::move(info));
        return *this;
    }

private:
    template <class M, class Owner>
    static FieldInfo makeField(std::string name, M Owner::*member, std::string description, FieldRole role) {
        FieldInfo info{std::move(name), role, std::move(description), {}, {}};
        info.write = [member](const void* self) {
            return FieldCodec<M>::write(static_cast<const T*>(self)->*member);
        };
        return info;
    }

    template <class... A>
    static constexpr ArgKind argKind() {
        if constexpr (sizeof...(A) == 0)
            return ArgKind::None;
        else {
            using Arg = std::tuple_element_t<0, std::tuple<A...>>;
            if constexpr (std::is_same_v<Arg, int>)
                return ArgKind::Int;
            else if constexpr (std::is_same_v<Arg, float>)
                return ArgKind::Float;
            else if constexpr (std::is_same_v<Arg, bool>)
                return ArgKind::Bool;
            else {
                // Another parameter type, such as double, stops the build here instead of failing
                // at the first call.
                static_assert(std::is_same_v<Arg, std::string>,
                              "operations take an int, float, bool or string");
                return ArgKind::String;
            }
        }
    }

    std::vector<FieldInfo>& fields_;
    std::vector<OperationInfo>* operations_;
};

template <DescribedRecord T>
const RecordInfo& recordInfoOf() {
    static const RecordInfo info = [] {
        RecordInfo r;
        r.name = T::className;
        ClassBuilder<T> builder(r.fields, nullptr);
        T::describe(builder);
        return r;
    }();
    return info;
}

template <DescribedRecord T>
struct FieldCodec<T> {
    static void read(const Json& j, T& v, FieldReader& r) {
        if (!j.is_object()) r.fail(std::string("an object (") + T::className + ")", j);
        const RecordInfo& info = recordInfoOf<T>();
        // Keys missing from the JSON leave the member as it was, so the record's own defaults
        // stand.
        for (const auto& [key, value] : j.items()) {
            // The key is pushed before it is checked, so the error for an unknown key points at
            // that key.
            FieldScope scope(r, key);
            const FieldInfo* f = info.field(key);
            // A runtime field is refused like an unknown one; its `read` is empty.
            if (!f || f->role != FieldRole::Designer)
                r.fail(std::string("a field of ") + T::className, Json(key));
            f->read(&v, value, r);
        }
    }
    static Json write(const T& v) {
        Json out = Json::object();
        // Runtime fields are written too, in the order describe lists them, as ordered_json keeps
        // insertion order.
        for (const FieldInfo& f : recordInfoOf<T>().fields)
            out[f.name] = f.write(&v);
        return out;
    }
};

template <class T>
const ClassInfo& classInfoOf() {
    static const ClassInfo info = [] {
        ClassInfo c;
        c.name = T::className;
        c.create = [] { return std::make_unique<T>(); };
        // Goes through T* before void*, because the builder's closures cast straight back to T*;
        // with several bases the Component part may lie at another address.
        c.self = [](Component& component) { return static_cast<void*>(static_cast<T*>(&component)); };
        c.constSelf = [](const Component& component) {
            return static_cast<const void*>(static_cast<const T*>(&component));
        };
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            c.isBehaviour = true;
            // The type of &T::update names the class that declares it. Without an override it is a
            // member pointer of Behaviour and the flag is false; an override in T or in a base
            // between them gives another type and true. The hook must be public and not overloaded
            // in T, or this does not compile.
            c.hasUpdate = !std::is_same_v<decltype(&T::update), decltype(&Behaviour::update)>;
            c.hasFixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), decltype(&Behaviour::fixedUpdate)>;
        }
        ClassBuilder<T> builder(c.fields, &c.operations);
        T::describe(builder);
        return c;
    }();
    return info;
}

} // namespace paddock
