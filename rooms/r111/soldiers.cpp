// Twelve card soldiers before the queen, in three rows of four. Knocked over in the order of the queen's cards, they
// let her go; in any other, they stand up again.
#include <deque>

#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r111/names.h"
#include "units/unit_shikake.h"

namespace doors::r111 {

// The blend shape of a soldier's eyes that turns them white.
constexpr size_t kWhiteEyes = 1;

// A soldier's eyes turn white as it is knocked over.
class R111TrumpHei : public Component {
public:
    void SetKurome() { Eyes()->SetBlendShapeWeight(kWhiteEyes, 0); }
    void SetShirome() { Eyes()->SetBlendShapeWeight(kWhiteEyes, 100); }
    Ref<MeshRenderer> Eyes() const { return Find("r111_trump_eyes")->Get<MeshRenderer>(); }
};
DOORS_COMPONENT(R111TrumpHei, OPERATIONS(SetKurome, SetShirome));

class R111ShikakeTrump : public Component {
public:
    static constexpr int kCount = 12, kEntries = 5;

    std::vector<Template> m_TrumpHeiPrefab;
    std::vector<int> m_Kaito{1, 2, 10, 12, 7};
    NodeRef m_QueenObj, m_GetItemLastKeyObj;
    // The note that the queen leaves on her throne: it points to the book for the way out.
    NodeRef m_QueenNoteObj;
    Template m_SmokePrefab;

    void InitShikakeTrump() {
        m_QueenObj->SetActive(Until(kSoldiersSolved));
        m_GetItemLastKeyObj->SetActive(Between(kSoldiersSolved, kLastKeyTaken));
        if (m_QueenNoteObj) m_QueenNoteObj->SetActive(Once(kSoldiersSolved));
        DeleteTrumpHei();
        if (Between(kSoldiersCame, kSoldiersSolved)) {
            for (int i = 0; i < kCount; ++i) {
                MakeTrumpHei(i, StandingPlace(i));
                m_OnDispTrumpHei[i] = true;
            }
            ClearAngo();
            FuruQueenRod();
        }
    }
    void TojoTrumpHei() { Run(CoTojoTrumpHei()); }
    // The callback hears whether the lock opened; it is dropped with its owner.
    void TapTrumpHei(int index, std::function<void(bool)> done) {
        if (!m_OnDispTrumpHei.at(index) || m_InputAngoIndex >= kEntries) return done(false);
        m_InputAngo[m_InputAngoIndex++] = index + 1;
        NodeRef soldier = m_TrumpHeiObj.at(index);
        soldier->Send("SetShirome");
        SendToRoom("PlayFukitobuTrumpSound");
        Animate(soldier).TurnBy({kBlown.x - kStanding.x, 0, 0}, 0.2f);
        Animate(soldier).MoveTo(BlownPlace(index), 0.3f).Then(this, [this, index, done = std::move(done)] {
            m_OnDispTrumpHei[index] = false;
            if (m_InputAngoIndex < kEntries) return done(false);
            if (CheckKaito()) return done(true);
            ModosuTrumpHei();
            done(false);
        });
    }
    bool CheckKaito() const {
        if (Until(kQueenShowedSpades)) return false;
        for (size_t i = 0; i < m_Kaito.size() && i < m_InputAngo.size(); ++i)
            if (m_Kaito[i] != m_InputAngo[i]) return false;
        return true;
    }
    void ModosuTrumpHei() {
        for (int i = 0; i < kCount; ++i) {
            if (m_OnDispTrumpHei[i] || !m_TrumpHeiObj[i]) continue;
            m_OnDispTrumpHei[i] = true;
            m_TrumpHeiObj[i]->Send("SetKurome");
            Animate(m_TrumpHeiObj[i]).MoveTo(StandingPlace(i), 0.3f);
            Animate(m_TrumpHeiObj[i]).TurnBy({80, 0, 0}, 0.2f);
        }
        ClearAngo();
    }
    void DispQueenToLastKey() { Run(CoDispQueenToLastKey()); }
    void UnDispGetItemLastKey() { m_GetItemLastKeyObj->Hide(); }
    void BackUpTrumpHeiForHint() {
        for (int i = 0; i < kCount; ++i) {
            if (!m_TrumpHeiObj[i]) continue;
            m_PoseBK[i] = {m_TrumpHeiObj[i]->Position(), m_TrumpHeiObj[i]->Rotation(),
                           Eyes(i)->GetBlendShapeWeight(kWhiteEyes)};
            Place(i, true);
            Eyes(i)->SetBlendShapeWeight(kWhiteEyes, 0);
        }
    }
    void ModosuTrumpHeiForHint() {
        for (int i = 0; i < kCount; ++i) {
            if (!m_TrumpHeiObj[i]) continue;
            m_TrumpHeiObj[i]->SetPosition(m_PoseBK[i].at);
            m_TrumpHeiObj[i]->SetRotation(m_PoseBK[i].rotation);
            Eyes(i)->SetBlendShapeWeight(kWhiteEyes, m_PoseBK[i].eyes);
        }
    }
    void SetTrumpHeiHint(int page) {
        static constexpr std::array<int, 6> kOrder{1, 2, 10, 12, 7, 0};
        PlaceNumber(kOrder.at(page - 1), false);
        PlaceNumber(kOrder.at(page), true);
    }

    const std::array<int, kEntries>& Input() const { return m_InputAngo; }
    bool IsStanding(int index) const { return m_OnDispTrumpHei.at(index); }

private:
    struct Backup {
        Vec3 at;
        Quat rotation;
        float eyes;
    };
    static constexpr std::array<float, 4> kStandX{-17.509f, -17.884f, -18.264f, -18.637f},
        kStandZ{-0.827f, -0.252f, 0.336f, 0.912f};
    static constexpr std::array<float, 3> kStandY{5.48f, 4.526f, 3.577f};
    static constexpr Vec3 kStanding{0, 60, 0}, kBlown{-45, 60, 0};

    static Vec3 StandingPlace(int i) { return {kStandX[i % 4], kStandY[i / 4], kStandZ[i % 4]}; }
    // A knocked soldier falls flat on its own shelf, where it stays in sight until they stand up again.
    static Vec3 BlownPlace(int i) { return StandingPlace(i); }
    Ref<MeshRenderer> Eyes(int i) const { return m_TrumpHeiObj[i]->Get<R111TrumpHei>()->Eyes(); }
    void Place(int i, bool standing) {
        m_TrumpHeiObj[i]->SetPosition(standing ? StandingPlace(i) : BlownPlace(i));
        m_TrumpHeiObj[i]->SetEuler(standing ? kStanding : kBlown);
    }
    void PlaceNumber(int number, bool standing) {
        if (number > 0 && m_TrumpHeiObj[number - 1]) Place(number - 1, standing);
    }
    void MakeTrumpHei(int i, Vec3 at) {
        m_TrumpHeiObj[i] = Instantiate(m_TrumpHeiPrefab.at(i), GetNode());
        m_TrumpHeiObj[i]->SetPosition(at);
        m_TrumpHeiObj[i]->SetEuler(kStanding);
    }
    void DeleteTrumpHei() {
        for (NodeRef& soldier : m_TrumpHeiObj) {
            if (soldier) soldier->Destroy();
            soldier = {};
        }
        m_OnDispTrumpHei.fill(false);
    }
    void ClearAngo() {
        m_InputAngo.fill(0);
        m_InputAngoIndex = 0;
    }
    void FuruQueenRod() { m_QueenObj->Find("r111_queen_rod")->Send("FuruRod"); }
    Routine CoTojoTrumpHei() {
        for (int i = 0; i < kCount; ++i) {
            if (m_TrumpHeiObj[i]) continue;
            MakeTrumpHei(i, {-19.56f, 1.528f, -0.835f});
            // They spring up where they gather, rather than appear.
            m_TrumpHeiObj[i]->SetScale(0.2f);
            Animate(m_TrumpHeiObj[i]).ScaleTo(1, 0.5f);
        }
        co_await Seconds(0.5f);
        for (int i = 0; i < kCount; ++i) {
            m_OnDispTrumpHei[i] = true;
            Animate(m_TrumpHeiObj[i]).MoveTo(StandingPlace(i), 1);
            co_await Seconds(0.3f);
        }
        co_await Seconds(0.7f);
        ClearAngo();
        FuruQueenRod();
        GoToScreen(kQueenScreen);
    }
    Routine CoDispQueenToLastKey() {
        // The soldiers spin up and away, one after another, and then the queen goes up in a puff: both are seen
        // and heard before the view moves on to what she leaves behind.
        for (int i = 0; i < kCount; ++i) {
            if (!m_TrumpHeiObj[i]) continue;
            Animate(m_TrumpHeiObj[i]).TurnBy({0, 360, 0}, 0.6f);
            Animate(m_TrumpHeiObj[i]).MoveTo(Axis::y, m_TrumpHeiObj[i]->Position().y + 1.5f, 0.6f);
            Animate(m_TrumpHeiObj[i]).ScaleTo(0.05f, 0.6f);
            if (i % 3 == 0) SendToRoom("PlayFukitobuTrumpSound");
            co_await Seconds(0.08f);
        }
        co_await Seconds(0.6f);
        DeleteTrumpHei();
        SendToRoom("PlayQueenDronSound");
        NodeRef smoke = Instantiate(m_SmokePrefab, GetNode());
        smoke->SetWorldPosition({-16.5714f, 3.906f, -1.151f});
        smoke->SetWorldEuler({-90, 0, 0});
        m_QueenObj->Find("r111_queen_rod")->Send("StopRod");
        Animate(m_QueenObj).ScaleTo(0.05f, 0.5f);
        co_await Seconds(0.5f);
        m_QueenObj->Hide();
        m_QueenObj->SetScale(1);
        // Where she sat, her key and her note grow out of the smoke.
        for (const NodeRef& left : {m_GetItemLastKeyObj, m_QueenNoteObj}) {
            if (!left) continue;
            Vec3 scale = left->Scale();
            left->Show();
            left->SetScale(scale * 0.05f);
            Animate(left).ScaleTo(scale, 0.8f);
        }
        PlaySound("PlayGetItemSound");
        co_await Seconds(1.4f);
        GoToScreen(kLastKeyScreen);
    }

    std::array<NodeRef, kCount> m_TrumpHeiObj;
    std::array<bool, kCount> m_OnDispTrumpHei{};
    std::array<Backup, kCount> m_PoseBK{};
    std::array<int, kEntries> m_InputAngo{};
    int m_InputAngoIndex = 0;
};
DOORS_COMPONENT(R111ShikakeTrump,
                FIELDS(m_TrumpHeiPrefab, m_Kaito, m_QueenObj, m_GetItemLastKeyObj, m_QueenNoteObj, m_SmokePrefab),
                OPERATIONS(InitShikakeTrump, TojoTrumpHei, DispQueenToLastKey, UnDispGetItemLastKey,
                           BackUpTrumpHeiForHint, ModosuTrumpHeiForHint);
                for (int page = 1; page <= 5; ++page)
                    builder.OperationAs(fmt::format("SetTrumpHeiHint{}", page),
                                        [page](Self& self) { self.SetTrumpHeiHint(page); }));

// The soldiers' screen: a tap knocks one over. Navigation is held from the tap until the soldier has landed, so that
// nobody leaves with a fifth soldier in the air.
class R111ShikakeTrumpScreen : public UnitShikake {
public:
    std::vector<int> Entry() const override {
        const auto& input = m_ShikakeTrump->Input();
        return {input.begin(), input.end()};
    }
    // A tap while a soldier is still falling is kept and played once it has landed, so that quick taps in the
    // queen's order are not lost.
    void OnSoldier(int index) {
        if (m_Busy) {
            if (m_Waiting.size() < R111ShikakeTrump::kCount) m_Waiting.push_back(index);
            return;
        }
        m_Busy = m_HoldsLock = App::onMoveLock = true;
        m_ShikakeTrump->TapTrumpHei(index, [self = Ref<R111ShikakeTrumpScreen>(this)](bool opened) {
            if (self) self->TapTrumpHeiCallback(opened);
        });
    }

    // Once the soldiers have let the queen go, nothing here is locked: the rack shows no padlock and takes no taps.
    void MoveEnd() override {
        if (!Once(kSoldiersSolved)) return UnitShikake::MoveEnd();
        DispLockImage(false);
        HideButtons();
    }

private:
    void SetUp() override { m_ShikakeTrump = RoomObject(kTrumpPath)->Get<R111ShikakeTrump>(); }
    void TapTrumpHeiCallback(bool opened) {
        if (std::exchange(m_HoldsLock, false)) App::onMoveLock = false;
        if (!opened) {
            m_Busy = false;
            if (!m_Waiting.empty()) {
                int next = m_Waiting.front();
                m_Waiting.pop_front();
                OnSoldier(next);
            }
            return;
        }
        m_Waiting.clear();
        UnlockLockImage();
        HideButtons();
        SaveEvent(kSoldiersSolved);
        UnDispMoveButton();
        GoToScreenAfter(*this, kSoldiersSolvedScreen, 1);
    }
    void OnDestroy() override {
        if (m_HoldsLock) App::onMoveLock = false;
    }

    Ref<R111ShikakeTrump> m_ShikakeTrump;
    std::deque<int> m_Waiting;
    bool m_Busy = false, m_HoldsLock = false;
};
DOORS_COMPONENT(R111ShikakeTrumpScreen, BASE(UnitShikake);
                for (int i = 0; i < R111ShikakeTrump::kCount; ++i)
                    builder.OperationAs(fmt::format("OnButton{}", i + 1), [i](Self& self) { self.OnSoldier(i); }));

}  // namespace doors::r111
