#pragma once

#include <any>
#include <functional>
#include <map>
#include <typeindex>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

// The names by which content and messages reach C++. In the class's source file:
//
//   DOORS_COMPONENT(Drawer, BASE(Furniture), FIELDS(m_OpenTime, m_EventNo), OPERATIONS(Open, Close));
//
// Fields and operations are public. An operation takes no argument or one, and is not overloaded; if it returns a
// Routine, a message runs that. Any other expression in the list may use `builder`, for names that are made in a loop.
namespace doors {

struct FieldInfo {
    FieldType (*type)();
    std::function<void(Component&, const FieldValue&)> read;
};

using Operation = std::function<void(Component&, const std::any&)>;

struct ClassInfo {
    std::string name;
    // Null for a class that only serves as a base.
    std::unique_ptr<Component> (*make)() = nullptr;
    const std::type_info* baseType = nullptr;
    // Without those of the base.
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, Operation, std::less<>> operations;
    // For a field that names a message, the path below the room controller of the node that receives it. The check of
    // a room's names reads this where nothing in the field's name tells.
    std::map<std::string, std::string, std::less<>> receivers;

    const ClassInfo* Base() const;
    // The most derived one, or null.
    const FieldInfo* FindField(std::string_view field) const;
    const Operation* FindOperation(std::string_view operation) const;
    const std::string* FindReceiver(std::string_view field) const;
};

const ClassInfo* FindClass(std::string_view name);
const ClassInfo* FindClass(const std::type_info& type);
std::vector<const ClassInfo*> AllClasses();
ClassInfo& AddClass(const std::type_info& type, std::string name);

template <class A>
A MessageArgument(const std::any& argument) {
    if (const A* value = std::any_cast<A>(&argument)) return *value;
    if constexpr (std::is_same_v<A, float>) {
        if (const int* value = std::any_cast<int>(&argument)) return static_cast<float>(*value);
    }
    throw ContentFault("the argument is missing or of the wrong type");
}

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : m_Info(info) {}

    template <class B>
    requires std::is_base_of_v<B, T> ClassBuilder& Base() {
        m_Info.baseType = &typeid(B);
        return *this;
    }

    template <class M, class C>
    ClassBuilder& Field(std::string_view name, M C::*member) {
        return FieldAt(name, [member](T& self) -> M& { return self.*member; });
    }
    // `locate` takes the component and returns a reference to where the value goes.
    template <class Locate>
    ClassBuilder& FieldAt(std::string_view name, Locate locate) {
        using M = std::remove_reference_t<decltype(locate(std::declval<T&>()))>;
        AddOnce(m_Info.fields, name, "field", {&TypeOfField<M>, [locate](Component& self, const FieldValue& value) {
                                                   value.Read(locate(static_cast<T&>(self)));
                                               }});
        return *this;
    }

    // The field names a message for the node at `path` below the room controller.
    ClassBuilder& SendsTo(std::string_view field, std::string_view path) {
        m_Info.receivers[std::string(field)] = path;
        return *this;
    }

    template <class R, class C, class... A, bool NoThrow>
    ClassBuilder& Operation(std::string_view name, R (C::*method)(A...) noexcept(NoThrow)) {
        return Method<R, std::decay_t<A>...>(name, method);
    }
    template <class R, class C, class... A>
    ClassBuilder& Operation(std::string_view name, R (C::*method)(A...) const) {
        return Method<R, std::decay_t<A>...>(name, method);
    }
    // `code` takes the component.
    template <std::invocable<T&> Code>
    ClassBuilder& OperationAs(std::string_view name, Code code) {
        return Add(name, [code](Component& self, const std::any&) { code(static_cast<T&>(self)); });
    }

private:
    template <class R, class... A>
    ClassBuilder& Method(std::string_view name, auto method) {
        static_assert(sizeof...(A) <= 1, "an operation takes one argument at most");
        return Add(name, [method](Component& self, [[maybe_unused]] const std::any& argument) {
            if constexpr (std::is_same_v<R, Routine>)
                self.Run((static_cast<T&>(self).*method)(MessageArgument<A>(argument)...));
            else
                (static_cast<T&>(self).*method)(MessageArgument<A>(argument)...);
        });
    }
    ClassBuilder& Add(std::string_view name, doors::Operation operation) {
        AddOnce(m_Info.operations, name, "operation", std::move(operation));
        return *this;
    }
    // A second one of a name would hide the first from content.
    template <class Table>
    void AddOnce(Table& table, std::string_view name, const char* what, typename Table::mapped_type entry) {
        if (!table.try_emplace(std::string(name), std::move(entry)).second)
            throw std::logic_error(fmt::format("{} has two {}s called {}", m_Info.name, what, name));
    }

    ClassInfo& m_Info;
};

using MakeComponent = std::unique_ptr<Component> (*)();
using DescribeClass = void (*)(ClassInfo&);

// Enters a class by its name before main. Its fields, operations and base are described the first time the class is
// looked up, so a room's code and tables stay out of memory until the room is played.
bool DeclareClass(const std::type_info& type, std::string_view name, MakeComponent make, DescribeClass describe);

template <class T>
consteval MakeComponent MakerOf() {
    if constexpr (std::is_default_constructible_v<T>)
        return []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    else
        return nullptr;
}

}  // namespace doors

#define DOORS_COMPONENT(Class, ...)                                                                            \
    [[maybe_unused]] static const bool kRegistered##Class =                                                    \
        ::doors::DeclareClass(typeid(Class), #Class, ::doors::MakerOf<Class>(), [](::doors::ClassInfo& info) { \
            [[maybe_unused]] ::doors::ClassBuilder<Class> builder(info);                                       \
            using Self [[maybe_unused]] = Class;                                                               \
            __VA_ARGS__;                                                                                       \
        })
#define BASE(Class) builder.template Base<Class>()
#define FIELDS(...) builder DOORS_FOR_EACH(DOORS_ADD_FIELD, __VA_ARGS__)
#define OPERATIONS(...) builder DOORS_FOR_EACH(DOORS_ADD_OPERATION, __VA_ARGS__)
#define DOORS_ADD_FIELD(name) .Field(#name, &Self::name)
#define DOORS_ADD_OPERATION(name) .Operation(#name, &Self::name)
