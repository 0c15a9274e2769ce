/*
 * Runs the shelf ornaments of the room: little houses lit with keys, mouse figures that can be
 * lifted, and a snowman that steps through pictures. For the houses and the mice, one component
 * holds the nodes in the room and poses them, while a separate screen component takes the taps and
 * reaches it through RoomObject. What has been lit or lifted is kept in event flags, and the
 * snowman's picture in App::shikakePass. Each screen holds m_OnButton raised while it deals with a
 * tap, so that a second tap can't start the same thing twice.
 */
#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "rooms/r116/controller.h"
#include "rooms/r116/names.h"

namespace doors::r116 {

// Five little houses on the cottage's shelf: each door takes its own key and lights its windows; all five lit open
// the hatch below them.
class R116ShikakeOkimonoHouse : public Component {
public:
    std::vector<NodeRef> m_AkariObj = std::vector<NodeRef>(5);
    NodeRef m_HatchObj;
    // Entry i is the flag of the house at m_AkariObj[i]. The screen's m_EventNo follows the same
    // order, so both must change together, or a door would save one house and light another.
    static constexpr int kEvents[] = {kHouse1Lit, kHouse2Lit, kHouse3Lit, kHouse4Lit, kHouse5Lit};

    void InitProc() {
        for (size_t house = 0; house < m_AkariObj.size(); ++house) m_AkariObj[house]->SetActive(Once(kEvents[house]));
        m_HatchObj->SetEuler({Once(kHousesLit) ? 90.f : 0.f, 0, 0});
    }
    // Whether that made all five lit.
    bool LightOnHouse(int house) {
        m_AkariObj.at(house)->Show();
        Animate(m_AkariObj[house]).PunchScale(Vec3(0.8f), 1.2f, 3);
        // The caller must have saved this house's own flag already, since the test reads all five
        // from the events. If the other four are lit, the call for the last house returns true
        // only because OnDoorButton saves first.
        if (!AreAllEventsSet({std::begin(kEvents), std::end(kEvents)})) return false;
        // Saved before the routine starts, so that InitProc finds the hatch open on a later load
        // even if the routine is cut short.
        SaveEvent(kHousesLit);
        Run(CoAllLit());
        return true;
    }
    void OpenHatch() {
        PlaySound("PlayOpenBoxSound");
        // The turn is relative: it expects the hatch shut at 0 and ends at the 90 degrees that
        // InitProc sets outright. Run on an open hatch, it would go on to 180.
        Animate(m_HatchObj).TurnBy({90, 0, 0}, 0.8f).Then(this, [] { GoToScreen(kHatchOpenScreen); });
    }

private:
    Routine CoAllLit() {
        StartCinema();
        co_await Seconds(1);
        GoToScreen(kHousesLitScreen);
    }
};
DOORS_COMPONENT(R116ShikakeOkimonoHouse, FIELDS(m_AkariObj, m_HatchObj), OPERATIONS(InitProc, OpenHatch));

// One house's door.
class R116ShikakeOkimonoHouseScreen : public Component {
public:
    // Lies outside the indexes 0 to 4, so a screen that was given no house is caught before either
    // list is read.
    static constexpr int kNoHouse = 9;
    int m_HouseNo = kNoHouse;
    // This list and the next are both indexed by m_HouseNo: house 2 takes kHouseKey3 and saves
    // kHouse3Lit.
    std::vector<int> m_ItemNo{kHouseKey1, kHouseKey2, kHouseKey3, kHouseKey4, kHouseKey5};
    std::vector<int> m_EventNo{kHouse1Lit, kHouse2Lit, kHouse3Lit, kHouse4Lit, kHouse5Lit};

    void OnDoorButton() {
        if (App::onMoveLock) return;
        if (m_HouseNo == kNoHouse) {
            PlaySound("PlayLockKeySound");
            return;
        }
        // A house already lit ignores the tap, as its key has been deleted and can't be asked for
        // again.
        if (m_OnButton || Once(m_EventNo.at(m_HouseNo))) return;
        m_OnButton = true;
        if (!IsItemSelected(m_ItemNo.at(m_HouseNo))) {
            // Locked without its key: the little door rattles in its frame.
            RoomObject(fmt::format("HouseDoor{}", m_HouseNo + 1))->Send("OnRattle");
            m_OnButton = false;
            return;
        }
        PlaySound("PlayUnlockKeySound");
        SaveEvent(m_EventNo[m_HouseNo]);
        DeleteItem(m_ItemNo[m_HouseNo]);
        // After the fifth the screen stays busy until it is replaced.
        if (!RoomObject(kHousesPath)->Get<R116ShikakeOkimonoHouse>()->LightOnHouse(m_HouseNo)) m_OnButton = false;
    }

private:
    bool m_OnButton = false;
};
DOORS_COMPONENT(R116ShikakeOkimonoHouseScreen, FIELDS(m_HouseNo, m_ItemNo, m_EventNo), OPERATIONS(OnDoorButton));

// Three mouse figures that can be lifted and tipped to show their bases, and put back.
class R116ShikakeOkimonoNezumi : public Component {
public:
    std::vector<NodeRef> m_OkimonoNezumiObj = std::vector<NodeRef>(3);
    Vec3 m_PickUpPos{-23.514f, 1.87f, -2.371f};

    void InitProc() { ResetOkimonoNezumiPos(); }
    // Every figure back on its place, whatever was moving it.
    void ResetOkimonoNezumiPos() {
        for (size_t i = 0; i < m_OkimonoNezumiObj.size(); ++i) {
            // Stopped first, or a running animation would carry the figure off again after it is
            // put back.
            Animate(m_OkimonoNezumiObj[i]).KillAll();
            m_OkimonoNezumiObj[i]->SetPosition(m_OkimonoNezumiPosBK.at(i));
            m_OkimonoNezumiObj[i]->SetEuler(Vec3(0));
        }
    }
    // On arrival, the figures not yet lifted rock on their shelf, to show that they can be picked up.
    void Wobble() {
        bool any = false;
        for (size_t i = 0; i < m_OkimonoNezumiObj.size(); ++i) {
            // The flags must be numbered in a row from kFigure1Lifted: figure 2 is looked up at
            // kFigure1Lifted + 2, and NezumiProc saves by the same sum.
            if (!Until(kFigure1Lifted + static_cast<int>(i))) continue;
            Animate(m_OkimonoNezumiObj[i]).PunchRotation({kWobble, 0, 0}, kWobbleTime, 3, 0.5f);
            any = true;
        }
        // One sound however many figures rock, and none once all three have been lifted.
        if (any) PlaySound("PlaySetItemSound");
    }
    void PickUpOkimonoNezumi(int figure, std::function<void()> done) {
        PlaySound("PlaySetItemSound");
        // A rock still running ends at rest first, so that the figure tips square.
        Animate(m_OkimonoNezumiObj.at(figure)).CompleteAll();
        // The move and the turn run side by side for the same time, so done, which hangs on the
        // turn alone, marks the end of both.
        Animate(m_OkimonoNezumiObj.at(figure)).MoveTo(m_PickUpPos, 0.2f);
        Animate(m_OkimonoNezumiObj[figure]).TurnBy({0, 0, -90}, 0.2f).Then(this, std::move(done));
    }
    // Undoes PickUpOkimonoNezumi. The turn is relative and cancels the earlier -90, so it is right
    // only for a figure fully tipped; the screen's m_OnButton holds it back until the lift has
    // ended.
    void ModosuOkimonoNezumi(int figure, std::function<void()> done) {
        Animate(m_OkimonoNezumiObj.at(figure)).MoveTo(m_OkimonoNezumiPosBK.at(figure), 0.1f);
        Animate(m_OkimonoNezumiObj[figure]).TurnBy({0, 0, 90}, 0.1f).Then(this, std::move(done));
    }

private:
    // Takes the resting places before anything has moved the figures. It must run before InitProc,
    // which reads them back.
    void OnCreate() override {
        for (NodeRef figure : m_OkimonoNezumiObj) m_OkimonoNezumiPosBK.push_back(figure->Position());
    }
    static constexpr float kWobble = 12, kWobbleTime = 0.6f;

    std::vector<Vec3> m_OkimonoNezumiPosBK;
};
DOORS_COMPONENT(R116ShikakeOkimonoNezumi, FIELDS(m_OkimonoNezumiObj, m_PickUpPos),
                OPERATIONS(InitProc, ResetOkimonoNezumiPos, Wobble));

class R116ShikakeOkimonoNezumiScreen : public Component {
public:
    NodeRef m_NezumiButtonObj, m_ModosuButtonObj;

    void OnNezumiButton1() { NezumiProc(0); }
    void OnNezumiButton2() { NezumiProc(1); }
    void OnNezumiButton3() { NezumiProc(2); }
    void OnModosuButton() {
        if (m_OnButton || !m_OnPickUp) return;
        m_OnButton = true;
        Figures()->ModosuOkimonoNezumi(m_PickUpNo, [this] {
            // Cleared only when the figure is down, so a screen closed halfway still has OnDestroy
            // reset it.
            m_OnPickUp = false;
            DispOkimonoNezumiButton();
            m_OnButton = false;
        });
    }
    void DispOkimonoNezumiButton() {
        m_NezumiButtonObj->Show();
        m_ModosuButtonObj->Hide();
    }

private:
    static Ref<R116ShikakeOkimonoNezumi> Figures() { return RoomObject(kFiguresPath)->Get<R116ShikakeOkimonoNezumi>(); }
    void OnCreate() override {
        DispOkimonoNezumiButton();
        m_OnPickUp = false;
    }
    // A figure left lifted, or still on its way up, goes back to its place with the screen.
    void OnDestroy() override {
        if (!m_OnPickUp) return;
        // The lookup may find no controller, and then the reset is skipped.
        if (NodeRef room = TryFindTagged(tag::kRoomController)) room->Find(kFiguresPath)->Send("ResetOkimonoNezumiPos");
    }
    void NezumiProc(int figure) {
        if (Once(kDigitLockOpen) || m_OnButton || App::onMoveLock) return;
        m_OnButton = true;
        // Raised as the lift starts, not when it ends, which is what lets OnDestroy catch a figure
        // in mid-air.
        m_OnPickUp = true;
        m_PickUpNo = figure;
        // Saved at the first lift only; from then on Wobble leaves this figure still.
        if (Until(kFigure1Lifted + figure)) SaveEvent(kFigure1Lifted + figure);
        Figures()->PickUpOkimonoNezumi(figure, [this] {
            m_NezumiButtonObj->Hide();
            m_ModosuButtonObj->Show();
            m_OnButton = false;
        });
    }

    bool m_OnPickUp = false, m_OnButton = false;
    int m_PickUpNo = 0;
};
DOORS_COMPONENT(R116ShikakeOkimonoNezumiScreen, FIELDS(m_NezumiButtonObj, m_ModosuButtonObj),
                OPERATIONS(OnNezumiButton1, OnNezumiButton2, OnNezumiButton3, OnModosuButton, DispOkimonoNezumiButton));

// A snowman figure that, at each tap, shows the next of five pictures: a number with a snow crystal.
class R116ShikakeOkimonoYukidarumaScreen : public Component {
public:
    static constexpr std::string_view PASS_KEY_KESSHO = "YukidarumaKessho";
    // Entry i of both lists makes one picture, so they must be equally long and not empty.
    std::vector<PictureRef> m_SujiSprite, m_KesshoSprite;
    NodeRef m_SujiImage, m_KesshoImage;

    void OnYukidarumaButton() {
        if (m_OnButton || App::onMoveLock) return;
        m_OnButton = true;
        PlaySound("PlayButtonTapSound");
        Sequence()
            .Append(Animate(m_YukidarumaButtonObj).ScaleTo(1.2f, 0.05f))
            .Append(Animate(m_YukidarumaButtonObj).ScaleTo(1, 0.05f))
            .Call(this, [this] {
                // Wraps round: with five pictures, index 4 goes to (4 + 1) % 5 = 0.
                m_ImageIndex = (m_ImageIndex + 1) % static_cast<int>(m_SujiSprite.size());
                App::shikakePass[std::string(PASS_KEY_KESSHO)] = std::to_string(m_ImageIndex);
                SetImage();
                m_OnButton = false;
            });
    }
    void SetImage() {
        m_SujiImage->Get<Image>()->picture = m_SujiSprite.at(m_ImageIndex);
        m_KesshoImage->Get<Image>()->picture = m_KesshoSprite.at(m_ImageIndex);
    }

private:
    void OnCreate() override {
        m_YukidarumaButtonObj = RoomObject("r116_okimono_yukidaruma_button");
        auto stored = App::shikakePass.find(std::string(PASS_KEY_KESSHO));
        m_ImageIndex = 0;
        // Takes a single digit and holds it to the last picture: with five pictures, "3" gives 3
        // and "7" gives min(7, 4) = 4, while an empty or longer text leaves 0. An index above 9
        // would not be read back, so ten pictures are the limit.
        if (stored != App::shikakePass.end() && stored->second.size() == 1 && std::isdigit(stored->second[0]))
            m_ImageIndex = std::min(stored->second[0] - '0', static_cast<int>(m_SujiSprite.size()) - 1);
        SetImage();
    }
    void OnDestroy() override {
        // The button is found in the room rather than owned by this screen, so a tap cut short
        // could leave it enlarged. Its animation is stopped before the scale is set, or it would
        // go on changing it.
        if (m_YukidarumaButtonObj) {
            Animate(m_YukidarumaButtonObj).KillAll();
            m_YukidarumaButtonObj->SetScale(Vec3(1));
        }
    }

    NodeRef m_YukidarumaButtonObj;
    int m_ImageIndex = 0;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R116ShikakeOkimonoYukidarumaScreen, FIELDS(m_SujiSprite, m_KesshoSprite, m_SujiImage, m_KesshoImage),
                OPERATIONS(OnYukidarumaButton, SetImage));

}  // namespace doors::r116
