#include "play/Target.h"

#include <charconv>

#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/Widget.h"
#include "flow/input/PickingRay.h"

namespace {

/// As `PlaceInWorld`, but in fractions of the picture, in which the interface and the camera see places.
std::optional<Vec2> PlaceInPicture(const Node& node);

/// Keeps the best of the places offered, in fractions of the picture.
class Choice {
public:
    void Offer(const Node& node, Vec2 place, bool isPreferred) {
        const Node* touched = Interface::HitTest(Vec2(place.x, 1 - place.y) * Screen::Size());
        const bool reached = !touched || touched->IsWithin(node) || node.IsWithin(*touched);
        const int rank = 1 + 2 * reached + isPreferred;
        if (rank <= bestRank) return;
        bestRank = rank;
        Place = place;
        IsReached = reached;
    }

    std::optional<Vec2> Place;
    bool IsReached = false;

private:
    int bestRank = 0;
};

std::optional<Vec2> ParsePlace(std::string_view text) {
    Vec2 place;
    const char* end = text.data() + text.size();
    const auto x = std::from_chars(text.data(), end, place.x);
    if (x.ec != std::errc() || x.ptr == end || *x.ptr != ',') return std::nullopt;
    const auto y = std::from_chars(x.ptr + 1, end, place.y);
    return y.ec == std::errc() && y.ptr == end ? std::optional(place) : std::nullopt;
}

void OfferNodes(const Node& under, std::string_view path, Choice& choice) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (int i = 0; i < under.ChildCount(); ++i) {
        const Node& node = under.Child(i);
        if (!node.IsActive()) continue;
        if (node.Name != name) {
            OfferNodes(node, path, choice);
        } else if (name != path) {
            OfferNodes(node, path.substr(name.size() + 1), choice);
        } else if (const auto place = node.GetInParents<Widget>() ? Interface::PlaceOf(node) : PlaceInPicture(node)) {
            choice.Offer(node, *place, node.Get<Widget>() != nullptr);
        }
    }
}

Choice Choose(std::string_view target) {
    Choice choice;
    if (target.size() >= 2 && target.starts_with('"')) {
        const std::string_view text = target.substr(1, target.size() - 2);
        for (const Interface::Sighting& label : Interface::VisibleLabels()) {
            if (label.Text.find(text) != std::string::npos) choice.Offer(*label.Owner, label.Place, label.Text == text);
        }
    } else {
        OfferNodes(Scenes::Lasting(), target, choice);
        OfferNodes(Scenes::Root(), target, choice);
    }
    return choice;
}

/// Where the point shows, from the bottom left of the screen; none when it is behind the camera or off the screen.
std::optional<Vec2> PlaceOnScreen(Vec3 point) {
    const Vec3 seen = Camera::Main->WorldToScreenPoint(point);
    const Vec2 place(seen.x / Screen::Size().x, 1 - seen.y / Screen::Size().y);
    return seen.z > 0 && place == glm::clamp(place, 0.0f, 1.0f) ? std::optional(place) : std::nullopt;
}

/// Whether a touch there meets the node before anything else that a touch can pick, the interface included.
bool Touches(const Node& node, Vec2 place) {
    const Vec2 pixels = Vec2(place.x, 1 - place.y) * Screen::Size();
    if (Interface::HitTest(pixels)) return false;
    const Node* touched = PickingRay().Cast(pixels, PickingRay::SELECTABLE_LAYER);
    return touched && touched->IsWithin(node);
}

std::optional<Vec2> PlaceInPicture(const Node& node) {
    if (!Camera::Main) return std::nullopt;
    const auto* collider = node.GetInChildren<Collider>();
    const auto* renderer = node.GetInChildren<MeshRenderer>();
    const Bounds box = collider ? collider->WorldBounds() : renderer ? renderer->WorldBounds() : Bounds();
    const std::optional<Vec2> middle = PlaceOnScreen(box.IsEmpty() ? node.Position() : box.Center());
    if (!collider || !middle || Touches(node, *middle)) return middle;
    // Something stands in front of its middle: the nearest place around it where a touch meets the node first.
    Vec2 low(1), high(0);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                         corner & 4 ? box.Max.z : box.Min.z);
        if (const std::optional<Vec2> place = PlaceOnScreen(point)) {
            low = glm::min(low, *place);
            high = glm::max(high, *place);
        }
    }
    constexpr int STEPS = 8;
    std::optional<Vec2> nearest;
    for (int row = 0; row <= STEPS; ++row) {
        for (int column = 0; column <= STEPS; ++column) {
            const Vec2 place = glm::mix(low, high, Vec2(column, row) / static_cast<float>(STEPS));
            const bool nearer = !nearest || glm::distance(place, *middle) < glm::distance(*nearest, *middle);
            if (nearer && Touches(node, place)) nearest = place;
        }
    }
    return nearest ? nearest : middle;
}

/// Scripts give places, and the phone feeds them, in fractions of the window, of which the picture may fill only a
/// part.
std::optional<Vec2> InWindow(std::optional<Vec2> place) {
    return place ? std::optional(Screen::PictureToWindow(*place)) : std::nullopt;
}

} // namespace

std::optional<Vec2> PlaceInWorld(const Node& node) {
    return InWindow(PlaceInPicture(node));
}

std::optional<Vec2> LocateTarget(std::string_view target) {
    const std::optional<Vec2> place = ParsePlace(target);
    return place ? place : InWindow(Choose(target).Place);
}

std::optional<Vec2> LocateReachableTarget(std::string_view target) {
    const Choice choice = Choose(target);
    return choice.IsReached ? InWindow(choice.Place) : std::nullopt;
}
