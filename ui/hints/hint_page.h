#pragma once

#include "ui/hints/pose_snapshot.h"

namespace doors {

// One flag for each of the numbered drawers, or of the numbered hinged doors.
using MechanismFlags = std::array<bool, tag::kPosedMechanismCount>;

// The tag of the drawer or door that a flag stands for.
inline std::string MechanismTag(std::string_view kind, size_t index) { return fmt::format("{}{}", kind, index + 1); }

// Registers the flags as fields; "{}" in the pattern stands for the number.
template <class T>
void AddMechanismFlags(ClassBuilder<T>& builder, fmt::format_string<int> pattern, MechanismFlags T::*flags) {
    for (int i = 0; i < tag::kPosedMechanismCount; ++i)
        builder.FieldAt(fmt::format(pattern, i + 1), [flags, i](T& self) -> bool& { return (self.*flags)[i]; });
}

// How the node at a path below the room controller stands while a page is on show.
struct PagePose {
    std::string path;
    bool onPosition = false, onEuler = false, onScale = false, onShown = false;
    Vec3 position{0}, euler{0}, scale{1};
    bool shown = true;
    DOORS_RECORD(path, onPosition, position, onEuler, euler, onScale, scale, onShown, shown);
};

// What one page of a hint or an answer does to the room.
class HintPage : public Component {
public:
    bool m_OnSendTag1 = false, m_OnSendTag2 = false, m_OnSendPass1 = false, m_OnSendPass2 = false;
    std::string m_SendTag1, m_SendMessage1, m_SendTag2, m_SendMessage2;
    std::string m_SendPass1, m_SendMessagePass1, m_SendPass2, m_SendMessagePass2;
    bool m_OnDispItemBG = false;
    // Content names these one by one: m_OnHikidashi1Open, m_OnHiraki8Close.
    MechanismFlags m_OnHikidashiOpen{}, m_OnHikidashiClose{}, m_OnHirakiOpen{}, m_OnHirakiClose{};
    std::vector<PagePose> m_Poses;

    void SetHintPage();
    // Undoes m_Poses alone: what the flags and messages did lasts until the board closes.
    void LeavePage();

private:
    void SetPoses();
    void SendProc() const;
    void SetHikidashi() const;
    void SetHiraki() const;

    PoseSnapshot m_Before;
};

}  // namespace doors
