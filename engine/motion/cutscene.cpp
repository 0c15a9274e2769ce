/*
 * Plays a timed track by turning shows, cues, code clips and events into one sorted list of
 * moments and running it against the clock. Play finds the nodes, builds the list and makes the
 * first Advance; Update adds the frame's time and advances again. Advance poses the tracks at the
 * time of each due moment before its action runs, so the action sees the nodes where they belong.
 */
#include "engine/motion/cutscene.h"

#include "engine/engine.h"
#include "engine/motion/animator.h"
#include "engine/scene/guard.h"

namespace doors {

DOORS_COMPONENT(Cutscene, FIELDS(length, loop, tracks, events, cues, shows, codeClips), OPERATIONS(Play, Stop));

void Cutscene::Play() {
    if (m_Playing) return;
    m_TrackNodes.clear();
    for (const KeyTrack& track : tracks) m_TrackNodes.push_back(Find(track.path));
    m_Behaviours.clear();
    for (const CodeClip& clip : codeClips) m_Behaviours.push_back(clip.asset->CreateBehaviour());
    m_InClip.assign(codeClips.size(), false);
    ListMoments();

    m_Playing = true;
    m_Time = 0;
    m_NextMoment = 0;
    ++m_Plays;
    for (const auto& behaviour : m_Behaviours) behaviour->OnTrackStart();
    Advance();
}

void Cutscene::ListMoments() {
    m_Moments.clear();
    auto at = [this](float time, std::function<void()> action) {
        m_Moments.push_back({std::min(time, length), std::move(action)});
    };
    for (const Showing& showing : shows) {
        NodeRef node = Find(showing.path);
        // Put in front, so that the stable sort keeps it ahead of other moments at 0. A node shown
        // from 0 to 2 and from 5 to 8 is hidden first and then shown at 0, not the other way
        // round.
        if (showing.from > 0) m_Moments.insert(m_Moments.begin(), {0, [node] { node->Hide(); }});
        at(showing.from, [node] { node->Show(); });
        if (showing.to < length) at(showing.to, [node] { node->Hide(); });
    }
    for (const Cue& cue : cues) at(cue.time, [this, &cue] { Find(cue.path)->Get<Animator>()->BlendTo(cue.state); });
    for (size_t i = 0; i < codeClips.size(); ++i) {
        at(codeClips[i].from, [this, i] { SetInClip(i, true); });
        at(codeClips[i].to, [this, i] { SetInClip(i, false); });
    }
    for (const ClipEvent& event : events) at(event.time, [this, &event] { event.Fire(GetNode()); });
    std::ranges::stable_sort(m_Moments, {}, &Moment::time);
}

void Cutscene::SetInClip(size_t clip, bool inside) {
    if (m_InClip[clip] == inside) return;
    m_InClip[clip] = inside;
    // The copy keeps the behaviour alive through the call, since its code may call Stop, which
    // empties m_Behaviours.
    std::shared_ptr<ClipBehaviour> behaviour = m_Behaviours[clip];
    inside ? behaviour->OnClipPlay() : behaviour->OnClipPause();
}

void Cutscene::Stop() {
    if (!std::exchange(m_Playing, false)) return;
    ++m_Plays;
    for (size_t i = 0; i < m_InClip.size(); ++i) SetInClip(i, false);
    for (const auto& behaviour : std::exchange(m_Behaviours, {})) behaviour->OnTrackStop();
}

// When the whole scene goes, there is nothing left for the code clips to put back.
void Cutscene::OnDisable() {
    if (!GetNode().IsDestroyed()) Stop();
}

void Cutscene::Update() {
    if (!m_Playing) return;
    m_Time += DeltaTime();
    Advance();
}

void Cutscene::Advance() {
    AmbientScope scope(loop || World::Current().ambient);
    // Play and Stop both change the count, so if an action stops this play, or stops it and starts
    // another, the loop ends without advancing the new one.
    for (unsigned play = m_Plays; play == m_Plays;) {
        if (m_NextMoment < m_Moments.size() && m_Moments[m_NextMoment].time <= m_Time + kTimeSlack) {
            // Copied, with the index already moved on, because the action may lead to a new Play,
            // which clears and refills the list.
            Moment moment = m_Moments[m_NextMoment++];
            Pose(moment.time);
            Guarded(this, "a cut-scene", moment.action);
        } else if (m_Time + kTimeSlack < length) {
            return Pose(m_Time);
        } else if (loop && length >= World::kFixedStep) {
            m_Time -= length;
            m_NextMoment = 0;
        } else {
            Pose(length);
            Stop();
        }
    }
}

void Cutscene::Pose(float time) {
    for (size_t i = 0; i < tracks.size(); ++i)
        if (m_TrackNodes[i]) KeyTrack::Write(*m_TrackNodes[i], tracks[i].property, tracks[i].ValueAt(time));
}

}  // namespace doors
