// The cat figures and the clock's hands: parts that are turned step by step, and judged by an OK button.
#include "rooms/r103/layout.h"
#include "rooms/r103/names.h"
#include "rooms/r103/puzzle_screen.h"

namespace doors {

using namespace r103;

namespace {

constexpr float kTurnTime = 0.1f;

// Counts each part's position in whole steps and turns its model to match. Only the solved event
// is saved here: until it is set, initialising puts the parts back to their start.
class TurningPuzzle : public Component {
public:
    // `start` and `answer` hold one position for each part, in the order of Parts(), from 0 to
    // positions - 1.
    struct Rules {
        Axis axis;
        int positions;
        std::vector<int> start, answer;
        std::string_view sound;
        Event solved;
    };

    // Turns add up, so the next may start before this one ends.
    void Turn(int part) {
        // The count changes before the model has finished turning, so an OK pressed meanwhile is
        // judged by the new position. A hand at 11 wraps to 0, while its model simply turns on by
        // another 30 degrees.
        m_Pos[part] = (m_Pos[part] + 1) % m_Rules.positions;
        PlaySound(m_Rules.sound);
        Animate(Parts()[part]).TurnBy(Angle(1), kTurnTime);
    }
    bool CheckKaijo() const { return m_Pos == m_Rules.answer; }
    const std::vector<int>& Entry() const { return m_Pos; }

protected:
    explicit TurningPuzzle(Rules rules) : m_Rules(std::move(rules)), m_Pos(m_Rules.start) {}

    // Asked for at each use and not in the constructor, where the derived class's nodes do not
    // exist yet.
    virtual std::vector<NodeRef> Parts() const = 0;

    void InitParts() {
        for (size_t part = 0; part < m_Pos.size(); ++part) InitPart(part);
    }
    void InitPart(size_t part) {
        // A solved puzzle stands in its answer, and any other loses its turns.
        m_Pos[part] = (Once(m_Rules.solved) ? m_Rules.answer : m_Rules.start)[part];
        Parts()[part]->SetEuler(Angle(m_Pos[part]));
    }

private:
    // The float comes first, so that the division is not cut to whole numbers: position 5 of 12
    // gives 150 degrees.
    Vec3 Angle(int position) const { return Along(m_Rules.axis, 360.f * position / m_Rules.positions); }

    // Must be declared before m_Pos, which is initialised from it.
    Rules m_Rules;
    std::vector<int> m_Pos;
};

}  // namespace

class R103ShikakeCat : public TurningPuzzle {
public:
    NodeRef m_FigiaCat1Obj, m_FigiaCat2Obj, m_SetItemFigiaCatObj;
    Slide m_SlideObj;

    // Steps of 90 degrees: the figures start at 0, 270 and 90 and have to reach 270, 90 and 0,
    // which takes three, two and three turns.
    R103ShikakeCat() : TurningPuzzle({Axis::y, 4, {0, 3, 1}, {3, 1, 0}, "PlaySetItemSound", kCatsTurned}) {}

    void TurnCat1() { Turn(0); }
    void TurnCat2() { Turn(1); }
    void TurnCat3() { Turn(2); }

    void InitShikakeCat() {
        InitParts();
        m_SlideObj.SetOpen(Once(kCatsTurned));
        // The third figure is missing until the player has placed it. Once the puzzle is solved,
        // its visibility is left as it is.
        if (Until(kCatsTurned)) m_SetItemFigiaCatObj->SetActive(Once(kCatPlaced));
    }
    void DispSetItemShikakeFigiaCat() {
        // Sets only the new figure to its start, so that turns already made with the other two are
        // kept.
        InitPart(2);
        m_SetItemFigiaCatObj->Show();
    }
    void OpenSlide() { m_SlideObj.Open(kOpenTime); }

private:
    std::vector<NodeRef> Parts() const override { return {m_FigiaCat1Obj, m_FigiaCat2Obj, m_SetItemFigiaCatObj}; }
};
// The turns are not listed, because the screen half calls them directly through m_World.
DOORS_COMPONENT(R103ShikakeCat, FIELDS(m_FigiaCat1Obj, m_FigiaCat2Obj, m_SetItemFigiaCatObj, m_SlideObj),
                OPERATIONS(InitShikakeCat, DispSetItemShikakeFigiaCat, OpenSlide));

class R103ShikakeCatScreen : public PuzzleScreen<R103ShikakeCat> {
public:
    R103ShikakeCatScreen() : PuzzleScreen(kCatPath, kCatsTurned, 112) {}

    void OnCat1Button() { m_World->TurnCat1(); }
    void OnCat2Button() { m_World->TurnCat2(); }
    void OnCat3Button() { m_World->TurnCat3(); }
};
DOORS_COMPONENT(R103ShikakeCatScreen, BASE(UnitShikake), OPERATIONS(OnCat1Button, OnCat2Button, OnCat3Button));

// Also the rest of the clock: its pendulum, its chime and its doors.
class R103ShikakeTokei : public TurningPuzzle {
public:
    NodeRef m_TokeiHariSObj, m_TokeiHariLObj, m_FurikoObj;
    Hinge m_HirakiLObj, m_HirakiRObj;

    // Steps of 30 degrees: the S hand goes from 270 to 60 in five turns, and the L hand from 150
    // to 0 in seven.
    R103ShikakeTokei() : TurningPuzzle({Axis::z, 12, {9, 5}, {2, 0}, "PlayButtonTapSound", kClockSet}) {}

    void TurnHariS() { Turn(0); }
    void TurnHariL() { Turn(1); }

    void InitShikakeTokei() {
        InitParts();
        // The middle matches the half-run timer that SetFuriko sets, so a swinging pendulum starts
        // without a jump.
        m_FurikoObj->SetEuler(Vec3(0));
        SetFuriko(Once(kClockSet));
        m_HirakiLObj.SetOpen(Once(kClockSet));
        m_HirakiRObj.SetOpen(Once(kClockSet));
    }
    void MoveFuriko() {
        PlayBonBonSound();
        SetFuriko(true);
    }
    void OpenHiraki() {
        PlaySound("PlayOpenHirakidoSound");
        m_HirakiLObj.Open(kOpenTime);
        m_HirakiRObj.Open(kOpenTime);
    }

private:
    // The timer runs from 0 to 1 in a swing, and on to `kRested` before the next.
    static constexpr float kSwingAngle = 5, kTimerStep = World::kFixedStep * 0.5f, kRested = 1.05f;

    std::vector<NodeRef> Parts() const override { return {m_TokeiHariSObj, m_TokeiHariLObj}; }
    void PlayBonBonSound() { PlayOwnSound(Get<AudioSource>()); }

    // It starts from the middle, where it hangs at rest.
    void SetFuriko(bool swinging) {
        // Starting on the left flag with the timer at 0.5 gives an angle of 0, halfway from 5 to
        // -5.
        m_OnFuriko = m_OnFurikoHidari = swinging;
        m_FurikoTimer = swinging ? 0.5f : 0;
    }
    void FixedUpdate() override {
        if (!m_OnFuriko) return;
        // The timer gains half the elapsed time, so a swing lasts about two seconds and the rest
        // at its end about a tenth.
        m_FurikoTimer += kTimerStep;
        float from = m_OnFurikoHidari ? kSwingAngle : -kSwingAngle;
        // Beyond 1 the angle is left alone, which holds the pendulum still at the end of its
        // swing.
        if (m_FurikoTimer <= 1) m_FurikoObj->SetEuler({0, 0, std::lerp(from, -from, m_FurikoTimer)});
        if (m_FurikoTimer < kRested) return;
        m_FurikoTimer = 0;
        // The next swing starts from the side where this one ended: after 5 to -5 comes -5 to 5.
        m_OnFurikoHidari = !m_OnFurikoHidari;
    }

    float m_FurikoTimer = 0;
    bool m_OnFurikoHidari = false, m_OnFuriko = false;
};
DOORS_COMPONENT(R103ShikakeTokei, FIELDS(m_TokeiHariSObj, m_TokeiHariLObj, m_FurikoObj, m_HirakiLObj, m_HirakiRObj),
                OPERATIONS(InitShikakeTokei, MoveFuriko, OpenHiraki));

class R103ShikakeTokeiScreen : public PuzzleScreen<R103ShikakeTokei> {
public:
    R103ShikakeTokeiScreen() : PuzzleScreen(kClockPath, kClockSet, 122) {}

    void OnHariSButton() { m_World->TurnHariS(); }
    void OnHariLButton() { m_World->TurnHariL(); }

private:
    bool CheckHint() const override { return Once(kPumpkinBoxOpen); }
};
DOORS_COMPONENT(R103ShikakeTokeiScreen, BASE(UnitShikake), OPERATIONS(OnHariSButton, OnHariLButton));

}  // namespace doors
