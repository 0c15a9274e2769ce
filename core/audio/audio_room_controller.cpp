/*
 * Starts, stops, mutes and fades the music of a room through the audio source beside it. The start
 * of a game first applies the player's sound switch and music volume, then plays, so that no note
 * sounds at a wrong level.
 */
#include "core/audio/audio_room_controller.h"

#include "core/common/sound.h"
#include "engine/engine.h"

namespace doors {

DOORS_COMPONENT(AudioRoomController, OPERATIONS(PlayMusicGameStart, PlayMusic, StopMusic, SetMusicVolume,
                                                MuteSoundVolume, UnmuteSoundVolume, FadeOut));

// Room 108's rocket flight, from this screen on, has no music.
constexpr int kR108FlightScreen = 900;

void AudioRoomController::PlayMusicGameStart() {
    Source()->SetMuted(!IsSoundOn());
    SetMusicVolume(App::musicVolume);
    PlayMusic();
}

void AudioRoomController::PlayMusic() {
    bool inFlight = App::gameStage == Const::STAGE::ROOM108 && App::nowScreenNo >= kR108FlightScreen;
    // Music that is already playing is left alone rather than begun again.
    if (!inFlight && !Source()->IsPlaying()) Source()->Play();
}

void AudioRoomController::MuteSoundVolume() {
    Source()->SetMuted(true);
    StopMusic();
}

void AudioRoomController::UnmuteSoundVolume() {
    Source()->SetMuted(false);
    Source()->Play();
}

Routine AudioRoomController::CoFadeOut() {
    // From full volume this takes about 100 steps of 0.05 s, or five seconds. The floor at 0 ends
    // the loop; the source is not stopped.
    while (Source()->Volume() > 0) {
        SetMusicVolume(std::max(Source()->Volume() - 0.01f, 0.0f));
        co_await Seconds(0.05f);
    }
}

}  // namespace doors
