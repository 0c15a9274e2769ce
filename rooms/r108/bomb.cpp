// The bomb in the escape rocket: a countdown that starts when its code panel is first opened and holds while a board
// pauses the game, the card key that brings the bomb out, the four-digit panel, and the last seconds shown elsewhere
// before the fail ending.
#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "rooms/r108/names.h"
#include "units/kind.h"
#include "units/text_wheels.h"

namespace doors {

using namespace r108;

namespace {

constexpr float kFullTime = 180, kShortTime = 15, kAlarmFrom = 10;
// Where the bomb stands once it is out, and where its cover and the card key go.
constexpr float kBombOutY = -40.696f, kCoverAwayZ = -32.225f, kCardKeyInZ = -30.7f;

// "02:59": whole minutes and seconds.
std::string TimeLabel(int minutes, int seconds) { return fmt::format("{:02}:{:02}", minutes, seconds); }

// The label shows the time as it passes, and is written again only when the second shown changes. It starts with no
// second shown, so that a panel opened on a whole minute writes its first time too.
struct TimeDisplay {
    int minutes = 0;
    float seconds = 0, oldSeconds = -1;

    // True when the whole seconds have run out.
    bool Show(float time, Text& label) {
        minutes = static_cast<int>(time) / 60;
        seconds = time - 60.f * static_cast<float>(minutes);
        if (static_cast<int>(seconds) != static_cast<int>(oldSeconds))
            label.text = TimeLabel(minutes, static_cast<int>(seconds));
        oldSeconds = seconds;
        return static_cast<int>(seconds) <= 0;
    }
};

}  // namespace

class R108ShikakeRocketBakudan : public Component {
public:
    static inline auto& countDownTime = PerWorld<float>();

    NodeRef m_AnimeCardkeyObj, m_SlideObj, m_ShikakeObj, m_HintBombObj;

    void InitShikakeRocketBakudan() {
        m_AudioSource = Get<AudioSource>();
        countDownTime = kFullTime;
        m_AnimeCardkeyObj->Hide();
        m_SlideObj->SetActive(Until(kBombOut));
        if (Once(kBombOut)) m_ShikakeObj->SetPosition(Axis::y, kBombOutY);
        m_HintBombObj->SetActive(Once(kBombOut));
    }

    void StartCountDownTimer() {
        if (m_OnTimer) return;
        countDownTime = Once(kShortCountdown) ? kShortTime : kFullTime;
        m_OnTimer = true;
    }
    void StopAlarmSound() {
        m_OnTimer = false;
        if (m_AudioSource) m_AudioSource->Stop();
    }
    void StopCountDownTimerForGameClear() { StopAlarmSound(); }
    void StopCountDownTimer() { m_OnTimer = false; }

    void InsertCardKey() {
        m_AnimeCardkeyObj->Find("r108_anime_card_key_medal")->SetActive(Until(kMedalTaken));
        m_AnimeCardkeyObj->Show();
        Animate(m_AnimeCardkeyObj).MoveTo(Axis::z, kCardKeyInZ, 1.5f).Then(this, [this] {
            m_AnimeCardkeyObj->Hide();
            GoToScreenAfter(*this, kCardKeyInserted, 1);
        });
    }

    void DeruShikake() {
        Sequence()
            .Append(Animate(m_SlideObj).MoveTo(Axis::z, kCoverAwayZ, 1))
            .Call(this, [this] { m_SlideObj->Hide(); })
            .Pause(0.5f)
            .Append(Animate(m_ShikakeObj).MoveTo(Axis::y, kBombOutY, 1))
            .Call(this, [this] {
                m_HintBombObj->Show();
                GoToScreenAfter(*this, kFlight, 1);
            });
    }

private:
    void FixedUpdate() override {
        if (!m_OnTimer) return;
        if (!App::onPlayGame) {
            // A board is open: the time stands, and the alarm starts again when play resumes.
            if (m_AudioSource && m_AudioSource->IsPlaying()) m_AudioSource->Stop();
            m_OnPlayAlarm = false;
            return;
        }
        if (countDownTime <= 0) {
            m_OnTimer = false;
            countDownTime = 0;
            // The code panel ends the game itself.
            if (App::nowScreenNo != kBombPanel) GoToScreen(kBombFailed);
            return;
        }
        if (countDownTime <= kAlarmFrom && !m_OnPlayAlarm) {
            m_OnPlayAlarm = true;
            if (m_AudioSource) PlayOwnSound(m_AudioSource);
        }
        countDownTime -= World::kFixedStep;
    }

    bool m_OnTimer = false, m_OnPlayAlarm = false;
    Ref<AudioSource> m_AudioSource;
};
DOORS_COMPONENT(R108ShikakeRocketBakudan, FIELDS(m_AnimeCardkeyObj, m_SlideObj, m_ShikakeObj, m_HintBombObj),
                OPERATIONS(InitShikakeRocketBakudan, StartCountDownTimer, StopAlarmSound,
                           StopCountDownTimerForGameClear, StopCountDownTimer, InsertCardKey, DeruShikake));

// The four digit wheels of the bomb, their OK on the bomb's stop button, and the time left.
class R108ShikakeBakudanSuji4 : public TextWheelUnit {
public:
    NodeRef m_TimerText;

private:
    void SetUp() override {
        TextWheelUnit::SetUp();
        m_Bomb = RoomObject(kBakudanPath);
        m_ShikakeStopButtonObj = m_Bomb->Get<R108ShikakeRocketBakudan>()->m_ShikakeObj->Find(
            "r108_rocket_cockpit_shikake/r108_rocket_cockpit_shikake_button");
        m_Bomb->Send("StartCountDownTimer");
        m_OnTimer = true;
    }

    void FixedUpdate() override {
        if (!m_OnTimer) return;
        if (m_Display.Show(R108ShikakeRocketBakudan::countDownTime, *m_TimerText->Get<Text>()) &&
            m_Display.minutes == 0)
            Fail();
    }

    // The stop button gives under every press of OK.
    bool CheckAngo() const override {
        Animate button(m_ShikakeStopButtonObj);
        Sequence().Append(button.ScaleTo(0.9f, 0.05f)).Append(button.ScaleTo(1, 0.05f));
        return TextWheelUnit::CheckAngo();
    }

    void FollowUp() override {
        m_OnTimer = false;
        m_Bomb->Send("StopCountDownTimerForGameClear");
        UnDispMoveButton();
        After(1, [] {
            ShikakeObject("ShikakeEscapeRocketSound")->Send("StopRocketEngineSound");
            DispGameClear();
        });
    }

    void Fail() {
        m_OnTimer = false;
        HideButtons();
        StartCinema();
        App::shikakePass.erase(m_PassKey);
        m_Bomb->Send("StopAlarmSound");
        SendToRoom("FailEscapeProc");
    }

    NodeRef m_Bomb, m_ShikakeStopButtonObj;
    bool m_OnTimer = false;
    TimeDisplay m_Display;
};
DOORS_UNIT(R108ShikakeBakudanSuji4, TextWheelUnit,
           kind.Display("GrpTextObj", "Text{0}").Buttons(4).AnswerText("m_Ango").Key("Suji4"),
           kind.Field("m_TimerText", &Self::m_TimerText));

// Shown when the time runs out away from the panel: four more seconds, then the fail ending.
class R108ShikakeBakudanFailedScreen : public Component {
public:
    NodeRef m_TimerText;

private:
    void OnCreate() override {
        m_CountDownTime = 4;
        m_OnTimer = true;
    }
    // It counts while boards are open too.
    void FixedUpdate() override {
        if (!m_OnTimer) return;
        m_CountDownTime -= World::kFixedStep;
        if (!m_Display.Show(m_CountDownTime, *m_TimerText->Get<Text>())) return;
        m_OnTimer = false;
        RoomObject(kBakudanPath)->Send("StopAlarmSound");
        SendToRoom("FailEscapeProc");
    }

    float m_CountDownTime = 0;
    bool m_OnTimer = false;
    TimeDisplay m_Display;
};
DOORS_COMPONENT(R108ShikakeBakudanFailedScreen, FIELDS(m_TimerText));

}  // namespace doors
