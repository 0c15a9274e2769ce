#pragma once

#include "engine/motion/keyframes.h"
#include "engine/scene/component.h"

namespace doors {

struct AnimatorState {
    std::string name;
    float length = 0;
    bool loop = false;
    // The state that follows. Without one, the last pose holds.
    std::string next;
    // Seconds over which the pose before gives way to this one.
    float blend = 0.15f;
    std::vector<KeyTrack> tracks;
    // In order of time.
    std::vector<ClipEvent> events;
    DOORS_RECORD(name, length, loop, next, blend, tracks, events);
};

struct AnimatorTrigger {
    std::string name;
    // The states in which it fires; in any, if there are none. Elsewhere it stays set until one of them is reached.
    std::vector<std::string> from;
    std::string to;
    DOORS_RECORD(name, from, to);
};

// Plays keyframed states on the nodes below its own. It starts in the first state, and stands still while hidden.
// Events fire once and in order, however long the frame.
class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTrigger> triggers;
    float speed = 1;

    // Goes to the start of the state at once, with no blend, and forgets the triggers that are set.
    void Play(const std::string& state);
    // The same, blending from the pose as it stands.
    void BlendTo(const std::string& state);
    void SetTrigger(const std::string& trigger);
    const std::string& StateName() const;
    float StateTime() const { return m_Time; }
    bool IsBusy() const override;

private:
    // A property that some state animates, and its value when none does.
    struct Channel {
        NodeRef node;
        KeyTrack::Property property;
        Vec3 rest, from;
        bool fading = false;
    };

    void OnCreate() override;
    void Update() override;
    void Enter(const std::string& state, bool blend);
    void FireTrigger();
    void Pose();

    std::vector<Channel> m_Channels;
    // For each state, the channel of each of its tracks.
    std::vector<std::vector<size_t>> m_ChannelOfTrack;
    std::vector<std::string> m_SetTriggers;
    int m_State = -1;
    size_t m_NextEvent = 0;
    float m_Time = 0, m_BlendLeft = 0;
    bool m_Resting = false, m_Ambient = true;
};

}  // namespace doors
