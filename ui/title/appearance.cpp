// Small components that fit a canvas to the screen, or an image to the selected room.
#include "core/common/stage_color.h"
#include "core/core.h"
#include "engine/canvas/canvas.h"

namespace doors {

class SetCanvasScale : public Component {
    void Start() override {
        bool wide = GetAspect::CheckAspect34() || GetAspect::CheckAspect4159() || GetAspect::CheckAspect23();
        bool tall = GetAspect::CheckAspect12() || GetAspect::CheckAspect919();
        Ref<CanvasScaler> scaler = Get<CanvasScaler>();
        scaler->match = wide ? 1 : 0;
        // Without its scaler a canvas grows whichever way keeps all of the reference in view.
        scaler->SetEnabled(wide || tall);
    }
};
DOORS_COMPONENT(SetCanvasScale);

class SetRoomColor : public Component {
public:
    std::vector<Color> m_RoomColor{kWhite, kWhite, kWhite};

private:
    void OnEnable() override { Get<Image>()->color = ColorOfStage(m_RoomColor, kWhite); }
};
DOORS_COMPONENT(SetRoomColor, FIELDS(m_RoomColor));

class SetThemeColor : public Component {
public:
    std::vector<Color> m_RoomThemeColor{
        Color::Bytes(147, 0, 4),     Color::Bytes(147, 0, 4),    Color::Bytes(255, 143, 76),
        Color::Bytes(200, 39, 45),   Color::Bytes(210, 86, 86),  Color::Bytes(160, 62, 52),
        Color::Bytes(121, 208, 150), Color::Bytes(41, 57, 164),  Color::Bytes(210, 29, 27),
        Color::Bytes(110, 115, 200), Color::Bytes(2, 72, 11),    Color::Bytes(75, 44, 30),
        Color::Bytes(122, 135, 58),  Color::Bytes(231, 0, 0),    Color::Bytes(47, 50, 162),
        Color::Bytes(238, 125, 127), Color::Bytes(104, 74, 147), Color::Bytes(145, 183, 103),
        Color::Bytes(39, 82, 191),   Color::Bytes(39, 60, 140),  Color::Bytes(39, 60, 140)};

private:
    void Start() override { Get<Image>()->color = ColorOfStage(m_RoomThemeColor, Color::Bytes(100, 100, 100)); }
};
DOORS_COMPONENT(SetThemeColor, FIELDS(m_RoomThemeColor));

// Where a native advertisement would stand.
struct SetNativeAd {
    float m_PosX, m_PosY, m_Width, m_Height;
};

}  // namespace doors
