/*
 * Maps class names and C++ types to the descriptions that content and messages use. DeclareClass
 * stores a name, a maker and a describe function; the first lookup of the class runs that function
 * and fills in its tables. Searches for a field, operation or receiver start at the class itself
 * and go up through its bases.
 */
#include "engine/scene/registry.h"

#include <mutex>

namespace doors {
namespace {

struct Entry {
    ClassInfo info;
    DescribeClass describe = nullptr;
    std::once_flag described;
};

// byType points into the entries of byName, which is sound because a std::map does not move its
// elements when others are added.
struct Registry {
    std::map<std::string, Entry, std::less<>> byName;
    std::unordered_map<std::type_index, Entry*> byType;
};

// Classes register themselves before main, in no fixed order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

template <class Table>
const typename Table::mapped_type* FindInherited(const ClassInfo* info, Table ClassInfo::*table,
                                                 std::string_view name) {
    // The nearest class wins, so an entry in a derived class hides one of the same name in its
    // base.
    for (; info; info = info->Base())
        if (auto found = (info->*table).find(name); found != (info->*table).end()) return &found->second;
    return nullptr;
}

const ClassInfo* Described(Entry& entry) {
    // Lookups from several threads at once run the description a single time, and the others wait
    // until it is complete.
    std::call_once(entry.described, [&entry] {
        if (entry.describe) entry.describe(entry.info);
    });
    return &entry.info;
}

Entry& AddEntry(const std::type_info& type, std::string name) {
    // The name is copied into the key, so it is still whole for the error text and for info.name.
    auto [entry, isNew] = TheRegistry().byName.try_emplace(name);
    if (!isNew) throw std::logic_error("two component classes are called " + name);
    entry->second.info.name = std::move(name);
    TheRegistry().byType[type] = &entry->second;
    return entry->second;
}

}  // namespace

// Going through FindClass describes the base as well, the first time a search gets that far.
const ClassInfo* ClassInfo::Base() const { return baseType ? FindClass(*baseType) : nullptr; }

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
    return FindInherited(this, &ClassInfo::fields, field);
}

const Operation* ClassInfo::FindOperation(std::string_view operation) const {
    return FindInherited(this, &ClassInfo::operations, operation);
}

const std::string* ClassInfo::FindReceiver(std::string_view field) const {
    return FindInherited(this, &ClassInfo::receivers, field);
}

const ClassInfo* FindClass(std::string_view name) {
    auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : Described(found->second);
}

const ClassInfo* FindClass(const std::type_info& type) {
    auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : Described(*found->second);
}

std::vector<const ClassInfo*> AllClasses() {
    std::vector<const ClassInfo*> classes;
    // This describes every class that was not yet looked up, and so gives up the saving of doing
    // it late.
    for (auto& [name, entry] : TheRegistry().byName) classes.push_back(Described(entry));
    return classes;
}

// No describe function is set here, so the caller fills in the returned info itself.
ClassInfo& AddClass(const std::type_info& type, std::string name) { return AddEntry(type, std::move(name)).info; }

bool DeclareClass(const std::type_info& type, std::string_view name, MakeComponent make, DescribeClass describe) {
    Entry& entry = AddEntry(type, std::string(name));
    entry.info.make = make;
    entry.describe = describe;
    return true;
}

}  // namespace doors
