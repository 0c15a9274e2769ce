#include "core/room/skip_steps.h"
#include "names.h"

namespace doors {

using namespace r121;

DOORS_SKIP_TABLE(ROOM121, .steps = {
                                   {.label = "start"},
                                   {.label = "tin", .sets = {kPictureSeen, kTinTaken}, .gives = {kTin}},
                                   {.label = "bow", .sets = {kTinOpened}, .gives = {kBow}, .deletes = {kTin}},
                                   {.label = "honey", .sets = {kHoneyTaken}, .gives = {kHoney}},
                                   {.label = "bear fed", .sets = {kBearFed}, .deletes = {kHoney}},
                                   {.label = "blade", .sets = {kBladeTaken}, .gives = {kBlade}},
                                   {.label = "key", .sets = {kKeyMade}, .gives = {kKey}, .deletes = {kBow, kBlade}},
                                   {.label = "unlocked", .sets = {kDoorUnlocked}, .deletes = {kKey}},
                                   {.label = "cleared", .sets = {kRoomClearedEvent, kWayOutSeen}},
                               });

}  // namespace doors
