/*
 * Sets up a node and its widgets in chained calls. The methods are const because they change the
 * node and not the piece, and each returns a copy of the piece for the next call.
 */
#include "scenes/kit/Piece.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "scenes/kit/LocalizedText.h"

Piece Piece::Named(std::string name) const {
    node->Name = std::move(name);
    return *this;
}

Piece Piece::Hidden() const {
    node->SetActive(false);
    return *this;
}

Piece Piece::Tint(Color color) const {
    Get<Widget>().Tint = color;
    return *this;
}

Piece Piece::Alpha(float alpha) const {
    Get<Widget>().Alpha = alpha;
    return *this;
}

Piece Piece::Blocking() const {
    Get<Widget>().BlocksTouches = true;
    return *this;
}

Piece Piece::Key(std::string key) const {
    // `LocalizedText` writes to the `Label` of its own node, hence the label's owner. A second
    // call replaces the key on the same component.
    Get<Label>().Owner().GetOrAdd<LocalizedText>().SetKey(std::move(key));
    return *this;
}

Piece Piece::Text(std::string_view text) const {
    Get<Label>().SetText(text);
    return *this;
}

Piece Piece::Align(float x, float y) const {
    Get<Label>().Alignment = {x, y};
    return *this;
}

Piece Piece::OnClick(std::function<void()> handler) const {
    // Adds to earlier handlers and supplies a missing `Button`, though without the pop of
    // `Kit::Pressable`.
    node->GetOrAdd<Button>().OnClick.Add(std::move(handler));
    return *this;
}

Piece Piece::OnChange(std::function<void(bool)> handler) const {
    Get<Toggle>().OnChange.Add(std::move(handler));
    return *this;
}
