// The 4 x 4 grid of shapes on the wall, in which each row, column and quarter has to hold every shape once.
#include "core/navigation/screen_controller.h"
#include "rooms/r103/layout.h"
#include "rooms/r103/names.h"
#include "rooms/r103/puzzle_screen.h"

namespace doors {

using namespace r103;

namespace {

// A cell holds a picture number: 0 is blank.
constexpr int kPictures = 5, kPanels = 12, kSolvedScreen = 754;
// Row by row, so a cell's index is row * 4 + column: the second row is 1, 2, 4, 3. The cells
// without a panel are 2, 3, 8 and 10.
const std::vector<int> kKaito{3, 4, 2, 1, 1, 2, 4, 3, 4, 1, 3, 2, 2, 3, 1, 4};
// The four cells that have no panel show their answer from the start.
constexpr std::array<int, kPanels> kCellOfPanel{0, 1, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15};
// An unfinished grid is kept under this key in App::shikakePass: written at each tap, read in
// OnCreate and erased once solved.
const std::string PASS_KEY_ZUKEI_PANEL = "ZukeiPanel";

}  // namespace

// The world half: it holds the grid and paints it on the panels. The grid and what is drawn can
// differ, since the answer page paints kKaito without touching the cells.
class R103ShikakeZukeiPanel : public Component {
public:
    NodeRef m_ShikakeHirakiLObj, m_ShikakeHirakiRObj, m_ShikakePanelGrpObj;
    Slide m_ShikakeSlideObj;
    // Indexed by picture number, so it needs kPictures entries with the blank one first.
    std::vector<PictureRef> m_PanelImage;

    void InitShikakeZukeiPanel() {
        m_ShikakePanelGrpObj->Hide();
        for (NodeRef door : {m_ShikakeHirakiLObj, m_ShikakeHirakiRObj}) {
            door->SetActive(Until(kPanelOpen));
            // OpenHiraki leaves the doors with no width, so they need their full scale back
            // wherever they are shown again.
            door->SetScale(1);
        }
        m_ShikakeSlideObj.SetOpen(Once(kPanelSolved));
    }
    // Painting from the grid also wipes an answer that DispPanelSeikai has drawn.
    void InitDispPanel() {
        Draw(m_ShikakeZukeiPanelPass);
        m_ShikakePanelGrpObj->Show();
    }
    // Only shows the answer: the grid stays as it was tapped.
    void DispPanelSeikai() { Draw(kKaito); }

    // True if that tap solved the grid.
    bool TapButtonProc(int buttonNo) {
        int& cell = m_ShikakeZukeiPanelPass[ChangeButtonNoToPassIndex(buttonNo)];
        // Steps through the pictures and back to blank: 3 becomes 4, and 4 becomes 5 % 5 = 0.
        cell = (cell + 1) % kPictures;
        // This has to come before the check, because SaveSolved erases the entry again.
        App::shikakePass[PASS_KEY_ZUKEI_PANEL] = ToDigits(m_ShikakeZukeiPanelPass);
        Draw(m_ShikakeZukeiPanelPass);
        if (CheckKaijo()) SaveSolved();
        return CheckKaijo();
    }
    bool CheckKaijo() const { return m_ShikakeZukeiPanelPass == kKaito; }
    const std::vector<int>& Entry() const { return m_ShikakeZukeiPanelPass; }

    // The answer page's shortcut. It paints the answer and records the success, but does not fill
    // in the grid, so Entry and CheckKaijo still go by the player's taps.
    void AutoUnlockProc() {
        GoToScreen(760);
        DispPanelSeikai();
        SaveSolved();
    }

    void OpenHiraki() {
        PlaySound("PlayOpenPanelSound");
        // Each door shrinks to no width and is then hidden. The callback copies `door`, as the
        // loop variable is gone by the time it runs.
        for (NodeRef door : {m_ShikakeHirakiLObj, m_ShikakeHirakiRObj})
            Animate(door).ScaleTo({0, 1, 1}, kOpenTime).Then(this, [door] { door->Hide(); });
    }
    void OpenSlide() {
        PlaySound("PlayKaitenPictureSound");
        m_ShikakeSlideObj.Open(kOpenTime);
    }

private:
    void OnCreate() override {
        for (int panel = 0; panel < kPanels; ++panel) {
            NodeRef node = m_ShikakePanelGrpObj->Find(fmt::format("r103_wall_shikake_panel{}", panel + 1));
            m_ShikakePanelRenderer[panel] = node->Get<MeshRenderer>();
            // Only the cells with a panel are blanked. The other four keep the answer that the
            // grid was initialised with.
            m_ShikakeZukeiPanelPass[ChangeButtonNoToPassIndex(panel)] = 0;
        }
        // Has to follow the blanking above, which would otherwise wipe the stored taps.
        if (auto stored = App::shikakePass.find(PASS_KEY_ZUKEI_PANEL); stored != App::shikakePass.end())
            ReadDigits(stored->second, m_ShikakeZukeiPanelPass, kAnyDigit.substr(0, kPictures));
    }

    // Takes a panel number from 0 to 11. Panel 2, for example, is cell 4, the first of the second
    // row, because cells 2 and 3 have no panel.
    static int ChangeButtonNoToPassIndex(int buttonNo) { return kCellOfPanel[buttonNo]; }
    static void SaveSolved() {
        SaveEvent(kPanelSolved);
        App::shikakePass.erase(PASS_KEY_ZUKEI_PANEL);
    }
    // Paints either the player's grid or the answer. It needs all 16 cells but reads only the 12
    // that have a panel.
    void Draw(const std::vector<int>& grid) {
        for (int panel = 0; panel < kPanels; ++panel)
            m_ShikakePanelRenderer[panel]->picture =
                Checked(m_PanelImage, grid[ChangeButtonNoToPassIndex(panel)], "panel picture");
    }

    // Starts as the answer for the sake of the four fixed cells; OnCreate blanks the rest.
    std::vector<int> m_ShikakeZukeiPanelPass = kKaito;
    std::array<Ref<MeshRenderer>, kPanels> m_ShikakePanelRenderer;
};
DOORS_COMPONENT(R103ShikakeZukeiPanel,
                FIELDS(m_ShikakeHirakiLObj, m_ShikakeHirakiRObj, m_ShikakeSlideObj, m_ShikakePanelGrpObj, m_PanelImage),
                OPERATIONS(InitShikakeZukeiPanel, InitDispPanel, DispPanelSeikai, AutoUnlockProc, OpenHiraki,
                           OpenSlide));

// Also shows the guide board, which explains the rules.
class R103ShikakeZukeiPanelScreen : public PuzzleScreen<R103ShikakeZukeiPanel> {
public:
    NodeRef m_ZukeiGuideObj;

    R103ShikakeZukeiPanelScreen() : PuzzleScreen(kPanelPath, kPanelSolved, kSolvedScreen) {}

    // The shapes stay hidden from InitShikakeZukeiPanel until the player has arrived here.
    void MoveEnd() override {
        UnitShikake::MoveEnd();
        m_World->InitDispPanel();
        m_ZukeiGuideObj->Hide();
    }

    void OnGuideButton() {
        if (TakeSystemTap()) DispZukeiGuide();
    }
    void OnZukeiGuideCloseButton() {
        if (!TakeSystemTap()) return;
        // m_OnButton stays set until the button's bounce ends, so neither the panels nor the guide
        // buttons react in between.
        Animate(m_ZukeiGuideObj->Find("CloseButton/Image")).PunchScale(Vec3(0.5f), 0.2f).Then(this, [this] {
            SendToUI("DispMenuButton");
            DispMoveButton();
            SetActiveItemSlot(true);
            App::onMoveLock = false;
            m_ZukeiGuideObj->Hide();
            m_OnButton = false;
        });
    }

private:
    // Claims the tap and blocks further ones. A caller that gets true must see to it that
    // m_OnButton is cleared later, or the screen's buttons stay dead.
    bool TakeSystemTap() {
        if (std::exchange(m_OnButton, true)) return false;
        PlaySound("PlaySystemButtonTapSound");
        return true;
    }
    void DispZukeiGuide() {
        SendToUI("UnDispMenuButton");
        UnDispMoveButton();
        SetActiveItemSlot(false);
        NodeRef picture = m_ZukeiGuideObj->Find("ZukeiGuideImage");
        // Shrunk before the board is shown, so that it never appears at full size before growing.
        picture->SetScale(0.3f);
        m_ZukeiGuideObj->Show();
        Animate(picture).ScaleTo(1, 0.3f).Then(this, [this] { m_OnButton = false; });
    }
};
// Makes OnPanelButton1 to OnPanelButton12, which pass 0 to 11 to TapButtonProc.
DOORS_COMPONENT(R103ShikakeZukeiPanelScreen, BASE(UnitShikake), FIELDS(m_ZukeiGuideObj),
                OPERATIONS(OnGuideButton, OnZukeiGuideCloseButton),
                Self::DescribeButtons(builder, "OnPanelButton", kPanels));

// Where the answer's shortcut leads: the solved grid, under a padlock that opens by itself.
class R103Screen760 : public ScreenController {
    void MoveEndProc() override {
        ScreenController::MoveEndProc();
        Run(AutoUnlockScreen());
    }
    // The padlock shows at once, opens after one second, and gives way to the solved screen after
    // two.
    static Routine AutoUnlockScreen() {
        SendToUI("DispCinemaLockImage", true);
        co_await Seconds(1);
        SendToUI("UnlockCinemaLockImage");
        co_await Seconds(1);
        SendToUI("DispCinemaLockImage", false);
        GoToScreen(kSolvedScreen);
    }
};
DOORS_COMPONENT(R103Screen760, BASE(ScreenController));

}  // namespace doors
