/*
 * Switches one eye between its expression nodes by hiding all six and then showing the one for the
 * emotion; where that node is not set, the eye is left showing nothing.
 */
#include "world/characters/EyeBall.h"

void EyeBall::ChangeEyeBall(eEmotion emotion) {
    InActiveAllEyes();
    Node* expression = Normal;
    switch (emotion) {
        case eEmotion::Faint: expression = Faint; break;
        case eEmotion::Flesh: expression = Flesh; break;
        case eEmotion::Love: expression = Love; break;
        case eEmotion::Relax: expression = Relax; break;
        case eEmotion::Sad: expression = Sad; break;
        case eEmotion::Normal: break;
    }
    if (expression) expression->SetActive(true);
}

void EyeBall::InActiveAllEyes() {
    for (Node* expression : {Normal, Faint, Flesh, Love, Relax, Sad}) {
        if (expression) expression->SetActive(false);
    }
}
