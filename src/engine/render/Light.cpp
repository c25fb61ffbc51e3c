/*
 * Keeps `Sun` on the light enabled last.
 */
#include "engine/render/Light.h"

void Light::OnEnable() {
    Sun = this;
}

void Light::OnDisable() {
    // Another light may have taken over since.
    if (Sun == this) Sun = nullptr;
}
