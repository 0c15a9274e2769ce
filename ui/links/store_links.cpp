// What leads to our pages in the app store.
#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "ui/links/link_button.h"

namespace doors {

// A banner whose picture comes from our web server. It stays out of sight until the download has ended.
class MorvelBannerButton : public LinkButton {
public:
    MorvelBannerButton() : LinkButton(&Settings::Links::DeveloperPage) {}

    void OnMorvelBannerButton() {
        if (rawImage && rawImage->IsEnabled()) OpenPage();
    }

private:
    static constexpr size_t kMostBytes = 1 << 20;
    // Shown at its own size, a larger picture would cover the clear screen's buttons.
    static constexpr int kWidest = 1280, kTallest = 256;

    // Hiding the node ends a download, so one that had not finished begins again.
    void OnEnable() override {
        if (rawImage && !rawImage->IsEnabled()) Run(GetBannerImage());
    }
    void Start() override {
        rawImage = Get<Image>();
        rawImage->SetEnabled(false);
        Run(GetBannerImage());
    }

    Routine GetBannerImage() {
        if (std::string address = GameSettings().links.BannerPicture(); !address.empty()) {
            auto request = World::Current().services.http->Get(address, kMostBytes);
            while (!request->done) co_await NextFrame();
            request->succeeded ? TakePicture(request->body) : LogWarning("No banner picture: {}", request->error);
        }
        rawImage->SetEnabled(true);
    }

    void TakePicture(const std::vector<uint8_t>& png) {
        std::optional<Bitmap> bitmap = DecodePng(png, kWidest);
        if (!bitmap || bitmap->height > kTallest)
            return LogWarning("No banner picture: it is no PNG of at most {} x {} pixels", kWidest, kTallest);
        rawImage->picture = std::make_shared<Picture>(Picture{"banner", bitmap->width, bitmap->height, png});
        GetNode().size = Vec2(bitmap->width, bitmap->height);
    }

    Ref<Image> rawImage;
};
DOORS_COMPONENT(MorvelBannerButton, OPERATIONS(OnMorvelBannerButton));

class MorvelButton : public LinkButton {
public:
    MorvelButton() : LinkButton(&Settings::Links::DeveloperPage) {}
    void OnMorvelButton() {
        Press(
            Find("Image"), [this] { OpenPage(); }, kConfirmPress);
    }
};
DOORS_COMPONENT(MorvelButton, OPERATIONS(OnMorvelButton));

// The title's banner for another of our games.
class MyAdsBannerButton : public LinkButton {
public:
    MyAdsBannerButton() : LinkButton(&Settings::Links::OtherGamePage) {}
    void OnMyAdsBannerButton() { OpenPage(); }
};
DOORS_COMPONENT(MyAdsBannerButton, OPERATIONS(OnMyAdsBannerButton));

}  // namespace doors
