// The queen's balloon of five cards, her wagging rod, and the tea cup that a pot fills.
#include "core/core.h"
#include "rooms/r111/names.h"

namespace doors::r111 {

// On the queen's screen. The first time that the soldiers stand before her she shows her cards by herself; later a
// tap on her shows them again. Between showings her balloon keeps all five, first to last, so that the order can be
// read at leisure.
class R111ShikakeQueen : public Component {
public:
    NodeRef m_FukidashiObj, m_SpadeRowObj;
    std::vector<NodeRef> m_SpadeObj;

    void OnQueenButton() {
        // Once she has gone, her throne leads close to the key and the note that she left on it.
        if (Once(kSoldiersSolved)) return GoToScreen(kLastKeyScreen);
        if (Until(kSoldiersCame) || m_OnButton) return;
        m_OnButton = true;
        m_Showing = Run(CoDispSpadeHint(false));
    }
    void UnDispFukidashi() {
        m_FukidashiObj->Hide();
        for (const NodeRef& spade : m_SpadeObj) spade->Hide();
    }
    bool ShowsRow() const { return m_SpadeRowObj->IsActiveSelf(); }

private:
    void OnCreate() override {
        UnDispFukidashi();
        DispSpadeRow();
    }
    void DispSpadeRow() { m_SpadeRowObj->SetActive(Once(kQueenShowedSpades) && Until(kSoldiersSolved)); }
    void Start() override {
        if (Once(kSoldiersCame) && Until(kQueenShowedSpades)) {
            SaveEvent(kQueenShowedSpades);
            StartCinema();
            Run(CoDispSpadeHint(true));
        }
    }
    void OnDisable() override {
        m_Showing.Stop();
        UnDispFukidashi();
        m_OnButton = false;
    }
    Routine CoDispSpadeHint(bool first) {
        // The balloon comes at once, so that the wait for the first card is seen to be one.
        m_SpadeRowObj->Hide();
        m_FukidashiObj->Show();
        for (size_t i = 0; i < m_SpadeObj.size(); ++i) {
            if (i > 0) m_SpadeObj[i - 1]->Hide();
            co_await Seconds(0.5f);
            m_SpadeObj[i]->Show();
            // Each card is held up with a little flourish while it shows.
            Animate(m_SpadeObj[i]).PunchScale(Vec3(0.1f), 1.5f, 3);
            co_await Seconds(1.5f);
        }
        UnDispFukidashi();
        DispSpadeRow();
        if (first) EndCinema();
        m_OnButton = false;
    }

    RoutineHandle m_Showing;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R111ShikakeQueen, FIELDS(m_FukidashiObj, m_SpadeRowObj, m_SpadeObj),
                OPERATIONS(OnQueenButton, UnDispFukidashi));

class R111QueenRod : public Component {
public:
    void FuruRod() {
        m_RodSequence = Sequence()
                            .Append(Animate(GetNode()).TurnBy({0, 0, 50}, 0.3f))
                            .Append(Animate(GetNode()).TurnBy({0, 0, -50}, 0.3f));
        m_RodSequence.Loop();
    }
    void StopRod() { m_RodSequence.Kill(); }

private:
    Tween m_RodSequence;
};
DOORS_COMPONENT(R111QueenRod, OPERATIONS(FuruRod, StopRod));

class R111ShikakeTeaCup : public Component {
public:
    NodeRef m_TeaCupHintObj;
    Template m_AnimeItemPotPrefab, m_PourPrefab;

    void InitShikakeTeaCup() { m_TeaCupHintObj->SetActive(Once(kTeaPoured)); }
    void DispTeaCupHint() { Run(CoPour()); }

private:
    Routine CoPour() {
        co_await Seconds(1);
        NodeRef pot = Instantiate(m_AnimeItemPotPrefab);
        pot->SetWorldPosition({7.351f, 2.09f, 2.194f});
        pot->SetWorldEuler({0, -76, 0});
        co_await Seconds(1);
        Animate(pot).TurnBy({0, 0, -40}, 1).Then(this, [this] {
            NodeRef pour = Instantiate(m_PourPrefab, GetNode());
            pour->SetWorldPosition({7.454f, 2.009f, 2.622f});
            pour->SetWorldEuler({-90, 0, 0});
            After(2, [pour] {
                if (pour) pour->Destroy();
            });
        });
        co_await Seconds(2);
        m_TeaCupHintObj->Show();
        co_await Seconds(1);
        Animate(pot).TurnBy({0, 0, 40}, 1).Then(this, [pot] {
            pot->Destroy();
            GoToScreen(kTeaPouredScreen);
        });
    }
};
DOORS_COMPONENT(R111ShikakeTeaCup, FIELDS(m_TeaCupHintObj, m_AnimeItemPotPrefab, m_PourPrefab),
                OPERATIONS(InitShikakeTeaCup, DispTeaCupHint));

}  // namespace doors::r111
