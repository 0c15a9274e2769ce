#pragma once

#include <string>

#include "engine/content/assets.h"

// Where a room's content is found.
namespace doors {

enum class TemplateKind { Screen, Hint, Answer };

std::string RoomSceneName(int stage);
// The address of a template of the selected room in the content store.
std::string TemplateAddress(TemplateKind kind, int number);
// The development room's own copy, from the built-in resources. Empty in any other room, and if it was not built in.
Template DevelopmentTemplate(TemplateKind kind, int number);

// The address with the signed query added, if it names a catalog or a bundle in the container.
std::string SignAddress(const std::string& address, const std::string& container, const std::string& signedQuery);

}  // namespace doors
