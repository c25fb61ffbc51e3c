/*
 * Plays the game through its input feed and the simulated phone. Each act first varies the
 * conditions, notes where the game is and lists the controls that a finger could reach; then it
 * refuses a question, uses the device or touches the screen. The touches aim through that list, so
 * it is rebuilt before the choice. The shared tally steers the aim towards controls that were
 * seldom chosen.
 */
#include "stress/RandomPlayer.h"

#include "data/text/LocalLanguageManager.h"
#include "engine/Engine.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/WidgetWalk.h"
#include "flow/game/ZQGameManager.h"
#include "play/Target.h"
#include "stress/Tally.h"
#include "stress/WayHome.h"
#include "ui/main/UI_All.h"
#include "world/units/IGUnit.h"
#include "world/units/UnitCreator.h"

namespace {

// Repeats are weights: three of the eight draws give 10, a frame of 0.1 seconds.
constexpr double FRAME_RATES[] = {60, 30, 20, 15, 10, 10, 10, 6};
const glm::ivec2 WINDOW_SIZES[] = {{640, 360}, {512, 384}, {800, 360}};

bool IsAskedToQuit() {
    const std::string& question = LocalLanguageManager::GetLocalString("msg_16");
    return std::ranges::count(Interface::VisibleLabels(), question, &Interface::Sighting::Text) > 0;
}

} // namespace

// Below draws from the generator, so the header must declare the generator before the two flags:
// members are initialised in that order.
RandomPlayer::RandomPlayer(Phone& phone, uint64_t seed, Tally& tally)
    : phone(phone), tally(tally), generator(seed), maySkipTutorial(Below(8) == 0), mayDraw(Below(5) == 0) {}

void RandomPlayer::Act() {
    if (Below(50) == 0) phone.FrameSeconds = 1 / FRAME_RATES[Below(std::size(FRAME_RATES))];
    // Resuming with a wrong clock ends the game, so it does not stay wrong for long.
    if (clockError != 0 && Below(10) == 0) SetClockError(0);
    if (mayDraw && Below(50) == 0) Interface::Draw(overlay);
    NoteWhereabouts();
    FindControls();
    if (DeclineToLeave()) return;
    if (Below(12) == 0) return UseTheDevice(Below(100));
    Touch(Below(100));
}

// Scenes are counted once per change, modes and lessons once per act. The first scene has nothing
// before its ">", as the name starts empty.
void RandomPlayer::NoteWhereabouts() {
    if (scene != Scenes::CurrentName()) {
        tally.Add("scenes", fmt::format("{}>{}", scene, Scenes::CurrentName()));
        scene = Scenes::CurrentName();
    }
    if (UI_All::Instance) tally.Add("modes", EnumName(UI_All::Instance->NowMode));
    if (ZQGameManager::Instance) tally.Add("tutorial", EnumName(ZQGameManager::Instance->TutorialStep()));
}

void RandomPlayer::FindControls() {
    controls.clear();
    // Canvas units start at the centre, while the picture runs from 0 to 1 with y reversed: a
    // quarter of the screen size along both axes becomes (0.75, 0.25).
    const auto toWindow = [](Vec2 units) {
        return Screen::PictureToWindow(0.5f + units / Canvas::ScreenSize() * Vec2(1, -1));
    };
    for (Canvas* canvas : Canvas::All()) {
        if (Engine::IsPaused() && !canvas->WorksWhilePaused) continue;
        WidgetWalk::Over(*canvas, [&](const Widget& widget, const WidgetWalk::View& view, const auto& children) {
            const Node& node = widget.Owner();
            const Control* control = node.Get<Control>();
            // A widget that merely blocks touches is no target, but hides those beneath it.
            if ((control || widget.BlocksTouches) && widget.WorldRect().Overlaps(view.Clip)) {
                const Rect area = widget.WorldRect().Intersection(view.Clip);
                const Vec2 a = toWindow(area.Min), b = toWindow(area.Max);
                // Reversing y swaps the lower and upper corners, so they are sorted again.
                const Rect covered{glm::min(a, b), glm::max(a, b)};
                // Widgets visited later lie on top. Only a target's centre matters, since that is
                // where it would be tapped.
                std::erase_if(controls, [&](const Target& below) { return covered.Contains(below.Place); });
                // A disabled control has already removed what it covers, but is no target itself.
                if (control && control->IsEnabled() && (mayDraw || node.Name != "ShutterButton")) {
                    controls.push_back({node.Parent()->Name + '/' + node.Name, covered.Center()});
                }
            }
            children();
        });
    }
}

bool RandomPlayer::DeclineToLeave() {
    const auto no = std::ranges::find_if(controls, [](const Target& it) { return it.Name.ends_with("/NoButton"); });
    if (no == controls.end()) return false;
    // The quit question gets past this once in 50 times, and the act goes on at random. Any other
    // No is tapped during the tutorial, unless this player may skip it.
    if (IsAskedToQuit() ? Below(50) == 0 : !IsInTutorial() || maySkipTutorial) return false;
    Tap(no->Place);
    return true;
}

void RandomPlayer::Touch(size_t roll) {
    if (roll < 42) return Tap(OnAControl());
    if (roll < 66) return Tap(Anywhere());
    if (roll < 74) return Tap(OnAUnit());
    if (roll < 77) return phone.Hold(OnAUnit(), 0.7);
    if (roll < 79) {
        const Vec2 place = OnAControl();
        return phone.Hold(place, Between(0.1f, 1.2f));
    }
    if (roll < 87) {
        const Vec2 from = roll < 81 ? OnAUnit() : roll < 84 ? OnAControl() : Anywhere();
        const Vec2 to = Anywhere();
        return phone.Drag(from, to, Between(0.02f, 0.4f));
    }
    if (roll < 88) return phone.Rub(OnAUnit(), 0.7);
    if (roll < 89) return phone.Pinch(Between(0.3f, 3));
    if (roll < 90) return PlayAPhrase();
    if (roll < 96) return TouchWithManyFingers();
    Input::Feed::Move(0, OnAControl());
    Input::Feed::TurnWheel(Between(-12, 10));
    phone.RunFrame();
}

void RandomPlayer::UseTheDevice(size_t roll) {
    if (roll < 45) return phone.PressKey(Key::Escape);
    if (roll < 50) return phone.PressKey(std::array{Key::R, Key::T, Key::Enter, Key::Backspace}[Below(4)]);
    if (roll < 60) return phone.Type(Below(2) ? "SKYVINEHELLO" : "{0}[FF \xff한");
    if (roll < 78) return phone.Wait(Below(8) ? Between(0, 1) : 6);
    // The exponent is drawn evenly, so 1 to 10 is as likely as 10,000 to 100,000; the longest is
    // about 200,000.
    if (roll < 86) return phone.GoAway(std::pow(10, Between(0, 5.3f)));
    if (roll < 95) return phone.SetNetwork(Below(4) != 0);
    if (roll < 97) {
        const glm::ivec2 size = WINDOW_SIZES[Below(std::size(WINDOW_SIZES))];
        return Screen::SetWindowSize(size.x, size.y);
    }
    SetClockError(Below(6) ? Between(-50, 50) : Between(-2e5f, 2e5f));
}

Vec2 RandomPlayer::OnAControl() {
    if (controls.empty()) return Anywhere();
    const Target& one = controls[Below(controls.size())];
    const Target& other = controls[Below(controls.size())];
    // Of two draws the one chosen less often wins: with counts of 3 and 10, the first.
    const Target& rarer = tally.Count("controls", one.Name) < tally.Count("controls", other.Name) ? one : other;
    tally.Add("controls", rarer.Name);
    return rarer.Place;
}

Vec2 RandomPlayer::OnAUnit() {
    const UnitManager* units = UnitCreator::UnitManager;
    if (!units || !Camera::Main) return Anywhere();
    using enum eUnitType;
    // Friends stands twice, so it gets two draws in five.
    const auto keys = units->GetKeyList(std::array{Skyvine, Flower, Friends, Friends, Treasure}[Below(5)]);
    const IGUnit* unit = keys.empty() ? nullptr : units->GetUnit(keys[Below(keys.size())]);
    if (!unit) return Anywhere();
    // A little higher lies its speech bubble.
    const std::optional<Vec2> place = PlaceInWorld(unit->Owner());
    return place ? *place - Vec2(0, Below(3) ? 0 : Between(0, 0.15f)) : Anywhere();
}

void RandomPlayer::Tap(Vec2 place) {
    Input::Feed::Press(0, place);
    // Without this frame, press and release reach the game in the same one.
    if (Below(2)) phone.RunFrame();
    Input::Feed::Release(0, place);
    phone.RunFrame();
}

/// Overlapping presses, a frame or none apart: what reaches two buttons before either has had its effect.
void RandomPlayer::TouchWithManyFingers() {
    std::vector<Vec2> places(2 + Below(5));
    for (size_t finger = 0; finger < places.size(); ++finger) {
        places[finger] = Below(4) ? OnAControl() : OnAUnit();
        Input::Feed::Press(finger, places[finger]);
        if (Below(4) == 0) phone.RunFrame();
    }
    phone.RunFrame();
    if (Below(4) == 0) Input::Feed::SetKey(Key::Escape, true);
    for (size_t finger = 0; finger < places.size(); ++finger) {
        Input::Feed::Release(finger, places[finger]);
        if (Below(3) == 0) phone.RunFrame();
    }
    // Sent whether or not Escape went down, so that the key is not left held.
    Input::Feed::SetKey(Key::Escape, false);
    phone.RunFrame();
}

/// One control several times over: it buys levels, and on the piano it may begin a song.
void RandomPlayer::PlayAPhrase() {
    // Aimed once, so all five taps hit the same spot even if the first changes the screen.
    const Vec2 place = OnAControl();
    for (int note = 0; note < 5; ++note) Tap(place);
}

// Shifts by the difference from the present error: going from 30 to -20 shifts by -50, and a later
// 0 shifts by 20, back to the right time.
void RandomPlayer::SetClockError(double seconds) {
    phone.ShiftClock(seconds - std::exchange(clockError, seconds));
}
