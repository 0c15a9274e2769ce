#include "core/flow/addresses.h"

#include "core/settings.h"
#include "core/state/application_controller.h"

namespace doors {

std::string RoomSceneName(int stage) { return fmt::format("Room{}Scene", stage + kFirstRoomNo); }

std::string TemplateAddress(TemplateKind kind, int number) {
    const Settings::Content& content = GameSettings().content;
    return content.templateFolder + RoomId() + "/" + BuiltInTemplateName(kind, number) + content.templateSuffix;
}

bool IsDevelopmentRoom() { return IsRoomSelected() && App::DevelopmentStage == RoomId(); }

std::string BuiltInTemplateName(TemplateKind kind, int number) {
    constexpr std::array kNames{"Screen", "Hint", "Answer"};
    return fmt::format("{0}/{0}{1}", kNames[static_cast<size_t>(kind)], number);
}

std::string SignAddress(const std::string& address, const std::string& container, const std::string& signedQuery) {
    bool inContainer = !container.empty() && address.starts_with(container);
    bool isContent = address.ends_with(".hash") || address.ends_with(".json") || address.ends_with(".bundle");
    return inContainer && isContent ? address + signedQuery : address;
}

}  // namespace doors
