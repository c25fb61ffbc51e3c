/*
 * Names the sprite first, so that the size read is the new one's.
 */
#include "data/text/ExtensionMethods.h"
#include "engine/widgets/Sprite.h"

void ExtensionMethods::ResTypeSet(Sprite& sprite, std::string_view name) {
    sprite.SetSpriteName(name);
    sprite.SetSize(sprite.NaturalSize());
}
