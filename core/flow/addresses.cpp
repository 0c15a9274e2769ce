/*
 * Builds the names by which a room's scene and templates are found, and signs the addresses that
 * need it. A template has the same name in the built-in resources as in the content store, where a
 * folder, the room's id and a suffix are put around it.
 */
#include "core/flow/addresses.h"

#include "core/settings.h"
#include "core/state/application_controller.h"
#include "engine/content/loader.h"

namespace doors {

static std::string TemplateName(TemplateKind kind, int number) {
    // In the order of TemplateKind, whose value is the index.
    constexpr std::array kNames{"Screen", "Hint", "Answer"};
    // Hint 3 becomes "Hint/Hint3".
    return fmt::format("{0}/{0}{1}", kNames[static_cast<size_t>(kind)], number);
}

std::string RoomSceneName(int stage) { return fmt::format("Room{}Scene", stage + kFirstRoomNo); }

std::string TemplateAddress(TemplateKind kind, int number) {
    const Settings::Content& content = GameSettings().content;
    return content.templateFolder + RoomId() + "/" + TemplateName(kind, number) + content.templateSuffix;
}

Template DevelopmentTemplate(TemplateKind kind, int number) {
    // The built-in resources hold the id of the room whose templates they have.
    bool builtIn = IsRoomSelected() && App::DevelopmentStage == RoomId() && Content().BuiltIn(RoomId());
    return builtIn ? Content().BuiltIn(TemplateName(kind, number)) : Template();
}

std::string SignAddress(const std::string& address, const std::string& container, const std::string& signedQuery) {
    // Every string starts with the empty one, so without the first test an unset container would
    // match any address.
    bool inContainer = !container.empty() && address.starts_with(container);
    // The ending is tested on the whole address, so one that ends in ".bundle?a=1" is not signed
    // again.
    bool isContent = address.ends_with(".hash") || address.ends_with(".json") || address.ends_with(".bundle");
    return inContainer && isContent ? address + signedQuery : address;
}

}  // namespace doors
