// What the game controller lays over the room, judged by the picture.
#include "core/flow/gameplay_controller.h"
#include "ui/shell_test.h"

namespace doors {
namespace {

class OverlayTest : public ShellTest {
protected:
    // The middle lies inside the scope's opening and the edge outside it; the third point lies on
    // the interface.
    static constexpr glm::ivec2 kMiddle{270, 480}, kEdge{20, 760}, kMenuButton{50, 24};

    // Of the green channel.
    int Brightness(glm::ivec2 pixel) const {
        // Four bytes a pixel, green second: in a shot 540 wide, (20, 760) is byte 4 * (760 * 540 +
        // 20) + 1 = 1641681.
        Bitmap shot = player->Shot();
        return shot.rgba.at(4 * (pixel.y * shot.width + pixel.x) + 1);
    }
};

TEST_F(OverlayTest, DarknessScopeAndTransitionCoverTheRoomButNotTheInterfaceAndGoWithTheRoom) {
    Launch().Enter(kRoom);
    Ref<GameplayController> game = GameplayController::Instance();
    // Measured before anything covers the room, as the measure for all that follows.
    const int middle = Brightness(kMiddle), edge = Brightness(kEdge), button = Brightness(kMenuButton);

    game->DispScope();
    EXPECT_EQ(Brightness(kMiddle), middle);
    EXPECT_LT(Brightness(kEdge), edge / 4);
    game->UnDispScopeForHint();
    EXPECT_EQ(Brightness(kEdge), edge);
    game->ModosuScopeForHint();
    EXPECT_LT(Brightness(kEdge), edge / 4);

    // The scope is still on but spares the middle, so this drop is the darkness alone.
    game->DispKurayami();
    EXPECT_LT(Brightness(kMiddle), middle * 2 / 3);
    game->StartTransition(kBlack, {});
    player->Settle();
    EXPECT_LT(Brightness(kMiddle), 10);
    EXPECT_EQ(Brightness(kMenuButton), button);

    // Scope, darkness and transition are all left on, so leaving has to clear them.
    player->TapAndSettle("MenuButton");
    player->TapAndSettle("GoTitleButton");
    player->Enter(kRoom, Player::Entry::Continue);
    EXPECT_EQ(Brightness(kMiddle), middle);
    EXPECT_EQ(Brightness(kEdge), edge);
}

}  // namespace
}  // namespace doors
