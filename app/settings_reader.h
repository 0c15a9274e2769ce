#pragma once

#include "core/settings.h"

namespace doors {

// Names the setting and what it takes. Never holds a value, which may be a secret.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SettingsSources {
    // Empty for the file that comes with the program, which may be missing.
    std::filesystem::path file;
    // From the command line, each "name=value".
    std::vector<std::string> overrides;
};

// The defaults, changed by the file, then by the environment, then by the overrides.
Settings ReadSettings(const SettingsSources& sources);

}  // namespace doors
