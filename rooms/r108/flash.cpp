/*
 * Fades one picture on the interface's fade layer, finding it by name at each call, so In and Out
 * share no stored state.
 */
#include "rooms/r108/flash.h"

#include "core/core.h"
#include "engine/canvas/canvas.h"

namespace doors::r108 {
namespace {

NodeRef Layer() { return InterfaceObject("FadeUICanvas"); }
NodeRef Picture() { return Layer()->Find("EscapeFlashImage"); }

}  // namespace

void WhiteFlash::In(Component& owner, float seconds, std::function<void()> then) {
    Layer()->Show();
    NodeRef image = Picture();
    image->Show();
    // Set clear first, so that the fade starts from nothing whatever colour the picture was left
    // with.
    image->Get<Image>()->color = kWhite.WithAlpha(0);
    Animate(image).ColorTo(kWhite, seconds).Then(&owner, std::move(then));
}

void WhiteFlash::Out(Component& owner, float seconds, bool keepLayer) {
    NodeRef image = Picture();
    Animate(image).ColorTo(kWhite.WithAlpha(0), seconds).Then(&owner, [image, keepLayer] {
        image->Hide();
        if (!keepLayer) Layer()->Hide();
    });
}

}  // namespace doors::r108
