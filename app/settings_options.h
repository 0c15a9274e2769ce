/*
 * Registers the shared options and ties them to the caller's variables, which must therefore live
 * until parsing is over. The settings given by --set, --content and --debug all end up as
 * "name=value" texts in one list, for the settings reader to check.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "app/settings_reader.h"

namespace doors {

// The command-line options that every program which runs the game takes.
inline void AddSettingsOptions(CLI::App& program, SettingsSources& sources, std::string& scene) {
    // The callbacks run after this function has returned. They stay valid because this reference
    // stands for the caller's own list.
    auto& overrides = sources.overrides;
    program.add_option("--settings", sources.file, "Read this settings file in place of doors.conf")->type_name("FILE");
    program.add_option("--set")
        ->description("Override one of the settings that doors.conf describes")
        ->type_name("NAME=VALUE")
        ->take_all()
        ->each([&](const std::string& assignment) { overrides.push_back(assignment); });
    // "--content rooms" becomes "content.store=rooms" and so meets the same check as a --set.
    program.add_option("--content")
        ->description("Take the rooms from this store")
        ->type_name("DIR|URL")
        ->each([&](const std::string& store) { overrides.push_back("content.store=" + store); });
    program.add_flag_callback(
        "--debug", [&] { overrides.push_back("debug=true"); }, "Turn on the developer tools");
    program.add_option("--scene", scene, "Open this scene in place of the game")->type_name("ADDRESS");
}

}  // namespace doors
