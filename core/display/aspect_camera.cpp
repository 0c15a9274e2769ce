/*
 * Keeps a camera's picture in one of six shapes by shrinking and centring its viewport. The shape
 * is chosen once, at the start; after that the viewport is worked out again when the screen size
 * differs from the one last fitted. A second camera, shared within the world, colours the bars.
 */
#include "core/common/screen_shape.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"

namespace doors {

// Fits its camera's viewport to the nearest shape that the game is laid out for. Bars fill the rest of the screen.
class AspectCamera : public Component {
public:
    Color backgroundColor = kBlack;

private:
    // The first AspectCamera to start makes it, and it outlives scene changes, so the
    // backgroundColor of later ones has no effect on it.
    static inline auto& _backgroundCamera = PerWorld<NodeRef>();

    static Vec2 TargetShape() {
        if (GetAspect::CheckAspect34()) return {3, 4};
        if (GetAspect::CheckAspect12()) return {1, 2};
        if (GetAspect::CheckAspect919()) return {9, 19.5f};
        if (GetAspect::CheckAspect4159()) return {41, 59};
        if (GetAspect::CheckAspect23()) return {2, 3};
        return {9, 16};
    }

    void Start() override {
        aspect = TargetShape();
        CreateBackgroundCamera();
        UpdateScreenRate();
    }

    void Update() override {
        // Refits after a resize or a rotation, but keeps the target shape chosen in Start.
        if (!IsChangeAspect()) UpdateScreenRate();
    }

    // True while the viewport has the target shape.
    bool IsChangeAspect() const { return ScreenSize() == m_FittedSize; }

    void CreateBackgroundCamera() const {
        if (_backgroundCamera) return;
        _backgroundCamera = Node::Make("Background Color Camera");
        World::Current().KeepAcrossScenes(_backgroundCamera);
        Ref<Camera> camera = _backgroundCamera->Add<Camera>();
        camera->order = -99;
        // Draws no layer, just its background colour.
        camera->layerMask = 0;
        camera->background = backgroundColor;
    }

    void UpdateScreenRate() {
        m_FittedSize = ScreenSize();
        // At least 1 each way, so that a screen with no area does not divide by zero.
        Vec2 screen = glm::max(m_FittedSize, 1);
        float target = aspect.y / aspect.x, actual = screen.y / screen.x;
        // Ratios are height over width. A 1080 by 2400 screen (2.22) with target 9:16 (1.78) gets
        // size {1, 0.8}, which leaves a bar of 0.1 above and below. A screen too wide for the
        // target gets its bars at the sides.
        Vec2 size = target > actual ? Vec2(actual / target, 1) : Vec2(1, target / actual);
        Get<Camera>()->viewport = {(1.0f - size) / 2.0f, size};
    }

    Vec2 aspect{9, 16};
    glm::ivec2 m_FittedSize{0};
};
DOORS_COMPONENT(AspectCamera, FIELDS(backgroundColor));

}  // namespace doors
