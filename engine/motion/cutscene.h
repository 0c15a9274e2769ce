#pragma once

#include "engine/motion/keyframes.h"
#include "engine/scene/component.h"

namespace doors {

// The code that runs in one code clip of a cut-scene.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;
    virtual void OnTrackStart() {}
    virtual void OnClipPlay() {}
    virtual void OnClipPause() {}
    virtual void OnTrackStop() {}
};

class ClipAsset : public Component {
public:
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour() = 0;
};

// A timed track. All of its paths start at its own node, so they often begin with "..".
class Cutscene : public Component {
public:
    // Puts the Animator of a node in a state.
    struct Cue {
        float time = 0;
        std::string path, state;
        DOORS_RECORD(time, path, state);
    };
    // Shows a node between two times, and hides it outside them. Shown up to the end, it stays.
    struct Showing {
        float from = 0, to = 0;
        std::string path;
        DOORS_RECORD(from, to, path);
    };
    struct CodeClip {
        float from = 0, to = 0;
        Ref<ClipAsset> asset;
        DOORS_RECORD(from, to, asset);
    };

    float length = 0;
    bool loop = false;
    std::vector<KeyTrack> tracks;
    std::vector<ClipEvent> events;
    std::vector<Cue> cues;
    std::vector<Showing> shows;
    std::vector<CodeClip> codeClips;

    // From the start, unless it is playing.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    bool IsBusy() const override { return m_Playing && !loop; }

private:
    struct Moment {
        float time;
        std::function<void()> action;
    };

    void Update() override;
    void OnDisable() override;
    void ListMoments();
    void SetInClip(size_t clip, bool inside);
    void Advance();
    void Pose(float time);

    std::vector<Moment> m_Moments;
    std::vector<NodeRef> m_TrackNodes;
    std::vector<std::shared_ptr<ClipBehaviour>> m_Behaviours;
    std::vector<bool> m_InClip;
    size_t m_NextMoment = 0;
    unsigned m_Plays = 0;
    float m_Time = 0;
    bool m_Playing = false;
};

}  // namespace doors
