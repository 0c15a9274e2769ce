#pragma once

#include <string>

// Where a room's content is found.
namespace doors {

enum class TemplateKind { Screen, Hint, Answer };

std::string RoomSceneName(int stage);
// The address of a template of the selected room in the content store.
std::string TemplateAddress(TemplateKind kind, int number);
// The development room takes its templates from the built-in resources, under this name.
bool IsDevelopmentRoom();
std::string BuiltInTemplateName(TemplateKind kind, int number);

// The address with the signed query added, if it names a catalog or a bundle in the container.
std::string SignAddress(const std::string& address, const std::string& container, const std::string& signedQuery);

}  // namespace doors
