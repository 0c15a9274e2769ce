// The box with twenty buttons on its lid and an inner lid inside, the ten buttons of the medicine shelf pressed in
// order, the five switches, the test tube, and the book whose pages hold clues.
#include "engine/draw/mesh_renderer.h"
#include "engine/motion/animator.h"
#include "rooms/r121/controller.h"
#include "units/pieces/button_set.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r121;

namespace {

constexpr Vec3 kBoxLidOpen{-110, 0, 0};
constexpr float kUchiFutaUp = 1.9972f, kLiftTime = 0.2f;
const Vec3 kBookHeldAt{-25.3f, 3.2f, -4.2f};
// Taken from the shelf, the book is held up, turned round to show its pages.
constexpr Vec3 kBookHeldEuler{0, 0, -90};
constexpr std::string_view kHakoButtonKey = "HakoButton", kSwitch5Key = "Switch5";

std::vector<int> LoadPass(std::string_view key, size_t count) {
    std::vector<int> states(count, 0);
    auto found = App::shikakePass.find(std::string(key));
    if (found == App::shikakePass.end() || found->second.size() != count) return states;
    for (size_t i = 0; i < count; ++i) states[i] = found->second[i] == '1' ? 1 : 0;
    return states;
}

void SavePass(std::string_view key, const std::vector<int>& states) {
    std::string digits;
    for (int state : states) digits += char('0' + state);
    App::shikakePass[std::string(key)] = digits;
}

// What the three puzzle screens do once solved.
void Solved(Component& screen, NodeRef buttons, int eventNo, std::string_view passKey, int screenNo) {
    UnlockLockImage();
    buttons->Hide();
    SaveEvent(eventNo);
    if (!passKey.empty()) App::shikakePass.erase(std::string(passKey));
    UnDispMoveButton();
    GoToScreenAfter(screen, screenNo, 1);
}

void SetColor(NodeRef part, Color color) { part->Get<MeshRenderer>()->color = color; }

}  // namespace

class R121ShikakeHako : public ButtonSet {
public:
    NodeRef m_HakoFutaObj, m_HakoUchiFutaObj;

    void InitProc() override {
        ButtonSet::InitProc();
        m_HakoFutaObj->SetEuler(Once(kBoxSolved) ? kBoxLidOpen : Vec3(0));
    }
    void OpenHakoFuta() {
        PlaySound("PlayOpenBoxSound");
        Animate(m_HakoFutaObj).TurnBy(kBoxLidOpen, 0.8f).Then(this, [] { GoToScreen(kBoxOpenScreen); });
    }
};
DOORS_COMPONENT(R121ShikakeHako, BASE(ButtonSet), FIELDS(m_HakoFutaObj, m_HakoUchiFutaObj), OPERATIONS(OpenHakoFuta));

// Twenty on/off buttons, coloured on the box itself while the screen is open. The input lasts the visit.
class R121ShikakeHakoButtonScreen : public ScreenPuzzle {
public:
    std::vector<int> m_Kaito = std::vector<int>(20, 0);
    Color m_OffColor = kWhite, m_OnColorLeft = Color::Bytes(109, 86, 188), m_OnColorRight = Color::Bytes(141, 210, 231);

    std::vector<int> Entry() const override { return m_InputAngo; }
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }
    void ButtonProc(int button) {
        if (std::exchange(m_OnButton, true)) return;
        PlaySound("PlayButtonTapSound");
        int& state = m_InputAngo.at(button);
        state = 1 - state;
        Colour(button);
        SavePass(kHakoButtonKey, m_InputAngo);
        m_OnButton = false;
    }
    // A right pattern opens the box whether or not its clues were seen in their own views: the book's cover and the
    // poster read from across the study give it just as well.
    void OnOKButton() {
        const bool answer = m_Kaito.empty() || std::equal(m_Kaito.begin(), m_Kaito.end(), m_InputAngo.begin());
        if (answer)
            Solved(*this, m_GrpButtonObj, kBoxSolved, kHakoButtonKey, kBoxSolvedScreen);
        else
            m_Refusal.Show(m_GrpButtonObj);
    }

private:
    void OnCreate() override {
        m_ShikakeHakoObj = RoomObject(kHakoPath);
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
        for (int i = 1; i <= 20; ++i)
            m_HakoButtonObj.push_back(
                m_ShikakeHakoObj->Find(fmt::format("r121_shikake_hako_button/r121_shikake_hako_button{}", i)));
        m_InputAngo = LoadPass(kHakoButtonKey, 20);
        if (auto box = m_ShikakeHakoObj->TryGet<R121ShikakeHako>()) m_WholeGrpObj = box->m_ButtonGrpObj;
        m_ShikakeHakoObj->Send("UnDispButtonGrp");
        for (int i = 0; i < 20; ++i) Colour(i);
    }
    void OnDestroy() override {
        if (m_ShikakeHakoObj) m_ShikakeHakoObj->Send("DispButtonGrp");
    }
    // The lid's whole set, shown once the screen is left, keeps the colours as set.
    void Colour(int button) {
        const Color color = m_InputAngo[button] == 0 ? m_OffColor : button < 10 ? m_OnColorLeft : m_OnColorRight;
        SetColor(m_HakoButtonObj.at(button), color);
        if (m_WholeGrpObj)
            if (NodeRef whole = m_WholeGrpObj->Find(fmt::format("Whole{}", button + 1))) SetColor(whole, color);
    }

    NodeRef m_ShikakeHakoObj, m_GrpButtonObj, m_WholeGrpObj;
    Refusal m_Refusal;
    std::vector<NodeRef> m_HakoButtonObj;
    std::vector<int> m_InputAngo = std::vector<int>(20, 0);
    bool m_OnButton = false;
};

static void AddBoxButtons(ClassBuilder<R121ShikakeHakoButtonScreen>& builder) {
    for (int i = 0; i < 20; ++i)
        builder.OperationAs(fmt::format("OnHakoButton{}", i + 1),
                            [i](R121ShikakeHakoButtonScreen& screen) { screen.ButtonProc(i); });
}
DOORS_COMPONENT(R121ShikakeHakoButtonScreen, FIELDS(m_Kaito, m_OffColor, m_OnColorLeft, m_OnColorRight),
                OPERATIONS(MoveEnd, OnOKButton), AddBoxButtons(builder));

// The inner lid: lifted at the first tap, and what lies under it taken at the second. Leaving puts it back down,
// also halfway through its lift.
class R121ShikakeUchiFutaScreen : public Component {
public:
    void OnFutaButton() {
        if (std::exchange(m_OnButton, true)) return;
        if (!m_OnPickUp) return Lift();
        if (Until(kScrewdriverTaken)) {
            SaveEvent(kScrewdriverTaken);
            GetItem(kScrewdriver);
            UnDispGetItem(kScrewdriver);
        }
        m_OnButton = false;
    }

private:
    void OnCreate() override {
        m_UchiFutaObj = RoomObject(kUchiFutaPath);
        m_UchiFutaPosBK = m_UchiFutaObj->Position();
    }
    // The tap on the ring that brought the player here lifts the lid at once.
    void Start() override {
        if (!std::exchange(m_OnButton, true)) Lift();
    }
    void Lift() {
        m_OnPickUp = true;
        PlaySound("PlaySetItemSound");
        m_Lift =
            Animate(m_UchiFutaObj).MoveTo(Axis::y, kUchiFutaUp, kLiftTime).Then(this, [this] { m_OnButton = false; });
    }
    void OnDestroy() override {
        m_Lift.Kill();
        if (m_OnPickUp && m_UchiFutaObj) m_UchiFutaObj->SetPosition(m_UchiFutaPosBK);
    }

    NodeRef m_UchiFutaObj;
    Vec3 m_UchiFutaPosBK{0};
    Tween m_Lift;
    bool m_OnPickUp = false, m_OnButton = false;
};
DOORS_COMPONENT(R121ShikakeUchiFutaScreen, OPERATIONS(OnFutaButton));

// Ten buttons of the medicine shelf, each pressed once, in an order. A wrong order puts them all out.
class R121ShikakeJunbanOshi10Screen : public ScreenPuzzle {
public:
    std::vector<int> m_Kaito = std::vector<int>(10, 0);
    Color m_OffColor = Color::Bytes(128, 128, 128), m_OnColor = kWhite;

    std::vector<int> Entry() const override { return m_InputAngo; }
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }
    void ButtonProc(int button) {
        const int number = button + 1;
        if (std::ranges::find(m_InputAngo, number) != m_InputAngo.end()) return;
        PlaySound("PlayButtonTapSound");
        SetColor(m_ButtonObj.at(button), m_OnColor);
        m_InputAngo.at(m_InputAngoIndex) = number;
        if (m_InputAngoIndex <= 8) ++m_InputAngoIndex;
    }
    void OnOKButton() {
        if (Once(kMicroscopeSeen) && m_InputAngo == m_Kaito) {
            Solved(*this, m_GrpButtonObj, kDrawersSolved, {}, kDrawersSolvedScreen);
            return;
        }
        m_Refusal.Show(m_GrpButtonObj);
        ClearColor();
    }

private:
    void OnCreate() override {
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
        for (int i = 1; i <= 10; ++i)
            m_ButtonObj.push_back(RoomObject(fmt::format("{}/{}{}", kDrawerButtonsPath, kDrawerButtonsPath, i)));
        SendToRoom("UnDispKusuriTanaButtonGrp");
        ClearColor();
    }
    void OnDestroy() override {
        if (NodeRef room = TryFindTagged(tag::kRoomController)) room->Send("DispKusuriTanaButtonGrp");
    }
    void ClearColor() {
        for (NodeRef button : m_ButtonObj) SetColor(button, m_OffColor);
        std::ranges::fill(m_InputAngo, 0);
        m_InputAngoIndex = 0;
    }

    NodeRef m_GrpButtonObj;
    Refusal m_Refusal;
    std::vector<NodeRef> m_ButtonObj;
    std::vector<int> m_InputAngo = std::vector<int>(10, 0);
    size_t m_InputAngoIndex = 0;
};

static void AddDrawerButtons(ClassBuilder<R121ShikakeJunbanOshi10Screen>& builder) {
    for (int i = 0; i < 10; ++i)
        builder.OperationAs(fmt::format("OnButton{}", i + 1),
                            [i](R121ShikakeJunbanOshi10Screen& screen) { screen.ButtonProc(i); });
}
DOORS_COMPONENT(R121ShikakeJunbanOshi10Screen, FIELDS(m_Kaito, m_OffColor, m_OnColor), OPERATIONS(MoveEnd, OnOKButton),
                AddDrawerButtons(builder));

// Five switches, up or down; they keep their places for the visit.
class R121ShikakeSwitch5Screen : public ScreenPuzzle {
public:
    std::vector<int> m_Ango = std::vector<int>(5, 0);
    std::vector<Vec3> m_ButtonRotate{{35, 0, 0}, {-35, 0, 0}};

    std::vector<int> Entry() const override { return m_States; }
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }
    // Every tap counts at once, on any switch: a flip still on show is cut short for the next.
    void ButtonProc(int button) {
        PlaySound("PlayButtonTapSound");
        int& state = m_States.at(button);
        state = 1 - state;
        SavePass(kSwitch5Key, m_States);
        Tween& flip = m_Flip.at(button);
        flip.Kill();
        flip = Animate(m_SwitchButtonObj.at(button)).TurnTo(m_ButtonRotate.at(state), 0.1f);
    }
    void OnOKButton() {
        if (Once(kFlaskClueSeen) && m_States == m_Ango)
            Solved(*this, m_GrpButtonObj, kSwitchesSolved, kSwitch5Key, kHatchRisingScreen);
        else
            m_Refusal.Show(m_GrpButtonObj);
    }

private:
    void OnCreate() override {
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
        for (int i = 1; i <= 5; ++i)
            m_SwitchButtonObj.push_back(RoomObject(fmt::format("{}/r121_shikake_switch{}", kSwitchPath, i)));
        m_States = LoadPass(kSwitch5Key, 5);
        for (size_t i = 0; i < 5; ++i) m_SwitchButtonObj[i]->SetEuler(m_ButtonRotate.at(m_States[i]));
    }

    NodeRef m_GrpButtonObj;
    Refusal m_Refusal;
    std::vector<NodeRef> m_SwitchButtonObj;
    std::vector<int> m_States = std::vector<int>(5, 0);
    std::array<Tween, 5> m_Flip;
};

static void AddSwitchButtons(ClassBuilder<R121ShikakeSwitch5Screen>& builder) {
    for (int i = 0; i < 5; ++i)
        builder.OperationAs(fmt::format("OnButton{}", i + 1),
                            [i](R121ShikakeSwitch5Screen& screen) { screen.ButtonProc(i); });
}
DOORS_COMPONENT(R121ShikakeSwitch5Screen, FIELDS(m_Ango, m_ButtonRotate), OPERATIONS(MoveEnd, OnOKButton),
                AddSwitchButtons(builder));

class R121ShikakeShikenkan : public Component {
public:
    NodeRef m_LiquidObj, m_LiquidHintObj;

    void InitProc() {
        m_LiquidObj->SetActive(Until(kTubePoured));
        m_LiquidHintObj->SetActive(Once(kTubePoured));
    }
    void DispLiquidHint() {
        SendToRoom("PlaySosoguWaterSound");
        m_LiquidHintObj->Show();
        m_LiquidObj->Hide();
    }
};
DOORS_COMPONENT(R121ShikakeShikenkan, FIELDS(m_LiquidObj, m_LiquidHintObj), OPERATIONS(InitProc, DispLiquidHint));

// The book on the shelf: taken and opened at its cover, its first page turned over and back. Hint pages pose it
// without changing where the player left it.
class R121ItemBook : public Component {
public:
    enum Status { CONST_CLOSE_BOOK, CONST_OPEN_BOOK, CONST_OPEN_P1, CONST_CLOSE_P1 };

    int Status() const { return m_BookStatus; }
    void TapBook() {
        switch (m_BookStatus) {
            case CONST_CLOSE_BOOK:
                m_BookStatus = CONST_OPEN_BOOK;
                OpenBook();
                break;
            case CONST_OPEN_BOOK:
            case CONST_CLOSE_P1:
                m_BookStatus = CONST_OPEN_P1;
                SaveEvent(kBookPageOpened);
                PlaySound("PlayBookTurnPageSound");
                m_Animator->SetTrigger("openPage1");
                break;
            default:
                m_BookStatus = CONST_CLOSE_P1;
                PlaySound("PlayBookTurnPageSound");
                m_Animator->SetTrigger("closePage1");
        }
    }
    void OpenBook() {
        m_Opening.Stop();
        m_Opening = Run(CoOpenBook());
    }
    // Back on the shelf, closed. What is still on its way there is stopped first.
    void ModosuBook() {
        OkuBookForHint();
        m_BookStatus = CONST_CLOSE_BOOK;
    }
    void OkuBookForHint() {
        StopMoving();
        At(m_BookPosBK, m_BookRotateBK).ApplyTo(Self());
        m_Animator->Play("closeBookStatus");
    }
    void DispPage1ForHint() {
        StopMoving();
        At(kBookHeldAt, kBookHeldEuler).ApplyTo(Self());
        m_Animator->Play("openBookStatus");
    }
    void DispPage2ForHint() {
        StopMoving();
        At(kBookHeldAt, kBookHeldEuler).ApplyTo(Self());
        m_Animator->Play("openPage1Status");
    }
    void ModosuBookForHint() {
        if (m_BookStatus == CONST_CLOSE_BOOK)
            OkuBookForHint();
        else if (m_BookStatus == CONST_OPEN_P1)
            DispPage2ForHint();
        else
            DispPage1ForHint();
    }

private:
    void OnCreate() override {
        m_Animator = Get<Animator>();
        m_BookPosBK = GetNode().Position();
        m_BookRotateBK = GetNode().Euler();
        m_BookStatus = CONST_CLOSE_BOOK;
        m_Animator->Play("closeBookStatus");
    }
    NodeRef Self() { return GetNode(); }
    void StopMoving() {
        m_Opening.Stop();
        m_Move.Kill();
        m_Turn.Kill();
    }
    Routine CoOpenBook() {
        PlaySound("PlayTakeBookSound");
        m_Move = Animate(Self()).MoveTo(kBookHeldAt, 0.2f);
        m_Turn = Animate(Self()).TurnTo(kBookHeldEuler, 0.2f);
        co_await Seconds(0.2f);
        PlaySound("PlayBookTurnPageSound");
        m_Animator->SetTrigger("openBook");
        // The bolts' rings are drawn inside the cover: the open book is their clue read.
        SaveEvent(kBookPageOpened);
    }

    Ref<Animator> m_Animator;
    Vec3 m_BookPosBK{0}, m_BookRotateBK{0};
    int m_BookStatus = CONST_CLOSE_BOOK;
    RoutineHandle m_Opening;
    Tween m_Move, m_Turn;
};
DOORS_COMPONENT(R121ItemBook, OPERATIONS(TapBook, OpenBook, ModosuBook, OkuBookForHint, DispPage1ForHint,
                                         DispPage2ForHint, ModosuBookForHint));

class R121ShikakeBookScreen : public Component {
public:
    void OnBookButton() {
        if (std::exchange(m_OnButton, true)) return;
        m_BookObj->Send("TapBook");
        After(0.8f, [this] { m_OnButton = false; });
    }

private:
    void OnCreate() override { m_BookObj = RoomObject(kBookPath); }
    void OnDestroy() override {
        if (m_BookObj) m_BookObj->Send("ModosuBook");
    }

    NodeRef m_BookObj;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R121ShikakeBookScreen, OPERATIONS(OnBookButton));

}  // namespace doors
