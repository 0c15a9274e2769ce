#include "engine/scene/registry.h"

namespace doors {
namespace {

struct Registry {
    std::map<std::string, ClassInfo, std::less<>> byName;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
};

// Classes register themselves before main, in no fixed order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

template <class Table>
const typename Table::mapped_type* FindInherited(const ClassInfo* info, Table ClassInfo::*table,
                                                 std::string_view name) {
    for (; info; info = info->Base())
        if (auto found = (info->*table).find(name); found != (info->*table).end()) return &found->second;
    return nullptr;
}

}  // namespace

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
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const ClassInfo* FindClass(const std::type_info& type) {
    auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> AllClasses() {
    std::vector<const ClassInfo*> classes;
    for (const auto& [name, info] : TheRegistry().byName) classes.push_back(&info);
    return classes;
}

ClassInfo& AddClass(const std::type_info& type, std::string name) {
    auto [entry, isNew] = TheRegistry().byName.try_emplace(name);
    if (!isNew) throw std::logic_error("two component classes are called " + name);
    entry->second.name = std::move(name);
    TheRegistry().byType[type] = &entry->second;
    return entry->second;
}

}  // namespace doors
