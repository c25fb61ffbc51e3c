/*
 * Implements the chained settings of Element. Each changes the node, or the first component of the
 * needed type on or under it, and returns a copy of the element, so calls can follow one another.
 * Get throws when that component is absent, so the settings for widgets, labels and toggles need
 * one in place.
 */
#include "scenes/kit/Element.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "scenes/kit/LocalizedText.h"

Element Element::Named(std::string name) const {
    node->Name = std::move(name);
    return *this;
}

Element Element::Hidden() const {
    node->SetActive(false);
    return *this;
}

Element Element::Tint(Color color) const {
    Get<Widget>().Tint = color;
    return *this;
}

Element Element::Alpha(float alpha) const {
    Get<Widget>().Alpha = alpha;
    return *this;
}

Element Element::Blocking() const {
    Get<Widget>().BlocksTouches = true;
    return *this;
}

Element Element::Key(std::string key) const {
    // The LocalizedText goes on the label's own node, which may lie below this one.
    Get<Label>().Owner().GetOrAdd<LocalizedText>().SetKey(std::move(key));
    return *this;
}

Element Element::Text(std::string_view text) const {
    Get<Label>().SetText(text);
    return *this;
}

Element Element::Align(float x, float y) const {
    Get<Label>().Alignment = {x, y};
    return *this;
}

Element Element::OnClick(std::function<void()> handler) const {
    // Joins the handlers already there and does not replace them.
    node->GetOrAdd<Button>().OnClick.Add(std::move(handler));
    return *this;
}

Element Element::OnChange(std::function<void(bool)> handler) const {
    Get<Toggle>().OnChange.Add(std::move(handler));
    return *this;
}
