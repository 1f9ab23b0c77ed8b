#pragma once
// The items' icons: a disc in the colour of the item's rarity with a drawn emblem of what the item is
// (a coin, a key, a bell, a shard, a candy, a ticket …), chosen by the item's id and resource name.
// Painted once per item and registered with the renderer; an unknown id gets a plain orb.
#include "platform/RenderFrame.h"

namespace Velmora::Art {

class ItemIconArt {
public:
    static constexpr int kSize = 96;

    static Render::TextureData Paint(int itemId);
    static Render::TextureId Texture(int itemId);
};

}  // namespace Velmora::Art
