/*
 * Turns the keys held in this frame into the base class's flight steps.
 */
#include "flow/camera/ZQCameraFreeFly.h"

#include "engine/input/Input.h"

namespace {

// Gives -1, 0 or 1; opposite keys held together cancel out.
float Axis(Key negative, Key positive) {
    return static_cast<float>(Input::KeyHeld(positive) - Input::KeyHeld(negative));
}

} // namespace

void ZQCameraFreeFly::Process_NowSelected() {
    Move_Forward(Axis(Key::S, Key::W));
    if (Input::KeyHeld(Key::A)) Move_Left();
    if (Input::KeyHeld(Key::D)) Move_Right();
    if (Input::KeyHeld(Key::Q)) Move_WorldDown();
    if (Input::KeyHeld(Key::E)) Move_WorldUp();
    RotateLeftRight(Axis(Key::F, Key::H));
    RotateX(Axis(Key::T, Key::G));
    // The arrows add to WASD: W and Up together move three steps' worth.
    Move_Forward(2 * Axis(Key::Down, Key::Up));
    Move_SideStep(2 * Axis(Key::Left, Key::Right));
}
