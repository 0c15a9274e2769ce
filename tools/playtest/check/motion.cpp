/*
 * Builds the picture that checks compare from frame to frame, and the names that findings give to
 * tap areas.
 */
#include "tools/playtest/check/motion.h"

#include "core/core.h"
#include "engine/canvas/canvas.h"

namespace doors {

DisplayList SeenPicture() {
    std::set<PictureRef> turning;
    for (NodeRef cell : FindAllTagged(tag::kItemCell))
        for (const char* part : {"FrameImage", "FrameImage/FrameWakuImage"})
            if (NodeRef image = cell->TryFind(part)) turning.insert(image->Get<Image>()->picture);
    DisplayList list = GatherDisplayList();
    // Steps are matched by picture alone, so a panel elsewhere that draws one of these is dropped
    // too; a panel without a picture stays.
    std::erase_if(list.steps, [&](const auto& step) {
        const auto* panel = std::get_if<Panel>(&step);
        return panel && panel->picture && turning.contains(panel->picture);
    });
    return list;
}

std::string NameOf(const Node& area) {
    return area.Parent() ? fmt::format("{}/{}", area.Parent()->Name(), area.Name()) : area.Name();
}

}  // namespace doors
