#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/scene/for_each.h"
#include "engine/scene/node.h"

// How cooked values become the fields of a component, and how `cook` learns what each field takes.
namespace doors {

struct FieldType {
    enum class Kind {
        Bool,
        Int,
        Float,
        String,
        Vec2,     // [x, y]
        Vec3,     // [x, y, z]
        Rect,     // [x, y, width, height]
        Color,    // [r, g, b, a], each 0..255
        Enum,     // its number
        Node,     // a node of the same tree, or a component on it: its index in pre-order, or a path from this node
        Picture,  // this and the next four: an id in the bundle
        Mesh,
        Sound,
        Phrase,
        Template,
        List,    // [value]
        Record,  // {name: value}
    };

    Kind kind;
    // Enum: the names of 0, 1, 2 ..., if it has any. Record: the names of the members.
    std::vector<std::string> names;
    // List: the type of the elements. Record: the types of the members.
    std::vector<FieldType> members;
    // List: the most elements that it takes, or 0 for any number.
    size_t capacity = 0;
};

struct FieldContext {
    std::shared_ptr<const Bundle> bundle;
    const std::vector<Node*>& nodes;
    Node& self;
};

// One cooked value. Reading it as the wrong type throws a ContentFault.
class FieldValue {
public:
    FieldValue(const Data& data, const FieldContext& context) : m_Data(data), m_Context(context) {}

    void Read(bool& out) const;
    void Read(int& out) const;
    void Read(float& out) const;
    void Read(std::string& out) const;
    void Read(Vec2& out) const;
    void Read(Vec3& out) const;
    void Read(Rect& out) const;
    void Read(Color& out) const;
    void Read(NodeRef& out) const;
    void Read(PictureRef& out) const;
    void Read(MeshRef& out) const;
    void Read(SoundRef& out) const;
    void Read(PhraseRef& out) const;
    void Read(Template& out) const;

    template <class T>
    void Read(Ref<T>& out) const {
        NodeRef node;
        Read(node);
        out = node ? node->Get<T>() : Ref<T>();
    }
    template <class T>
    requires std::is_enum_v<T>
    void Read(T& out) const {
        size_t count = 0;
        if constexpr (requires { EnumNames(out); }) count = EnumNames(out).size();
        out = static_cast<T>(EnumNumber(count));
    }
    template <class T>
    void Read(std::vector<T>& out) const {
        out.clear();
        for (size_t i = 0, count = Count(0); i < count; ++i) {
            T element{};
            At(i).Read(element);
            out.push_back(std::move(element));
        }
    }
    template <class T, size_t N>
    void Read(std::array<T, N>& out) const {
        for (size_t i = 0, count = Count(N); i < count; ++i) At(i).Read(out[i]);
    }
    // As a member of a record, one that content leaves out stays empty.
    template <class T>
    void Read(std::optional<T>& out) const {
        T value{};
        Read(value);
        out = value;
    }
    template <class T>
    requires T::kIsRecord void Read(T& out) const {
        out.EachMember([this](const char* name, auto& member) {
            if (const Data* value = Member(name)) FieldValue(*value, m_Context).Read(member);
        });
    }

private:
    size_t Count(size_t capacity) const;
    FieldValue At(size_t index) const;
    const Data* Member(const char* name) const;
    int EnumNumber(size_t count) const;

    const Data& m_Data;
    const FieldContext& m_Context;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
FieldType TypeOfField() {
    using Kind = FieldType::Kind;
    if constexpr (IsOptional<T>::value) return TypeOfField<typename T::value_type>();
    // clang-format off
    else if constexpr (std::is_same_v<T, bool>) return {Kind::Bool};
    else if constexpr (std::is_same_v<T, int>) return {Kind::Int};
    else if constexpr (std::is_same_v<T, float>) return {Kind::Float};
    else if constexpr (std::is_same_v<T, std::string>) return {Kind::String};
    else if constexpr (std::is_same_v<T, Vec2>) return {Kind::Vec2};
    else if constexpr (std::is_same_v<T, Vec3>) return {Kind::Vec3};
    else if constexpr (std::is_same_v<T, Rect>) return {Kind::Rect};
    else if constexpr (std::is_same_v<T, Color>) return {Kind::Color};
    else if constexpr (std::is_same_v<T, PictureRef>) return {Kind::Picture};
    else if constexpr (std::is_same_v<T, MeshRef>) return {Kind::Mesh};
    else if constexpr (std::is_same_v<T, SoundRef>) return {Kind::Sound};
    else if constexpr (std::is_same_v<T, PhraseRef>) return {Kind::Phrase};
    else if constexpr (std::is_same_v<T, Template>) return {Kind::Template};
    else if constexpr (requires(T ref) { ref.Get(); }) return {Kind::Node};
    else if constexpr (requires { EnumNames(T{}); }) return {Kind::Enum, EnumNames(T{})};
    else if constexpr (std::is_enum_v<T>) return {Kind::Enum};
    // clang-format on
    else if constexpr (requires { T::kIsRecord; }) {
        FieldType type{Kind::Record};
        T{}.EachMember([&type]<class M>(const char* name, M&) {
            type.names.push_back(name);
            type.members.push_back(TypeOfField<M>());
        });
        return type;
    } else {
        return {Kind::List, {}, {TypeOfField<typename T::value_type>()}, T{}.size()};
    }
}

// Inside a struct: lets it be a field, with these members.
#define DOORS_RECORD(...)                                                             \
    static constexpr bool kIsRecord = true;                                           \
    void EachMember(auto&& visit) { DOORS_FOR_EACH(DOORS_VISIT_MEMBER, __VA_ARGS__) } \
    static_assert(true)
#define DOORS_VISIT_MEMBER(member) visit(#member, member);

// After an enum whose values count from 0, at namespace scope: lets content give them by name.
#define DOORS_ENUM_NAMES(Enum, ...)                                                                            \
    inline std::vector<std::string> EnumNames(Enum) { return {DOORS_FOR_EACH(DOORS_ENUM_NAME, __VA_ARGS__)}; } \
    static_assert(true)
#define DOORS_ENUM_NAME(name) #name,

DOORS_ENUM_NAMES(Axis, x, y, z);

}  // namespace doors
