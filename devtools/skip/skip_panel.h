#pragma once

#include "devtools/skip/skip_table.h"
#include "engine/scene/registry.h"

namespace doors {

inline constexpr int kSkipButtonCount = 32;

// The last two buttons of a panel may set and clear one event, without leaving the room.
struct SkipToggle {
    int eventNo;
    std::string_view setLabel, clearLabel;
};

// One room's labels on the skip board, at "P1Obj/Text1" and on, and what its buttons do.
class SkipPanel : public Component {
public:
    // The steps of room 101 and so on. Button n replays the first n.
    static const SkipTable& StepsOf(int roomNo);

    // A button without a label does nothing.
    void OnButtonProc(int buttonNo);

protected:
    explicit SkipPanel(const SkipTable& steps, const SkipToggle* toggle = nullptr) : m_Steps(steps), m_Toggle(toggle) {}

private:
    void OnCreate() override;
    std::string_view Label(int buttonNo) const;

    const SkipTable& m_Steps;
    const SkipToggle* m_Toggle;
};

}  // namespace doors

#define DOORS_SKIP_PANEL(Class, ...)        \
    struct Class : SkipPanel {              \
        Class() : SkipPanel(__VA_ARGS__) {} \
    };                                      \
    DOORS_COMPONENT(Class, BASE(SkipPanel))
