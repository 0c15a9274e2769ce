#include "engine/scene/fault.h"

#include <cxxabi.h>

#include "engine/scene/guard.h"
#include "platform/log.h"

namespace doors {
namespace {

// A fault in an update step comes back every frame.
constexpr size_t kMostFaults = 200;

void Record(const std::string& fault) {
    if (World::Exists()) {
        std::vector<std::string>& faults = World::Current().faults;
        if (faults.size() >= kMostFaults) return;
        faults.push_back(fault);
    }
    LogError("Content fault: {}", fault);
}

// A destroyed node lasts until the end of the frame, but what it waited for must no longer happen.
bool IsDestroyed(const Object& owner) {
    auto* component = dynamic_cast<const Component*>(&owner);
    const Node* node = component ? &component->GetNode() : dynamic_cast<const Node*>(&owner);
    return node && node->IsDestroyed();
}

}  // namespace

void ReportFault(const std::string& what, Place place) {
    Record(fmt::format("{} ({}:{})", what, std::filesystem::path(place.file_name()).filename().string(), place.line()));
}

std::string ClassName(const std::type_info& type) {
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
    std::string name = readable ? readable.get() : type.name();
    return name.substr(name.starts_with("doors::") ? name.find("::") + 2 : 0);
}

void ReportAbandoned(const Object* who, std::string_view doing, const std::exception& error) {
    std::string where;
    if (auto* component = dynamic_cast<const Component*>(who))
        where = fmt::format(" of {} at {}", ClassName(typeid(*component)), component->GetNode().Path());
    else if (auto* node = dynamic_cast<const Node*>(who))
        where = " at " + node->Path();
    Record(fmt::format("{} (in {}{})", error.what(), doing, where));
}

void ThrowDeadHandle(const std::type_info& type) {
    throw ContentFault("used a " + ClassName(type) + " that is missing or gone");
}

void Callback::operator()() const {
    // The code may replace the callback that it runs from.
    if (*this && !IsDestroyed(*m_Owner)) Guarded(m_Owner.Get(), "a callback", std::function(m_Code));
}

}  // namespace doors
