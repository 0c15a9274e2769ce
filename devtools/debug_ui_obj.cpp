#include <chrono>

#include "core/core.h"
#include "engine/canvas/canvas.h"

namespace doors {

// The overlay that shows the frame rate, the screen and the room.
class DebugUIObj : public Component {
    // Game time leaves long frames out, and would flatter the rate.
    using Clock = std::chrono::steady_clock;

    void OnCreate() override {
        m_DebugFPSText = Find("DebugUICanvas/DebugFPSText")->Get<Text>();
        m_DebugScreenText = Find("DebugUICanvas/DebugScreenText")->Get<Text>();
        m_SceneText = Find("DebugUICanvas/SceneText")->Get<Text>();
    }

    void Update() override {
        ++m_FrameCount;
        double seconds = std::chrono::duration<double>(Clock::now() - m_PrevTime).count();
        if (seconds >= 0.5) {
            m_DebugFPSText->text = fmt::format("{:.2f}", std::exchange(m_FrameCount, 0) / seconds);
            m_PrevTime = Clock::now();
        }
        m_DebugScreenText->text = std::to_string(App::nowScreenNo);
        m_SceneText->text = fmt::format("R{}", App::gameStage + kFirstRoomNo);
    }

    Ref<Text> m_DebugFPSText, m_DebugScreenText, m_SceneText;
    int m_FrameCount = 0;
    Clock::time_point m_PrevTime = Clock::now();
};
DOORS_COMPONENT(DebugUIObj);

}  // namespace doors
