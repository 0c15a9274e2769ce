/*
 * Plays sounds through SDL_mixer from a worker thread. MixerOutput turns each call into an order
 * in a queue, and the worker carries the orders out one by one on the Mixer, which therefore needs
 * no lock. The Mixer streams one long sound as music and decodes the others into chunks on
 * channels. Voice numbers tie later volume and stop orders to whichever of the two plays the
 * sound.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/log.h"

namespace doors {
namespace {

// A longer sound is decoded as it plays, since decoding it whole would make it late.
constexpr float kStreamedSeconds = 6;

// Maps 0 to 1 onto the mixer's scale of 0 to 128 and clamps what lies outside: 0.5 gives 64, and
// 1.5 gives 128.
int Level(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// The reader copies nothing, so the sound must stay alive as long as anything reads through it.
SDL_RWops* Reader(const Sound& sound) {
    return SDL_RWFromConstMem(sound.ogg.data(), static_cast<int>(sound.ogg.size()));
}

using Voice = AudioOutput::Voice;

class Mixer {
public:
    ~Mixer() {
        // Music and chunks are freed while the mixer is still open, since their free functions
        // belong to it.
        m_Stream.music.reset();
        m_Decoded.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(Voice voice, const std::shared_ptr<const Sound>& sound, float volume, bool loop) {
        // The mixer has one stream; a second long sound has to be decoded whole.
        bool streamed = sound->seconds > kStreamedSeconds && !Mix_PlayingMusic();
        bool playing = streamed ? PlayStream(voice, sound, volume, loop) : PlayDecoded(voice, sound, volume, loop);
        if (!playing) LogError("Cannot play the sound {}: {}", sound->name, Mix_GetError());
    }

    // A voice may be on the stream or on a channel, so both are tried. If its place has since gone
    // to another voice, neither matches and nothing happens.
    void SetVolume(Voice voice, float volume) {
        if (voice == m_Stream.voice) Mix_VolumeMusic(Level(volume));
        if (auto channel = ChannelOf(voice)) Mix_Volume(*channel, Level(volume));
    }

    void Stop(Voice voice) {
        if (voice == m_Stream.voice) Mix_HaltMusic();
        if (auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

    void SetPaused(bool paused) {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    bool PlayStream(Voice voice, const std::shared_ptr<const Sound>& sound, float volume, bool loop) {
        // The old music is freed here while m_Stream.sound still holds the bytes it reads.
        // Assigning the sound first could free them too early.
        m_Stream.music.reset(Mix_LoadMUSType_RW(Reader(*sound), MUS_OGG, true));
        m_Stream.sound = sound;
        m_Stream.voice = voice;
        Mix_VolumeMusic(Level(volume));
        // Music counts plays, so 1 means once; channels count repeats, so PlayDecoded passes 0 for
        // the same. In both, -1 loops without end.
        return m_Stream.music && Mix_PlayMusic(m_Stream.music.get(), loop ? -1 : 1) == 0;
    }

    bool PlayDecoded(Voice voice, const std::shared_ptr<const Sound>& sound, float volume, bool loop) {
        Mix_Chunk* chunk = Decode(sound);
        if (!chunk) return false;
        int channel = Mix_GroupAvailable(-1);
        // With no channel free, one more is added. If there are 8, the count becomes 9, and the
        // new channel has index 8.
        if (channel < 0) channel = Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1;
        // This overwrites the channel's former voice, so late orders for that one cannot touch the
        // new sound.
        m_Voices[channel] = voice;
        Mix_Volume(channel, Level(volume));
        return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0;
    }

    Mix_Chunk* Decode(const std::shared_ptr<const Sound>& sound) {
        // Chunks whose sound is gone are dropped here, at the next decode, and not at the moment
        // the sound goes.
        std::erase_if(m_Decoded, [](const auto& entry) { return entry.first.expired(); });
        auto found = m_Decoded.find(sound);
        // A failed decode is stored as a null chunk, so the same sound fails again without another
        // attempt.
        if (found == m_Decoded.end())
            found = m_Decoded.emplace(sound, Chunk(Mix_LoadWAV_RW(Reader(*sound), true), Mix_FreeChunk)).first;
        return found->second.get();
    }

    std::optional<int> ChannelOf(Voice voice) const {
        for (auto [channel, playing] : m_Voices)
            if (playing == voice) return channel;
        return {};
    }

    struct {
        // Matches no voice handed out by MixerOutput, since those count up from 1.
        Voice voice = -1;
        // The music reads from the sound's bytes.
        std::shared_ptr<const Sound> sound;
        std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
    } m_Stream;
    // The weak key does not keep a sound alive. Ordering by owner keeps the place of a key in the
    // map stable after its sound has expired.
    std::map<std::weak_ptr<const Sound>, Chunk, std::owner_less<>> m_Decoded;
    // By channel, the voice that it played last.
    std::map<int, Voice> m_Voices;
};

// Works the mixer on a thread of its own, in the order of asking: to decode even a short sound would hold up a frame.
class MixerOutput : public AudioOutput {
public:
    Voice Play(const std::shared_ptr<const Sound>& sound, float volume, bool loop) override {
        // The number is fixed on the calling thread before the worker has played anything, so the
        // caller can send volume and stop orders for it at once. The order's copy of the pointer
        // keeps the sound alive until then.
        Post([=, this, voice = ++m_LastVoice] { m_Mixer.Play(voice, sound, volume, loop); });
        return m_LastVoice;
    }
    void SetVolume(Voice voice, float volume) override {
        Post([=, this] { m_Mixer.SetVolume(voice, volume); });
    }
    void Stop(Voice voice) override {
        Post([=, this] { m_Mixer.Stop(voice); });
    }
    void SetPaused(bool paused) override {
        Post([=, this] { m_Mixer.SetPaused(paused); });
    }

private:
    void Post(std::function<void()> order) {
        std::scoped_lock lock(m_Mutex);
        m_Orders.push_back(std::move(order));
        m_Posted.notify_one();
    }

    void Work(std::stop_token stop) {
        for (;;) {
            std::unique_lock lock(m_Mutex);
            // On a stop request the wait still returns true while orders are left, so those are
            // carried out before the thread ends.
            if (!m_Posted.wait(lock, stop, [this] { return !m_Orders.empty(); })) return;
            // Taking the whole list and unlocking lets callers go on posting while the worker
            // decodes.
            const auto orders = std::exchange(m_Orders, {});
            lock.unlock();
            for (const auto& order : orders) order();
        }
    }

    Mixer m_Mixer;
    Voice m_LastVoice = 0;
    std::mutex m_Mutex;
    std::condition_variable_any m_Posted;
    std::vector<std::function<void()>> m_Orders;
    // Last, so that it ends before all that it uses.
    std::jthread m_Worker{[this](std::stop_token stop) { Work(stop); }};
};

}  // namespace

// The result is never null: without a device the caller gets the silent base class.
std::unique_ptr<AudioOutput> OpenAudioOutput() {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return std::make_unique<MixerOutput>();
    LogWarning("No audio device, so the game is silent: {}", Mix_GetError());
    return std::make_unique<AudioOutput>();
}

}  // namespace doors
