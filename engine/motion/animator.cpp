/*
 * Plays keyframed states by writing track values into channels, one for each pair of node and
 * property that the states animate. Play, BlendTo and triggers lead to Enter, which picks the
 * state and notes the values to blend from. Update then moves the time on, fires events and
 * follows a finished state into its next one, while Pose writes the result to the nodes. Entering
 * a state needs the channels, so Enter and SetTrigger first call OnCreate, which does nothing once
 * a state is set.
 */
#include "engine/motion/animator.h"

#include "engine/engine.h"
#include "engine/scene/guard.h"

namespace doors {
namespace {

Vec3 Blend(KeyTrack::Property property, Vec3 from, Vec3 to, float amount) {
    // Returning the end value as given avoids a trip through quaternions, which could yield other
    // Euler angles for the same turn. Active has no halfway, so it switches as soon as a blend
    // starts.
    if (amount >= 1 || property == KeyTrack::Property::Active) return to;
    // Slerp takes the shorter arc: from 350 to 10 degrees about one axis it turns by 20, where a
    // plain mix would go back through 180.
    if (property == KeyTrack::Property::Rotation) return ToEuler(glm::slerp(FromEuler(from), FromEuler(to), amount));
    return glm::mix(from, to, amount);
}

}  // namespace

DOORS_COMPONENT(Animator, FIELDS(states, triggers, speed), OPERATIONS(Play, BlendTo, SetTrigger));

// Also run on first use, since the create step of another component may play a state before this one's has run.
void Animator::OnCreate() {
    if (m_State >= 0 || states.empty()) return;
    for (const AnimatorState& state : states) {
        std::vector<size_t>& channels = m_ChannelOfTrack.emplace_back();
        for (const KeyTrack& track : state.tracks) {
            NodeRef node = Find(track.path);
            auto known = std::ranges::find_if(m_Channels, [&](const Channel& channel) {
                return channel.node == node && channel.property == track.property;
            });
            // For a new pair the search gives the end, so this index is the slot that the push
            // below fills. It is taken first, since the push invalidates the iterator.
            channels.push_back(known - m_Channels.begin());
            if (known == m_Channels.end())
                m_Channels.push_back({node, track.property, node ? KeyTrack::Read(*node, track.property) : Vec3(0)});
        }
    }
    m_State = 0;
    Pose();
}

void Animator::Play(const std::string& state) {
    m_SetTriggers.clear();
    m_Ambient = World::Current().ambient;
    Enter(state, false);
}

void Animator::BlendTo(const std::string& state) {
    m_SetTriggers.clear();
    m_Ambient = World::Current().ambient;
    Enter(state, true);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (std::ranges::find(triggers, trigger, &AnimatorTrigger::name) == triggers.end())
        return ReportFault(fmt::format("no trigger \"{}\" in the animator of {}", trigger, GetNode().Path()));
    OnCreate();
    m_Ambient = World::Current().ambient;
    if (std::ranges::find(m_SetTriggers, trigger) == m_SetTriggers.end()) m_SetTriggers.push_back(trigger);
    FireTrigger();
}

const std::string& Animator::StateName() const {
    static const std::string kNone;
    return m_State < 0 ? kNone : states[m_State].name;
}

// A state that its own follow-on states lead back to is endless, like a loop.
bool Animator::IsBusy() const {
    if (m_State < 0 || m_Ambient || m_Resting || speed <= 0) return false;
    auto state = states.begin() + m_State;
    if (state->loop) return m_BlendLeft > 0;
    for (size_t hops = 0; hops < states.size(); ++hops) {
        state = std::ranges::find(states, state->next, &AnimatorState::name);
        if (state == states.end() || state->loop) break;
        if (state == states.begin() + m_State) return false;
    }
    return true;
}

void Animator::Enter(const std::string& name, bool blend) {
    OnCreate();
    auto state = std::ranges::find(states, name, &AnimatorState::name);
    if (state == states.end()) {
        // Resting keeps Update from asking for the same missing follow-on state every frame.
        // Returning here also keeps an animator without states from indexing with its m_State of
        // -1.
        m_Resting = true;
        return ReportFault(fmt::format("no state \"{}\" in the animator of {}", name, GetNode().Path()));
    }
    for (size_t channel : m_ChannelOfTrack[m_State]) m_Channels[channel].fading = true;
    // Read from the nodes, not from the old state's tracks, so a blend that interrupts another
    // starts from the pose as it stands.
    for (Channel& channel : m_Channels)
        if (channel.node) channel.from = KeyTrack::Read(*channel.node, channel.property);
    m_State = static_cast<int>(state - states.begin());
    m_Time = 0;
    m_NextEvent = 0;
    m_BlendLeft = blend ? state->blend : 0;
    m_Resting = false;
    Pose();
}

void Animator::FireTrigger() {
    for (const AnimatorTrigger& trigger : triggers) {
        bool applies = trigger.from.empty() || std::ranges::find(trigger.from, StateName()) != trigger.from.end();
        if (applies && std::erase(m_SetTriggers, trigger.name)) return Enter(trigger.to, true);
    }
}

// Plays the frame's time in stretches, each up to the next event or the end of the state.
void Animator::Update() {
    // States of no length that lead to one another use up no time, so only this limit ends the
    // loop for them.
    constexpr int kMostStretches = 1000;
    float left = DeltaTime() * speed;
    for (int stretch = 0; stretch < kMostStretches && m_State >= 0 && IsLive(); ++stretch) {
        FireTrigger();
        if (m_Resting) return;
        const AnimatorState& state = states[m_State];
        const ClipEvent* event = m_NextEvent < state.events.size() ? &state.events[m_NextEvent] : nullptr;
        // An event set past the end fires at the end: with a length of 2, one at 5 stops at 2. The
        // max keeps the bounds in the order that std::clamp requires.
        float stop = event ? std::clamp(event->time, m_Time, std::max(state.length, m_Time)) : state.length;
        bool reached = stop - m_Time <= left + kTimeSlack;
        float played = reached ? stop - m_Time : left;
        m_Time = reached ? stop : m_Time + left;
        m_BlendLeft -= played;
        left = std::max(left - played, 0.f);
        Pose();
        if (!reached) return;

        if (event) {
            // Moved on before firing, as the receiver may call Play, which sets the index to 0 for
            // the new state.
            ++m_NextEvent;
            AmbientScope scope(m_Ambient || state.loop);
            event->Fire(GetNode());
        } else if (state.loop && state.length > 0) {
            m_Time = 0;
            m_NextEvent = 0;
        } else if (!state.next.empty()) {
            Enter(state.next, true);
        } else {
            // A state may be shorter than its blend.
            m_BlendLeft -= left;
            // With a length of 0.1 and a blend of 0.15, 0.05 of the blend is left when the state
            // ends, so later frames come back here until it is used up.
            m_Resting = m_BlendLeft <= 0;
            return Pose();
        }
    }
}

void Animator::Pose() {
    const AnimatorState& state = states[m_State];
    float amount = m_BlendLeft > 0 ? Eased(Ease::InOutSine, 1 - m_BlendLeft / state.blend) : 1;
    auto write = [amount](const Channel& channel, Vec3 value) {
        if (channel.node)
            KeyTrack::Write(*channel.node, channel.property, Blend(channel.property, channel.from, value, amount));
    };
    for (size_t i = 0; i < state.tracks.size(); ++i) {
        Channel& channel = m_Channels[m_ChannelOfTrack[m_State][i]];
        channel.fading = false;
        write(channel, state.tracks[i].ValueAt(m_Time));
    }
    // What only the state before moved goes back to rest, and is then left to the game's own code.
    for (Channel& channel : m_Channels) {
        if (!channel.fading) continue;
        write(channel, channel.rest);
        channel.fading = amount < 1;
    }
}

}  // namespace doors
