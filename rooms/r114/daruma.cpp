// The daruma otoshi: a stack of eight tiers under the head, from which the hammer knocks tiers out one at a time.
// Those above a struck tier drop into its place.
#include <array>

#include "core/core.h"
#include "engine/audio_source.h"
#include "rooms/r114/names.h"
#include "ui/hints/pages.h"
#include "units/pieces/screen_puzzle.h"

namespace doors::r114 {

namespace {

// Stack tables hold object indices 0 to 8, and kDarumaNashi (9) lies one past the last of them, so
// an empty place can never be mistaken for a tier or the head.
constexpr int kObjects = 9, kTiers = 8, kDarumaTop = 8, kDarumaNashi = 9;
constexpr float kTierHeight = 0.1408142f, kDropTime = 0.3f;
constexpr Vec3 kTaikiPos{-4.383f, 0.361f, 4.127f}, kTaikiRotate{-4.587f, -11.385f, -38.632f};
// Indexed by place in the stack, not by object: whichever tier now stands at place 2 is struck at
// 0.359. There are eight heights for nine places, because the head is never struck and so never
// stands below a tier.
constexpr std::array<float, kTiers> kHammerPosY{0.088f, 0.222f, 0.359f, 0.499f, 0.64f, 0.79f, 0.924f, 1.065f};
constexpr float kWindUpZ = 4.8f, kStrikeX = -6.253f, kStrikeFromZ = 5, kStrikeToZ = 4.292f, kSwingTime = 0.15f;
// kCheckWait must stay longer than kDropTime (0.35 against 0.3), so that the tiers have landed
// before the hit is judged and the next one allowed.
constexpr float kFlyOutZ = 2.3f, kFlyTime = 0.3f, kCheckWait = 0.35f;
constexpr Vec3 kHirakiFutaOpen{0, -110, 0};
constexpr float kFutaTime = 0.8f;
// Once the box is open the head stands on the tatami beside it, and hops there as the lid opens.
constexpr Vec3 kHeadAside{0, 0, 0.48f};
constexpr float kHeadHop = 0.5f;
// Bottom to top, the tiers that stay: objects 1, 3, 5 and 7, and the head.
constexpr std::array<int, kObjects> kSolvedTable{
    1, 3, 5, 7, kDarumaTop, kDarumaNashi, kDarumaNashi, kDarumaNashi, kDarumaNashi};

}  // namespace

using onHitDarumaComplete = std::function<void(bool)>;

// One object of the stack: it drops by a tier's height.
class R114Daruma : public Component {
public:
    // The target is worked out from where the object is at the moment of the call, so a call
    // during an earlier drop would leave it off the tier heights. CoHitDaruma avoids this by
    // waiting out the drop before it reports.
    void DownDaruma() { Animate(GetNode()).MoveTo(Axis::y, GetNode().Position().y - kTierHeight, kDropTime); }
};
DOORS_COMPONENT(R114Daruma, OPERATIONS(DownDaruma));

class R114ShikakeDaruma : public Component {
public:
    // By object index: 0 is the bottom tier "r114_daruma8", 7 the top tier "r114_daruma1", 8 the head.
    std::vector<NodeRef> m_DarumaObj = std::vector<NodeRef>(kObjects);
    NodeRef m_DarumaHammerObj, m_DarumaGrpObj, m_DarumaHirakiObj, m_DarumaHirakiFutaObj, m_GetItemLastKeyObj;

    // The controller sends this to each child of "ShikakeObj" when the room is set up. The hammer
    // is put in its place on the tatami even while it is still hidden, so that it only has to be
    // shown later.
    void InitProc() {
        if (Once(kDarumaSolved))
            SetUnlockDaruma();
        else
            InitLockDaruma();
        SetDarumaHammerOnTatami();
        m_DarumaHammerObj->SetActive(Once(kHammerPlaced));
    }
    // Rebuilds the full stack for a fresh room, for the reset button and on leaving the screen.
    // Struck tiers are only hidden, never destroyed, which is why showing them again is enough.
    void InitLockDaruma() {
        m_DarumaGrpObj->Show();
        for (int i = 0; i < kObjects; ++i) {
            // A drop or flight still running would carry the object away again after its position
            // is set, so the animations end first.
            Animate(m_DarumaObj[i]).KillAll();
            m_DarumaObj[i]->Show();
            m_DarumaObj[i]->SetPosition(m_DarumaPos[i]);
            m_DarumaTBL[i] = i;
        }
        m_DarumaHirakiFutaObj->SetEuler(Vec3(0));
        m_DarumaHirakiObj->Hide();
        m_GetItemLastKeyObj->Hide();
    }
    void SetUnlockDaruma() {
        m_DarumaGrpObj->Hide();
        m_DarumaObj[kDarumaTop]->SetPosition(HeadAside());
        m_DarumaHirakiObj->Show();
        m_DarumaHirakiFutaObj->SetEuler(kHirakiFutaOpen);
        // The box stays open for good, but the key is in it only until it has been taken.
        m_GetItemLastKeyObj->SetActive(Until(kLastKeyTaken));
    }
    void SetDarumaHammerOnTatami() {
        Animate(m_DarumaHammerObj).KillAll();
        m_DarumaHammerObj->SetPosition(m_DarumaHammerPosBK);
        m_DarumaHammerObj->SetEuler(m_DarumaHammerRotateBK);
    }
    void SetDarumaHammerTaikiPos() {
        Animate(m_DarumaHammerObj).KillAll();
        m_DarumaHammerObj->Show();
        m_DarumaHammerObj->SetPosition(kTaikiPos);
        m_DarumaHammerObj->SetEuler(kTaikiRotate);
    }
    void BackScreenTable() {
        // The routine has to stop before the rebuild. Left running, it would go on to hide a tier
        // and remove an entry from the fresh table.
        m_Hit.Stop();
        InitLockDaruma();
        SetDarumaHammerOnTatami();
    }
    // The callback is called once, when the hit is judged; a hit that cannot strike anything is judged at once.
    void HitDaruma(int position, onHitDarumaComplete callback) {
        hitDarumacallback = std::move(callback);
        // The table turns a place into the object now standing there. Once the bottom tier is out,
        // place 0 holds object 1.
        const int object = m_DarumaTBL.at(position);
        // With four tiers left the head stands at place 4, so button 5 finds the head and buttons
        // 6 to 8 find empty places; all four are judged false without a swing.
        if (object == kDarumaTop || object == kDarumaNashi) return Report(false);
        m_Hit = Run(CoHitDaruma(position));
    }
    void OpenDarumaHirakiFuta() {
        m_DarumaHirakiObj->Show();
        m_GetItemLastKeyObj->Show();
        m_DarumaGrpObj->Hide();
        NodeRef head = m_DarumaObj[kDarumaTop];
        Animate(head).KillAll();
        // The top of the hop is halfway between start and landing, raised by kHeadHop. As the
        // landing has y 0, this point lies at half the head's present height plus 0.5.
        const Vec3 over = (head->Position() + HeadAside()) * 0.5f + Vec3(0, kHeadHop, 0);
        Animate(head).MoveAlong({over, HeadAside()}, kFutaTime, Animate::Path::Curved);
        PlaySound("PlayOpenBoxSound");
        // The lid turns by the same angles that SetUnlockDaruma sets outright. The two poses agree
        // because InitLockDaruma leaves the lid at zero.
        Animate(m_DarumaHirakiFutaObj).TurnBy(kHirakiFutaOpen, kFutaTime).Then(this, [] {
            GoToScreen(kDarumaBoxScreen);
        });
    }
    void UnDispGetItemLastKey() { m_GetItemLastKeyObj->Hide(); }

    // Keeps only positions and visibility, since the hint pages never touch the table. It must be
    // paired with EndHint: a second call in between would save the hint's own arrangement over the
    // player's.
    void StartHint() {
        for (int i = 0; i < kObjects; ++i) {
            m_DarumaPosBKForHint[i] = m_DarumaObj[i]->Position();
            m_DarumaActiveBKForHint[i] = m_DarumaObj[i]->IsActiveSelf();
        }
        SetMikaijoDarumaForHint();
    }
    void SetMikaijoDarumaForHint() {
        for (int i = 0; i < kObjects; ++i) {
            m_DarumaObj[i]->Show();
            m_DarumaObj[i]->SetPosition(m_DarumaPos[i]);
        }
    }
    // Odd objects go to place i / 2, so 1, 3, 5 and 7 stand at 0, 1, 2 and 3, and the head at 4.
    // This repeats kSolvedTable by arithmetic, so a change to the solution has to be made in both.
    void SetKaijoDarumaForHint() {
        for (int i = 0; i < kObjects; ++i) {
            const bool stays = i % 2 == 1 || i == kDarumaTop;
            m_DarumaObj[i]->SetActive(stays);
            if (stays) m_DarumaObj[i]->SetPosition(m_DarumaPos[i == kDarumaTop ? 4 : i / 2]);
        }
    }
    void EndHint() {
        for (int i = 0; i < kObjects; ++i) {
            m_DarumaObj[i]->SetPosition(m_DarumaPosBKForHint[i]);
            m_DarumaObj[i]->SetActive(m_DarumaActiveBKForHint[i]);
        }
    }

    const std::array<int, kObjects>& Table() const { return m_DarumaTBL; }

private:
    // On the floor beside the stack's place, where the open box leaves room for it.
    Vec3 HeadAside() const {
        Vec3 floor = m_DarumaPos[kDarumaTop] + kHeadAside;
        floor.y = 0;
        return floor;
    }

    void OnCreate() override {
        // The scene's starting layout supplies the heights of the places: m_DarumaPos[i] is object
        // i's home and also place i for any object. It must be read before InitProc, which may
        // move the head to the floor.
        for (int i = 0; i < kObjects; ++i) m_DarumaPos[i] = m_DarumaObj[i]->Position();
        m_DarumaHammerPosBK = m_DarumaHammerObj->Position();
        m_DarumaHammerRotateBK = m_DarumaHammerObj->Euler();
        m_AudioSource = Get<AudioSource>();
    }

    // Plays one hit from wind-up to verdict. The table changes only after the struck tier has
    // flown out, and the verdict comes last, so the screen stays held throughout.
    Routine CoHitDaruma(int position) {
        const NodeRef hammer = m_DarumaHammerObj;
        Tween windUp = Animate(hammer).MoveTo(Axis::z, kWindUpZ, kSwingTime);
        while (windUp.IsPlaying()) co_await NextFrame();
        // The hammer jumps to the height of the chosen place, so that the strike itself moves
        // along z alone.
        hammer->SetPosition({kStrikeX, kHammerPosY.at(position), kStrikeFromZ});
        hammer->SetEuler(Vec3(0));
        Tween strike = Animate(hammer).MoveTo(Axis::z, kStrikeToZ, kSwingTime);
        while (strike.IsPlaying()) co_await NextFrame();
        PlayOwnSound(m_AudioSource);
        // The node is fetched now because the table entry that leads to it is overwritten before
        // the routine ends.
        const NodeRef struck = m_DarumaObj.at(m_DarumaTBL.at(position));
        Tween fly = Animate(struck).MoveTo(Axis::z, kFlyOutZ, kFlyTime);
        while (fly.IsPlaying()) co_await NextFrame();
        struck->Hide();
        SetDarumaHammerTaikiPos();
        m_DarumaTBL.at(position) = kDarumaNashi;
        ReSetDarumaTBL();
        // After compaction, the entries from the struck place upward are exactly the objects that
        // stood above it. Striking place 2 of a full stack gives 0, 1, 3, 4, 5, 6, 7, 8, 9, and
        // objects 3 to 8 each drop one tier.
        for (int above = position; above < kObjects; ++above)
            if (m_DarumaTBL[above] != kDarumaNashi) m_DarumaObj[m_DarumaTBL[above]]->Send("DownDaruma");
        co_await Seconds(kCheckWait);
        // The right stack alone is not enough: without kCluesFound it is judged false and stays as
        // it is. From a full stack, striking places 0, 1, 2 and 3 in turn removes objects 0, 2, 4
        // and 6 and leaves the solved table.
        if (Once(kCluesFound) && m_DarumaTBL == kSolvedTable) {
            Report(true);
            After(1, [this] { SetDarumaHammerOnTatami(); });
        } else {
            Report(false);
        }
    }
    // The tiers that are left move down in their order; the places freed at the top are empty.
    void ReSetDarumaTBL() {
        std::array<int, kObjects> compact;
        compact.fill(kDarumaNashi);
        int next = 0;
        for (int object : m_DarumaTBL)
            if (object != kDarumaNashi) compact[next++] = object;
        m_DarumaTBL = compact;
    }
    void Report(bool unlocked) {
        // The callback is taken out of the member before it runs, so it cannot be called twice,
        // and a hit started from inside it would keep its own callback.
        onHitDarumaComplete callback = std::move(hitDarumacallback);
        hitDarumacallback = {};
        if (callback) callback(unlocked);
    }

    std::array<Vec3, kObjects> m_DarumaPos{};
    std::array<int, kObjects> m_DarumaTBL{0, 1, 2, 3, 4, 5, 6, 7, 8};
    Vec3 m_DarumaHammerPosBK{0}, m_DarumaHammerRotateBK{0};
    onHitDarumaComplete hitDarumacallback;
    Ref<AudioSource> m_AudioSource;
    std::array<Vec3, kObjects> m_DarumaPosBKForHint{};
    std::array<bool, kObjects> m_DarumaActiveBKForHint{};
    RoutineHandle m_Hit;
};
DOORS_COMPONENT(R114ShikakeDaruma,
                FIELDS(m_DarumaObj, m_DarumaHammerObj, m_DarumaGrpObj, m_DarumaHirakiObj, m_DarumaHirakiFutaObj,
                       m_GetItemLastKeyObj),
                OPERATIONS(InitProc, InitLockDaruma, SetUnlockDaruma, SetDarumaHammerOnTatami, SetDarumaHammerTaikiPos,
                           BackScreenTable, OpenDarumaHirakiFuta, UnDispGetItemLastKey, StartHint,
                           SetMikaijoDarumaForHint, SetKaijoDarumaForHint, EndHint));

// The daruma's screen: a hit button beside each tier and a reset button. A hit holds the player on the screen from
// the tap until it is judged, so that leaving cannot rebuild the stack under a tier in flight.
class R114ShikakeDarumaScreen : public ScreenPuzzle {
public:
    NodeRef m_GrpButtonObj;

    std::vector<int> Entry() const override {
        const auto& table = m_ShikakeDaruma->Table();
        return {table.begin(), table.end()};
    }

    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
        m_ShikakeDarumaObj->Send("SetDarumaHammerTaikiPos");
        m_GrpButtonObj->Find("ResetButton")
            ->SetPosition(App::onAspect34 || App::onAspect4159 ? Vec3(312, 85, 0) : Vec3(241, 85, 0));
    }
    void OnHitButton(int button) {
        if (m_OnButton) return;
        // The flag is set and the move buttons hidden before HitDaruma, because a hit on the head
        // or an empty place reports within that very call. Set afterwards, the flag would stay on
        // and block the screen.
        m_OnButton = true;
        UnDispMoveButton();
        // Buttons count from 1 and places from 0. The hit lasts many frames, so the callback
        // checks that the screen still exists.
        m_ShikakeDaruma->HitDaruma(button - 1, [self = Ref<R114ShikakeDarumaScreen>(this)](bool unlocked) {
            if (self) self->HitDarumaCallback(unlocked);
        });
    }
    // A miss releases the buttons and movement again. After the solving hit m_OnButton stays true,
    // so neither a hit nor a reset can disturb the stack before the screen changes.
    void HitDarumaCallback(bool unlocked) {
        if (!unlocked) {
            m_OnButton = false;
            DispMoveButton();
            App::onMoveLock = false;
            return;
        }
        SaveEvent(kDarumaSolved);
        m_GrpButtonObj->Hide();
        UnlockLockImage();
        DeleteItem(kScope);
        UnDispMoveButton();
        GoToScreenAfter(*this, kDarumaSolvedScreen, 1);
    }
    void OnResetButton() {
        // InitLockDaruma does not stop a running hit as BackScreenTable does, so a reset is
        // ignored until the hit is judged.
        if (m_OnButton) return;
        PlaySound("PlayButtonTapSound");
        m_ShikakeDarumaObj->Send("InitLockDaruma");
    }

private:
    void OnCreate() override {
        m_ShikakeDarumaObj = RoomObject(kDarumaPath);
        // The typed reference serves HitDaruma and Table, which take a callback or return a value
        // and are not registered as operations; the rest goes by message through the node.
        m_ShikakeDaruma = m_ShikakeDarumaObj->Get<R114ShikakeDaruma>();
    }

    NodeRef m_ShikakeDarumaObj;
    Ref<R114ShikakeDaruma> m_ShikakeDaruma;
    bool m_OnButton = false;
};

// Registers OnHitButton1 to OnHitButton8 as operations without arguments. Each lambda captures its
// number by value, since the loop variable is gone when a button is tapped.
static void AddHitButtons(ClassBuilder<R114ShikakeDarumaScreen>& builder) {
    for (int button = 1; button <= kTiers; ++button)
        builder.OperationAs(fmt::format("OnHitButton{}", button),
                            [button](R114ShikakeDarumaScreen& screen) { screen.OnHitButton(button); });
}
DOORS_COMPONENT(R114ShikakeDarumaScreen, BASE(ScreenPuzzle), FIELDS(m_GrpButtonObj), OPERATIONS(MoveEnd, OnResetButton),
                AddHitButtons(builder));

// Hint 23: the hammer by the daruma, then waiting to strike, and the banner through the scope.
class R114Hint23 : public HintBase {
    void BackUpGameObjectState() override {
        m_DarumaHammerObj = Borrow(fmt::format("{}/r114_daruma_hammer", kDarumaPath));
    }
    void SetObjectState() override {
        switch (m_PageNo) {
            case 0:
                m_DarumaHammerObj->SetPosition({-6.09f, 0.08286f, 4.6f});
                m_DarumaHammerObj->SetEuler({0, 22.51f, 0});
                break;
            case 1:
                m_DarumaHammerObj->SetPosition(kTaikiPos);
                m_DarumaHammerObj->SetEuler(kTaikiRotate);
                // Page 1 takes the scope view away itself, so that it does not linger when this
                // page is shown after page 2.
                SendTo(tag::kGameController, "UnDispScopeForHint");
                break;
            case 2: SendTo(tag::kGameController, "DispScopeForHint"); break;
            default: break;
        }
    }

    NodeRef m_DarumaHammerObj;
};
DOORS_COMPONENT(R114Hint23, BASE(HintBase));

// Answer 23: the banner through the scope, the whole stack, and the stack as it stands solved.
class R114Answer23 : public AnswerBase {
    void BackUpGameObjectState() override {
        m_ShikakeDarumaObj = RoomObject(kDarumaPath);
        m_DarumaHammerObj = Borrow(fmt::format("{}/r114_daruma_hammer", kDarumaPath));
        m_DarumaHammerObj->SetPosition(kTaikiPos);
        m_DarumaHammerObj->SetEuler(kTaikiRotate);
        // Sent once before the pages, so that the player's own stack is saved before page 2 or 3
        // rearranges it.
        m_ShikakeDarumaObj->Send("StartHint");
    }
    void SetObjectState() override {
        switch (m_PageNo) {
            case 0: SendTo(tag::kGameController, "DispScopeForHint"); break;
            case 1: SendTo(tag::kGameController, "UnDispScopeForHint"); break;
            case 2: m_ShikakeDarumaObj->Send("SetMikaijoDarumaForHint"); break;
            case 3: m_ShikakeDarumaObj->Send("SetKaijoDarumaForHint"); break;
            default: break;
        }
    }
    void RestoreGameObject() override {
        AnswerBase::RestoreGameObject();
        // Gives the tiers back the places and visibility saved by StartHint, so that they match
        // the unchanged table again.
        m_ShikakeDarumaObj->Send("EndHint");
    }

    NodeRef m_ShikakeDarumaObj, m_DarumaHammerObj;
};
DOORS_COMPONENT(R114Answer23, BASE(AnswerBase));

}  // namespace doors::r114
