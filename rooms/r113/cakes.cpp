// The nine cake pictures that turn a quarter at each tap, the mouse that puts the cream into the cup, and the answer
// that turns the dials of the first lock.
#include <array>

#include "core/core.h"
#include "engine/motion/animator.h"
#include "rooms/r113/names.h"
#include "ui/hints/pages.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r113;

namespace {

constexpr int kCakes = 9;
// Quarter turns from upright, each an index into m_Kakudo. A cake at 1 needs three taps (2, 3, 0)
// and one at 3 needs a single tap. None starts at 0, and the whole puzzle takes at least 18 taps.
constexpr std::array<int, kCakes> kCakeStart{1, 3, 2, 2, 1, 3, 2, 3, 1};
constexpr Vec3 kSmokeAt{-7.386f, 2.594f, -2.884f};
constexpr Vec3 kUseCreamAt{-15.33f, 2.504f, 1.7f};

}  // namespace

// m_CakeInfo holds the truth about each picture's turn, and the nodes are only set from it. The
// hint relies on this: it may turn the nodes freely and have them put back.
class R113ShikakePictureCake : public Component {
public:
    NodeRef m_CakeGrpObj, m_CakeSeikaiObj;
    std::vector<NodeRef> m_CakeObj = std::vector<NodeRef>(kCakes);
    std::vector<float> m_Kakudo{0, 90, 180, 270};
    Template m_EffSmokePrefab;

    // Starts the pictures over at their first angles on each call. The event chooses between the
    // loose pictures and the finished one, so exactly one of the two is active.
    void InitProc() {
        m_CakeGrpObj->SetActive(Until(kCakePicturesSolved));
        m_CakeSeikaiObj->SetActive(Once(kCakePicturesSolved));
        m_CakeInfo = kCakeStart;
        ModosuPictureCakeForHint();
    }
    // Calls `done` at once with whether all nine now stand upright.
    bool TapCakeButton(int cake) {
        int& angle = m_CakeInfo.at(cake);
        // The remainder brings the fourth quarter back to 0, so a cake at 3 stands upright after
        // one more tap.
        angle = (angle + 1) % static_cast<int>(m_Kakudo.size());
        PlaySound("PlaySetItemSound");
        Turn(cake);
        return std::ranges::all_of(m_CakeInfo, [](int index) { return index == 0; });
    }
    void DispCakeSeikai() { Run(CoDispCakeSeikai()); }
    // Turns only the nodes and leaves m_CakeInfo alone, so ModosuPictureCakeForHint can restore
    // the player's own angles.
    void SetSeikaiPictureCakeForHint() {
        for (NodeRef cake : m_CakeObj) cake->SetEuler(Vec3(0));
    }
    void ModosuPictureCakeForHint() {
        for (int cake = 0; cake < kCakes; ++cake) Turn(cake);
    }
    const std::array<int, kCakes>& Angles() const { return m_CakeInfo; }

private:
    // Index 2 gives 180 degrees about y. An index outside m_Kakudo would throw, which the
    // remainder in TapCakeButton prevents.
    void Turn(int cake) { m_CakeObj.at(cake)->SetEuler({0, m_Kakudo.at(m_CakeInfo[cake]), 0}); }

    Routine CoDispCakeSeikai() {
        SendToRoom("PlaySmokeSound");
        NodeRef smoke = Instantiate(m_EffSmokePrefab, FindTagged(tag::kRoomController));
        smoke->SetPosition(kSmokeAt);
        // The smoke gets half a second before the pictures are swapped behind it, and the finished
        // picture then stays in view for two seconds before the screen changes.
        co_await Seconds(0.5f);
        m_CakeGrpObj->Hide();
        m_CakeSeikaiObj->Show();
        co_await Seconds(2);
        GoToScreen(kCakePictureShownScreen);
    }

    std::array<int, kCakes> m_CakeInfo = kCakeStart;
};
DOORS_COMPONENT(R113ShikakePictureCake, FIELDS(m_CakeGrpObj, m_CakeSeikaiObj, m_CakeObj, m_Kakudo, m_EffSmokePrefab),
                OPERATIONS(InitProc, DispCakeSeikai, SetSeikaiPictureCakeForHint, ModosuPictureCakeForHint));

// The nine buttons over the pictures. The walkthrough reads each picture's quarter turns.
class R113ShikakePictureCakeScreen : public ScreenPuzzle {
public:
    // The buttons count from 1 and the cakes from 0, so button 9 turns cake 8.
    void OnCakeButton1() { ButtonProc(0); }
    void OnCakeButton2() { ButtonProc(1); }
    void OnCakeButton3() { ButtonProc(2); }
    void OnCakeButton4() { ButtonProc(3); }
    void OnCakeButton5() { ButtonProc(4); }
    void OnCakeButton6() { ButtonProc(5); }
    void OnCakeButton7() { ButtonProc(6); }
    void OnCakeButton8() { ButtonProc(7); }
    void OnCakeButton9() { ButtonProc(8); }
    void MoveEnd() { DispLockImage(true); }

    std::vector<int> Entry() const override {
        const auto& angles = m_ShikakePictureCake->Angles();
        return {angles.begin(), angles.end()};
    }

private:
    void OnCreate() override { m_ShikakePictureCake = RoomObject(kCakePath)->Get<R113ShikakePictureCake>(); }

    void ButtonProc(int cake) {
        if (m_OnButton) return;
        m_OnButton = true;
        TapCakeButtonCallback(m_ShikakePictureCake->TapCakeButton(cake));
    }
    // A tap that does not solve the puzzle frees the buttons at once. After the solving tap
    // m_OnButton stays set, so a further tap can't turn a cake away during the second before the
    // screen changes.
    void TapCakeButtonCallback(bool kaijo) {
        if (!kaijo) {
            m_OnButton = false;
            return;
        }
        SaveEvent(kCakePicturesSolved);
        UnlockLockImage();
        UnDispMoveButton();
        App::onMoveLock = true;
        GoToScreenAfter(*this, kCakePicturesSolvedScreen, 1);
    }

    Ref<R113ShikakePictureCake> m_ShikakePictureCake;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R113ShikakePictureCakeScreen,
                OPERATIONS(OnCakeButton1, OnCakeButton2, OnCakeButton3, OnCakeButton4, OnCakeButton5, OnCakeButton6,
                           OnCakeButton7, OnCakeButton8, OnCakeButton9, MoveEnd));

// The mouse that takes the cream, shows it, and puts it into the cup.
class R113CharaNezumi : public Component {
public:
    NodeRef m_CreamObj;

    // Undoes whatever SetPosUseCream and the clips changed: place, cream and pose.
    void SetStartPos() {
        GetNode().SetPosition(m_StartPos);
        m_CreamObj->Hide();
        m_Animator->Play("idle");
    }
    void UketoruItemCream() { m_Animator->SetTrigger("miseru"); }
    void SetPosUseCream() { GetNode().SetPosition(kUseCreamAt); }
    void UseItemCream() {
        m_Animator->SetTrigger("use");
        SendToRoom("IreruCream");
    }
    void AnimationEventDispCream9() { m_CreamObj->Show(); }
    void AnimationEventEndMiseru19() { GoToScreenAfter(*this, kMouseShowedCreamScreen, 1); }

private:
    void OnCreate() override {
        m_Animator = Get<Animator>();
        // The place must be recorded here, before Start calls SetStartPos. Otherwise the mouse
        // would be moved to the origin.
        m_StartPos = GetNode().Position();
    }
    void Start() override { SetStartPos(); }

    Ref<Animator> m_Animator;
    Vec3 m_StartPos{0};
};
DOORS_COMPONENT(R113CharaNezumi, FIELDS(m_CreamObj),
                OPERATIONS(SetStartPos, UketoruItemCream, SetPosUseCream, UseItemCream, AnimationEventDispCream9,
                           AnimationEventEndMiseru19));

// The mouse asks for the cream with a bubble, and takes it.
class R113ShikakeNezumiScreen : public Component {
public:
    NodeRef m_FukidashiObj;

    void OnNezumiButton() {
        // Without the cream selected the tap does nothing. With it, the event is saved and the
        // item removed together, before the delayed screen change.
        if (!IsItemSelected(kCream)) return;
        SaveEvent(kCreamGiven);
        DeleteItem(kCream);
        m_FukidashiObj->Hide();
        StartCinema();
        GoToScreenAfter(*this, kMouseTookCreamScreen, 1);
    }

private:
    void Start() override { m_FukidashiObj->Show(); }
};
DOORS_COMPONENT(R113ShikakeNezumiScreen, FIELDS(m_FukidashiObj), OPERATIONS(OnNezumiButton));

// Turns the four dials of the first lock one by one, as the answer reads them.
class R113Answer2 : public AnswerBase {
    // Borrows the four dials and sets them to zero, so the answer starts from unturned dials
    // wherever the player left them.
    void BackUpGameObjectState() override {
        m_DialObj = BorrowNumbered(fmt::format("{}/r113_shikake_dial", kDialPath), 4);
        for (NodeRef dial : m_DialObj) dial->SetEuler(Vec3(0));
    }
    void SetObjectState() override {
        constexpr std::array<float, 4> kAnswer{-90, -180, 90, -180};
        int turned = 0;
        // Turns the page into the number of dials already at their answer. Pages not listed, such
        // as 3 or 6, leave the dials as they are.
        switch (m_PageNo) {
            case 0: turned = 0; break;
            case 2:
            case 4: turned = 1; break;
            case 5:
            case 7: turned = 2; break;
            case 8:
            case 10: turned = 3; break;
            case 11: turned = 4; break;
            default: return;
        }
        // Sets all four dials every time, so paging backward works too. Page 7 gives -90, -180, 0,
        // 0, and going back to page 4 returns the second dial to 0.
        for (int dial = 0; dial < 4; ++dial) m_DialObj.at(dial)->SetEuler({0, 0, dial < turned ? kAnswer[dial] : 0});
    }

    std::vector<NodeRef> m_DialObj;
};
DOORS_COMPONENT(R113Answer2, BASE(AnswerBase));

}  // namespace doors
