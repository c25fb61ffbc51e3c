/*
 * Turns an atlas picture, a fill amount and a direction into quads. Draw settles two rectangles,
 * the one the whole picture covers and the part of it that shows, and hands both to DrawSlices; a
 * partial radial fill goes to DrawSweep instead. Both helpers read the picture without a check and
 * rely on Draw returning early when there is none.
 */
#include "engine/widgets/Sprite.h"

#include "engine/widgets/Atlas.h"
#include "engine/widgets/Brush.h"

void Sprite::SetSpriteName(std::string_view name) {
    if (name == spriteName) return;
    spriteName = name;
    picture = Atlas::Find(spriteName);
}

Vec2 Sprite::NaturalSize() const {
    return picture ? picture->Size : Vec2(0);
}

void Sprite::Draw(const Brush& brush) const {
    if (!picture || fillAmount == 0) return;
    Rect area = LocalRect();
    if (KeepsAspect && picture->Border == Vec4(0)) {
        // The tighter side decides: a 50x50 picture in a 200x100 widget has room (4, 2), so it is
        // drawn at 100x100 about the centre.
        const Vec2 room = Size() / picture->Size;
        area = Rect::Around(area.Center()).Grown(picture->Size * std::min(room.x, room.y) * 0.5f);
    }

    Rect shown = area;
    const Vec2 hidden = area.Size() * (1 - fillAmount);
    switch (FillDirection) {
        case Fill::FromLeft: shown.Max.x -= hidden.x; break;
        case Fill::FromRight: shown.Min.x += hidden.x; break;
        case Fill::FromBottom: shown.Max.y -= hidden.y; break;
        case Fill::FromTop: shown.Min.y += hidden.y; break;
        case Fill::Growing:
            shown.Max.x -= hidden.x;
            // The picture narrows with the fill, but never below its height. A 200x20 bar at 0.05
            // shows 10 units of a picture 20 wide, so only there is the round end cut.
            area.Max.x = std::max(shown.Max.x, area.Min.x + area.Size().y);
            break;
        case Fill::Radial:
        case Fill::RadialReverse:
            if (fillAmount < 1) return DrawSweep(brush, area);
    }
    DrawSlices(brush, area, shown);
}

void Sprite::DrawSlices(const Brush& brush, const Rect& area, const Rect& shown) const {
    const Vec2 low(picture->Border.x, picture->Border.w);
    const Vec2 high(picture->Border.z, picture->Border.y);
    // The lower bound avoids dividing by zero without a border. Borders of 20 and 20 in a width of
    // 30 give a shrink of 0.75.
    const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
    const float shrink = std::min({1.0f, room.x, room.y});
    const Vec2 cuts[] = {area.Min, area.Min + low * shrink, area.Max - high * shrink, area.Max};
    const Vec2 shares[] = {Vec2(0), low / picture->Size, 1.0f - high / picture->Size, Vec2(1)};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Rect part = slice.Intersection(shown);
            // Also keeps empty slices away from the divisions by their size below.
            if (part.Size().x <= 0 || part.Size().y <= 0) continue;
            const Rect share{{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}};
            const Vec2 from = share.At((part.Min - slice.Min) / slice.Size());
            const Vec2 to = share.At((part.Max - slice.Min) / slice.Size());
            // Shares count from the bottom and the atlas from the top, so the flip also swaps the
            // two ends.
            const Rect uv{picture->Uv.At({from.x, 1 - to.y}), picture->Uv.At({to.x, 1 - from.y})};
            brush.Paint(Overlay::Fill::Sprite, part, uv, Tint);
        }
    }
}

void Sprite::DrawSweep(const Brush& brush, const Rect& area) const {
    const Color color(Vec3(Tint), Tint.a * brush.Alpha);
    const auto corner = [&](Vec2 share) {
        return Overlay::Corner{brush.Project(area.At(share)), picture->Uv.At({share.x, 1 - share.y}), color};
    };
    const auto rim = [&](float turns) {
        const float angle = turns * 2 * PI * (FillDirection == Fill::Radial ? 1 : -1);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the point from the circle out to the rectangle's
        // edge: an eighth of a turn lands exactly on a corner.
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (float start = 0; start < fillAmount; start += 0.25f) {
        brush.Target.AddQuad(Overlay::Fill::Sprite,
                             {corner(Vec2(0.5f)), rim(start), rim(std::min(start + 0.125f, fillAmount)),
                              rim(std::min(start + 0.25f, fillAmount))});
    }
}
