// The light picture: six switches each light a cover over some of its twelve regions. Lit once each, the regions
// make the whole picture; a region lit twice shows an overlap mark.
#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r107/names.h"
#include "units/kind.h"
#include "units/unit_shikake.h"

namespace doors {

using namespace r107;

// Keeps which switches are on and, from them, how many lit covers lie over each region.
// R107ShikakePictureScreen passes the presses in and acts on the result. Neither array is saved:
// OnCreate starts with everything off.
class R107ShikakePicture : public Component {
public:
    static constexpr int kSwitches = 6, kRegions = 12;

    // The picture, cover and light lists are indexed by switch and need at least six entries each.
    // m_KaburiObj follows the order of marks in SetKaburiLight.
    std::vector<NodeRef> m_PictureObj, m_KaburiObj, m_CoverObj, m_AkariObj;
    Color m_CoverOnColor = kWhite, m_CoverOffColor = kWhite, m_AkariOnColor = kWhite, m_AkariOffColor = kWhite;
    NodeRef m_SpotLightSetAkariObj, m_WallHagurumaObj, m_NezumiKieruPictureObj;

    // Flips the switch; true once every region is lit exactly once.
    bool TapButton(int button) {
        m_OnSwitch[button] = m_OnSwitch[button] == 1 ? 0 : 1;
        // Adding on the way up and subtracting on the way down keeps each count equal to the
        // number of lit switches listing that region. With switches 1 and 4 on, regions 2, 4 and 5
        // stand at 2.
        for (int region : kLights[button]) m_KaburiCount[region] += m_OnSwitch[button] ? 1 : -1;
        ShowSwitches(m_OnSwitch);
        SetKaburiLight();
        return std::ranges::all_of(m_KaburiCount, [](int count) { return count == 1; });
    }
    const std::array<int, kSwitches>& Switches() const { return m_OnSwitch; }

    void DispSetItemDenkyu() {
        PlaySound("PlaySetPictureSideButtonSound");
        m_SpotLightSetAkariObj->Show();
    }
    void KieruNezumiPicture();
    // Shows the solved picture with the switches dark. The hint methods change only what is seen,
    // not m_OnSwitch or the counts, so ModosuForHint can bring the player's own state back.
    void DispSeikaiPictureForHint() {
        ShowSwitches({});
        for (int i = 0; i < kSwitches; ++i) m_PictureObj[i]->SetActive(kSeikai[i]);
        HideKaburi();
    }
    void SetSeikaiForHint() {
        ShowSwitches(kSeikai);
        HideKaburi();
    }
    void ModosuForHint() {
        ShowSwitches(m_OnSwitch);
        SetKaburiLight();
    }

private:
    // Switches 0, 1, 3 and 5 cover regions 0 to 11 once each. No other choice does: regions 0, 9
    // and 10 force 0, 3 and 5, region 8 then rules out 2, region 7 needs 1, and region 2 rules out
    // 4. It must be kept in step with kLights.
    static constexpr std::array<int, kSwitches> kSeikai{1, 1, 0, 1, 0, 1};
    static inline const std::array<std::vector<int>, kSwitches> kLights{
        {{0, 1, 3}, {2, 4, 5, 7}, {4, 6, 7, 8}, {6, 9}, {2, 4, 5}, {8, 10, 11}}};

    void OnCreate() override {
        m_SpotLightSetAkariObj->SetActive(Once(kBulbSet));
        m_NezumiKieruPictureObj->Hide();
        m_WallHagurumaObj->SetActive(Until(kPictureSolved));
        m_OnSwitch = {};
        m_KaburiCount = {};
        ShowSwitches(m_OnSwitch);
        HideKaburi();
    }

    void ShowSwitches(const std::array<int, kSwitches>& on) {
        for (int i = 0; i < kSwitches; ++i) {
            Paint(m_CoverObj[i], on[i] ? m_CoverOnColor : m_CoverOffColor);
            Paint(m_AkariObj[i], on[i] ? m_AkariOnColor : m_AkariOffColor);
            m_PictureObj[i]->SetActive(on[i] == 1);
        }
    }
    static void Paint(NodeRef node, Color color) {
        // A node without a renderer is left as it is.
        if (Ref<MeshRenderer> renderer = node->TryGet<MeshRenderer>()) renderer->color = color;
    }
    void HideKaburi() {
        for (NodeRef mark : m_KaburiObj) mark->Hide();
    }
    void SetKaburiLight() {
        const auto& n = m_KaburiCount;
        // Six regions can overlap. Region 4 alone is in three lists, so it has one mark for two
        // covers and another for three: with switches 1, 2 and 4 on it stands at 3 and only the
        // second shows.
        const bool marks[] = {n[2] > 1, n[4] == 2, n[4] > 2, n[5] > 1, n[6] > 1, n[7] > 1, n[8] > 1};
        for (size_t i = 0; i < m_KaburiObj.size() && i < std::size(marks); ++i) m_KaburiObj[i]->SetActive(marks[i]);
    }

    std::array<int, kSwitches> m_OnSwitch{};
    std::array<int, kRegions> m_KaburiCount{};
};
DOORS_COMPONENT(R107ShikakePicture,
                FIELDS(m_PictureObj, m_KaburiObj, m_CoverObj, m_AkariObj, m_CoverOnColor, m_CoverOffColor,
                       m_AkariOnColor, m_AkariOffColor, m_SpotLightSetAkariObj, m_WallHagurumaObj,
                       m_NezumiKieruPictureObj),
                OPERATIONS(DispSetItemDenkyu, KieruNezumiPicture, DispSeikaiPictureForHint, SetSeikaiForHint,
                           ModosuForHint));

void R107ShikakePicture::KieruNezumiPicture() {
    ShowSwitches({});
    for (NodeRef cover : m_PictureObj) cover->Hide();
    m_WallHagurumaObj->Hide();
    m_NezumiKieruPictureObj->Show();
    Paint(m_NezumiKieruPictureObj, kWhite);
    After(1, [] { PlaySound("PlayOpenPresentBoxSound"); });
    // The fade starts after one second, together with the sound, and takes five, so the view moves
    // on about six seconds after the call.
    Animate(m_NezumiKieruPictureObj).FadeTo(0, 5).Delay(1).Then(this, [] { GoToScreen(115); });
}

// The switches on the picture's frame. It has no OK: the picture judges itself at every switch.
class R107ShikakePictureScreen : public UnitShikake {
public:
    std::vector<int> Entry() const override {
        auto on = Picture()->Switches();
        return {on.begin(), on.end()};
    }

private:
    Ref<R107ShikakePicture> Picture() const { return RoomObject(kPicturePath)->Get<R107ShikakePicture>(); }
    // The press flips the switch and keeps the verdict; Unlock waits for OnPressEnd.
    void OnPress(int button) override { m_Solved = Picture()->TapButton(button); }
    void OnPressEnd(int /*button*/) override {
        if (m_Solved) Unlock();
    }
    bool CheckAngo() const override { return m_Solved; }

    bool m_Solved = false;
};
DOORS_UNIT(R107ShikakePictureScreen, UnitShikake, kind.Buttons(6).PathList().HintList(1).Message());

}  // namespace doors
