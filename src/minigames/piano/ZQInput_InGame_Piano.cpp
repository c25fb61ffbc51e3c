/*
 * Turns a pointer release into a press of the piano key beneath it. Releases that hit nothing, or
 * a node without a ZQPianoKey, are ignored.
 */
#include "minigames/piano/ZQInput_InGame_Piano.h"

#include "engine/input/Input.h"
#include "minigames/piano/ZQPianoKey.h"

void ZQInput_InGame_Piano::CheckObjectPicking_Piano() {
    if (!Input::PointerReleased()) return;
    const Node* hit = LeftClickRay.Cast(Input::PointerPosition(), ZQPianoKey::LAYER);
    if (ZQPianoKey* key = hit ? hit->Get<ZQPianoKey>() : nullptr) key->OnClick();
}
