/*
 * Offers immediate controls, drawn by Dear ImGui inside a single widget on a canvas of its own.
 * The first call in a frame opens the library's frame through GuiSurface::Open, and later calls
 * add to it. OnLateFrame closes it, and Draw passes the finished triangles to the overlay. Buttons
 * and sliders also reserve a widget each, which keeps touches from what lies beneath; labels and
 * boxes do not.
 */
#include "engine/widgets/ImmediateGui.h"

#include <imgui.h>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Overlay.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Brush.h"
#include "engine/widgets/Canvas.h"

namespace {

using Area = ImmediateGui::Area;

constexpr int CANVAS_ORDER = 60;
constexpr ImU32 BOX_COLOR = IM_COL32(0, 0, 0, 140);

/// The library lays out and draws in the picture's pixels, so that its letters stay sharp at every quality.
Area InWindow(Area area) {
    // With a screen of 1920 by 1080 and a picture of 960 by 540, a left edge of 100 becomes 50.
    const Vec2 scale = Vec2(Screen::Picture().Size) / Screen::Size();
    return {area.Left * scale.x, area.Top * scale.y, area.Width * scale.x, area.Height * scale.y};
}

/// What is shown stops at the picture's right edge.
Area ClippedToWindow(Area area) {
    // In a picture 1280 wide, an area 200 wide that starts at 1200 keeps 80; one that starts
    // beyond the edge keeps 0, not a negative width.
    area.Width = std::max(0.0f, std::min(area.Width, static_cast<float>(Screen::Picture().Size.x) - area.Left));
    return area;
}

void DrawText(Area area, const std::string& text) {
    const ImVec4 clip(area.Left, area.Top, area.Left + area.Width, area.Top + area.Height);
    // The null font and size 0 select the library's current ones. Text goes straight to the draw
    // list, so it takes no part in layout and needs no id.
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, {area.Left + 4, area.Top + 4}, IM_COL32_WHITE, text.c_str(),
                                        nullptr, 0, &clip);
}

/// Holds the library's state, opens its frame when the first control is asked for, and draws the result.
class GuiSurface final : public Widget {
public:
    // `context` must be declared before `font`: baking reads the library's state, which exists
    // only once the context does.
    GuiSurface() : context(ImGui::CreateContext(), ImGui::DestroyContext), font(BakeFont()) {
        // Keeps the library from writing its window settings to disk.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetStyle().Colors[ImGuiCol_Button] = ImVec4(0.16f, 0.22f, 0.34f, 0.9f);
        ImGui::GetStyle().FrameBorderSize = 1;
    }

    static GuiSurface& Open() {
        static Handle<GuiSurface> surface;
        // The handle is empty at first and again once the surface has been destroyed, and then a
        // new layer is made.
        if (!surface) {
            Node& layer = Canvas::AddTo(Node::Create("ImmediateGui"), CANVAS_ORDER).Owner();
            surface = layer.AddChild("Surface").Add<GuiSurface>();
            surface->SetAnchors(Anchors::Inset(0, 0, 0, 0));
        }
        if (!surface->isOpen) surface->BeginFrame();
        return *surface;
    }

    /// Puts the next control there, in the picture's pixels.
    void Reserve(Area area, std::string name) {
        ImGui::SetCursorScreenPos({area.Left, area.Top});
        // The children form a pool, taken in the order of calls and kept between frames, so a
        // widget is added only when a frame has more controls than any before it.
        if (controls == Owner().ChildCount()) Owner().AddChild("").Add<Widget>().BlocksTouches = true;
        Node& node = Owner().Child(controls++);
        std::erase_if(name, [](char c) { return c == ' ' || c == '\n'; });
        node.Name = std::move(name);
        node.SetActive(true);
        // With a picture 540 high, one pixel is 2 units. The pin is at the top left and y points
        // up there, hence the negated top.
        const float units = Canvas::HEIGHT / static_cast<float>(Screen::Picture().Size.y);
        node.Get<Widget>()->SetAnchors(
            Anchors::Pinned({0, 1}, Vec2(area.Left, -area.Top) * units, Vec2(area.Width, area.Height) * units));
    }

    /// Tells apart controls of the same caption.
    int NextId() const { return controls; }

    void OnLateFrame() override {
        isShown = std::exchange(isOpen, false);
        // Turns off the widgets left over from a busier frame, which would otherwise go on
        // blocking touches. This must happen even when no control was asked for.
        for (int i = std::exchange(controls, 0); i < Owner().ChildCount(); ++i) Owner().Child(i).SetActive(false);
        if (!isShown) return;
        ImGui::End();
        // The draw data made here lasts until the next NewFrame, which is what lets Draw use it
        // later.
        ImGui::Render();
    }

    void Draw(const Brush& brush) const override {
        if (!isShown) return;
        const Texture* sprites = brush.Target.SpriteTexture();
        const Texture* glyphs = brush.Target.GlyphTexture();
        brush.Target.SetTextures(nullptr, &font);
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
            const auto corner = [&](int index) -> Overlay::Corner {
                const ImDrawVert& vertex = list->VtxBuffer[list->IdxBuffer[index]];
                const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
                // The library's y points down and the overlay's up: in a picture 540 high, 100
                // becomes 440. The positions are already in picture pixels, so the brush's
                // transform is not applied.
                return {{vertex.pos.x, data.DisplaySize.y - vertex.pos.y},
                        {vertex.uv.x, vertex.uv.y},
                        {color.x, color.y, color.z, color.w}};
            };
            for (int i = 0; i + 2 < list->IdxBuffer.Size; i += 3) {
                // The overlay takes only quads, so each triangle repeats its last corner.
                brush.Target.AddQuad(Overlay::Fill::Glyph, {corner(i), corner(i + 1), corner(i + 2), corner(i + 2)});
            }
        }
        // The layers above, the system screens among them, draw their sprites and letters from the interface's own.
        brush.Target.SetTextures(sprites, glyphs);
    }

private:
    static Texture BakeFont() {
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
        Texture texture(width, height);
        // One byte a pixel, so a row is as long as the width.
        texture.Write(0, 0, width, height, pixels, width);
        return texture;
    }

    void BeginFrame() {
        const Vec2 picture = Screen::Picture().Size;
        const Vec2 pointer = Input::PointerPosition() / Screen::Size() * picture;
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {picture.x, picture.y};
        // The library demands a time step above zero, even when no time has passed.
        io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
        io.MousePos = {pointer.x, picture.y - pointer.y};
        io.MouseDown[0] = Input::PointerHeld();
        // The input above has to be set by now, as NewFrame works out hovering and clicks from it.
        ImGui::NewFrame();
        // The window covers the whole picture, so that places in it equal places in the picture.
        // Position and size apply to the next Begin and must come before it.
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::Begin("Surface", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoScrollWithMouse);
        isOpen = true;
    }

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    Texture font;
    int controls = 0;
    bool isOpen = false;
    bool isShown = false;
};

} // namespace

bool ImmediateGui::Button(Area place, const std::string& caption) {
    GuiSurface& surface = GuiSurface::Open();
    const Area area = InWindow(place);
    surface.Reserve(area, caption);
    // Only the part from ### on makes the id, so a caption may change during a press without
    // losing it.
    return ImGui::Button(Format("{0}###{1}", caption, surface.NextId()).c_str(), {area.Width, area.Height});
}

void ImmediateGui::Label(Area place, const std::string& text) {
    GuiSurface::Open();
    DrawText(ClippedToWindow(InWindow(place)), text);
}

void ImmediateGui::Box(Area place, const std::string& text) {
    GuiSurface::Open();
    const Area area = ClippedToWindow(InWindow(place));
    // Filled before the text is added, since the draw list paints in order.
    ImGui::GetWindowDrawList()->AddRectFilled({area.Left, area.Top}, {area.Left + area.Width, area.Top + area.Height},
                                              BOX_COLOR);
    DrawText(area, text);
}

float ImmediateGui::Slider(Area place, float value, float min, float max) {
    GuiSurface& surface = GuiSurface::Open();
    const Area area = InWindow(place);
    surface.Reserve(area, "Slider");
    ImGui::SetNextItemWidth(area.Width);
    // The label is an id alone and shows nothing. NoInput rules out typing a value in place of
    // dragging.
    ImGui::SliderFloat(Format("###{0}", surface.NextId()).c_str(), &value, min, max, "%.2f", ImGuiSliderFlags_NoInput);
    return value;
}

int ImmediateGui::SelectionRow(Area area, int selected, std::span<const std::string> captions) {
    GuiSurface::Open();
    // A row 300 wide with three captions gives buttons of 100, at 0, 100 and 200 from its left.
    area.Width /= static_cast<float>(captions.size());
    int chosen = selected;
    for (int i = 0; i < std::ssize(captions); ++i, area.Left += area.Width) {
        ImGui::PushStyleColor(ImGuiCol_Button,
                              ImGui::GetColorU32(i == selected ? ImGuiCol_ButtonActive : ImGuiCol_Button));
        if (Button(area, captions[i])) chosen = i;
        ImGui::PopStyleColor();
    }
    return chosen;
}
