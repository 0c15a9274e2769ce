#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace doors {

// The finished translations of a gettext file, by English text; by "context\4text" where there is a context. Throws,
// with the file and the line, if it is malformed.
std::map<std::string, std::string> ReadTranslations(const std::filesystem::path& file);

}  // namespace doors
