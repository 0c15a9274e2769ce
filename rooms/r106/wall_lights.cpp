// Five wall lights, each turned upside down by a tap. The pattern that the clean window shows opens them, with no OK.
#include "core/core.h"
#include "engine/audio_source.h"
#include "rooms/r106/names.h"

namespace doors {

using namespace r106;

namespace {

constexpr std::array kSolved{1, 0, 0, 1, 1};
constexpr Vec3 kUpsideDown{0, 0, 180};
constexpr float kTurnTime = 0.2f;

}  // namespace

class R106ShikakeWallLight : public Component {
public:
    std::vector<NodeRef> m_WallLightObj;

    // `done` hears whether this turn solved the lights.
    void TurnWallLight(int index, Ref<Object> owner, std::function<void(bool)> done) {
        m_WallLightPass.at(index) ^= 1;
        PlayOwnSound(m_AudioSource);
        Animate(m_WallLightObj.at(index)).TurnBy(kUpsideDown, kTurnTime).Then(owner, [this, done] {
            done(CheckKaijo());
        });
    }
    // The window's clue has to be seen first, so that the pattern is never found by chance.
    bool CheckKaijo() const { return Once(kWindowWiped) && m_WallLightPass == kSolved; }

private:
    void OnCreate() override {
        m_AudioSource = Get<AudioSource>();
        m_WallLightPass.fill(0);
        for (size_t light = 0; light < m_WallLightObj.size(); ++light)
            m_WallLightObj[light]->SetEuler(Once(kWallLightsSolved) && kSolved.at(light) ? kUpsideDown : Vec3(0));
    }

    std::array<int, kSolved.size()> m_WallLightPass{};
    Ref<AudioSource> m_AudioSource;
};
DOORS_COMPONENT(R106ShikakeWallLight, FIELDS(m_WallLightObj));

// One light's button.
class R106ShikakeWallLightScreen : public Component {
public:
    int m_LightNo = 0;

    void OnShikakeButton() {
        if (std::exchange(m_OnButton, true)) return;
        shikakeWallLight->TurnWallLight(m_LightNo, this, [this](bool unlock) { TurnWallLightCallback(unlock); });
    }

private:
    void OnCreate() override {
        shikakeWallLight = RoomObject(kWallLightPath)->Get<R106ShikakeWallLight>();
        DispLockImage(true);
        m_OnButton = false;
    }
    void TurnWallLightCallback(bool unlock) {
        if (!unlock) {
            m_OnButton = false;
            return;
        }
        SaveEvent(kWallLightsSolved);
        SendToUI("StartCinemaDispLockImage");
        Run(UnlockCinemaThenGo(kWallLightsSolvedScreen));
    }

    Ref<R106ShikakeWallLight> shikakeWallLight;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R106ShikakeWallLightScreen, FIELDS(m_LightNo), OPERATIONS(OnShikakeButton));

}  // namespace doors
