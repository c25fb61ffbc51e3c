// The look of the screens that a phone would supply: dialogs, the store sheet, the video and the games service's lists.

#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "flow/input/GoBackListener.h"
#include "platform/desktop/SystemScreens.h"
#include "scenes/kit/Kit.h"
#include "scenes/services/ServiceObjects.h"

namespace {

constexpr int LAYER_ORDER = 10'000;

using Answer = std::function<void(int)>;

std::string Wording(const ScreenText& text) {
    return text.IsKey ? LocalLanguageManager::GetLocalString(text.Text) : text.Text;
}

/// The video's clock: fills the bar, grows the sprig and answers at the end.
class VideoPlayback : public Component {
public:
    float Seconds = 0;
    Handle<Slider> Progress;
    Handle<Node> Sprig;
    Answer OnEnd;

    void OnFrame() override {
        played += Time::UnscaledDelta();
        const float progress = Clamp01(played / Seconds);
        Progress->SetValue(progress);
        Sprig->SetLocalScale(Lerp(0.35f, 1.0f, progress));
        Sprig->SetLocalRotation(Euler(0, 0, 6 * std::sin(3 * played)));
        if (played >= Seconds) OnEnd(ScreenRequest::PLAYED_OUT);
    }

private:
    float played = 0;
};

/// A card with the request's title and buttons; gives the room above the buttons.
Element BuildCard(Element root, Vec2 size, const ScreenRequest& request, const Answer& answer) {
    const auto modal = Kit::Modal(root, "SystemCard", size);
    modal.Title.Text(Wording(request.Title));
    modal.Close.Hidden();

    const bool isChoice = request.Buttons.size() > 1;
    Kit::Pill(modal.Body, "SystemYes", At::Bottom(isChoice ? 192 : 0, 0, 360, 104))
        .Text(Wording(request.Buttons[0]))
        .OnClick([answer] { answer(0); });
    if (isChoice) {
        Kit::Pill(modal.Body, "SystemNo", At::Bottom(-192, 0, 360, 104), "btn_cream")
            .Text(Wording(request.Buttons[1]))
            .OnClick([answer] { answer(1); });
    }
    return Kit::Group(modal.Body, "Content", At::Fill(0, 0, 0, 128));
}

/// A name at the left and its figure at the right, with an optional icon before them.
void BuildEntry(Element content, const ScreenRow& row, std::string_view icon) {
    const Element well = Kit::Well(content, At::TopBand(0, 136));
    Kit::Icon(well, At::Left(24, 0, 88, 88), icon);
    Kit::Text(well, At::Fill(128, 16, 248, 16), Style::HEADING).Align(0).Text(Wording(row.Name));
    Kit::Text(well, At::Right(32, 0, 208, 64), Style::VALUE.Sized(40)).Text(row.Value);
}

void BuildDialog(Element root, const ScreenRequest& request, const Answer& answer) {
    Kit::Text(BuildCard(root, {920, 480}, request, answer), At::Fill(16, 0, 16, 0)).Text(Wording(request.Message));
}

/// It hides what is behind it, which at the first start is another card.
void BuildSignIn(Element root, const ScreenRequest& request, const Answer& answer) {
    BuildDialog(root, request, answer);
    Element(*root->Find("Backdrop")).Tint(Theme::WHITE).Get<Sprite>().SetSpriteName("page_sky");
}

/// The store's product, or the player's place on the leaderboard, over a note.
void BuildSheet(Element root, const ScreenRequest& request, const Answer& answer, std::string_view icon) {
    const Element content = BuildCard(root, {920, 536}, request, answer);
    if (!request.Rows.empty()) BuildEntry(content, request.Rows.front(), icon);
    Kit::Text(content, At::Fill(16, request.Rows.empty() ? 0 : 152, 16, 0)).Text(Wording(request.Message));
}

void BuildAchievements(Element root, const ScreenRequest& request, const Answer& answer) {
    const auto list = Kit::ScrollList(BuildCard(root, {1120, 896}, request, answer), "SystemList", At::Fill(), 104);
    for (const ScreenRow& entry : request.Rows) {
        const bool earned = entry.Progress >= 1;
        const Element row = Kit::AsRow(list.Content->AddChild("Row"), {1000, 96}, earned ? "row_green" : "row_white");
        Kit::Icon(row, At::Left(24, 2, 56, 56), earned ? "icon_check" : "icon_lock");
        Kit::Text(row, At::Fill(104, 8, 368, 12)).Align(0).Text(Wording(entry.Name));
        const auto gauge = Kit::Bar(row, At::Right(24, 2, 328, 40));
        gauge.Root.Get<Slider>().SetValue(entry.Progress);
        gauge.Value.Text(entry.Value);
    }
}

void BuildVideo(Element root, const ScreenRequest& request, const Answer& answer) {
    Kit::Image(root, At::Fill(-8), "shape_solid").Tint(Rgb(0x141B45)).Blocking();
    Kit::Text(root, At::TopLeft(48, 40, 720, 96), Style::GARDEN.Sized(40)).Text(Wording(request.Title));
    Kit::Pill(root, "SystemYes", At::TopRight(48, 40, 280, 96), "btn_cream")
        .Text(Wording(request.Buttons[0]))
        .OnClick([answer] { answer(0); });

    const Element picture = Kit::Image(root, At::Center(0, 40, 1120, 600), "shape_round").Tint(Theme::SKY);
    Kit::Breathe(Kit::Image(picture, At::TopRight(112, 64, 136, 136), "shape_disc").Tint(Theme::YELLOW));
    for (const Vec2 puff : {Vec2(-340, 150), Vec2(-280, 186), Vec2(250, 40)}) {
        Kit::Image(picture, At::Center(puff.x, puff.y, 220, 72), "shape_pill");
    }
    const Element stem = Kit::Group(picture, "Sprig", At::Bottom(0, 72, 480, 360));
    Kit::Icon(stem, At::Fill(), "deco_sprig");
    Kit::Image(picture, At::BottomBand(0, 128), "shape_round").Tint(Rgb(0x9BD36A));
    Kit::Text(root, At::Center(0, -328, 1120, 80), Style::GARDEN.Sized(36)).Text(Wording(request.Message));

    VideoPlayback& playback = root.Add<VideoPlayback>();
    playback.Seconds = request.VideoSeconds;
    playback.Progress = Kit::Bar(root, At::Center(0, -416, 1120, 24)).Root;
    playback.Sprig = stem;
    playback.OnEnd = answer;
}

void BuildScreen(Node& node, const ScreenRequest& request, const Answer& answer) {
    node.Add<Panel>().SetAnchors(At::Fill());
    // It has no handler, and only keeps the back key from the game.
    node.Add<GoBackListener>();
    switch (request.Type) {
        case ScreenRequest::Kind::Dialog: return BuildDialog(node, request, answer);
        case ScreenRequest::Kind::SignIn: return BuildSignIn(node, request, answer);
        case ScreenRequest::Kind::StoreSheet: return BuildSheet(node, request, answer, "cost_cash");
        case ScreenRequest::Kind::Leaderboard: return BuildSheet(node, request, answer, "icon_leaderboard");
        case ScreenRequest::Kind::Achievements: return BuildAchievements(node, request, answer);
        case ScreenRequest::Kind::Video: return BuildVideo(node, request, answer);
    }
}

/// Keeps the layer showing the front screen.
class SystemScreenView : public Component {
public:
    explicit SystemScreenView(SystemScreens& screens) : screens(screens) {}

    bool RunsWhilePaused() const override { return true; }

    // Late, so that a screen closed by the back key shields the game's listeners for the whole of that frame.
    void OnLateFrame() override {
        if (shown && Input::KeyReleased(Key::Escape)) Reply(ScreenRequest::DISMISSED);
        if (shownRevision == screens.Revision()) return;
        if (shown) shown->Destroy();
        // The first sign-in is asked for before the texts are loaded.
        if (TableDataManager::Count<TableHeader_LanguagePack>() == 0) return;

        shownRevision = screens.Revision();
        if (const ScreenRequest* request = screens.FrontOrNull()) {
            const Answer answer = [self = Handle<SystemScreenView>(this)](int choice) { self->Reply(choice); };
            shown = Owner().AddChild("SystemScreen", [&](Node& node) { BuildScreen(node, *request, answer); });
        }
    }

private:
    void Reply(int choice) {
        // A second answer in one frame must not reach the screen that waits behind.
        if (shownRevision == screens.Revision()) screens.Answer(choice);
    }

    SystemScreens& screens;
    Handle<Node> shown;
    int shownRevision = 0;
};

} // namespace

void BuildSystemScreenLayer(SystemScreens& screens) {
    Canvas& layer = Canvas::Create("SystemScreens", LAYER_ORDER);
    layer.WorksWhilePaused = true;
    layer.Owner().Add<SystemScreenView>(screens);
    layer.Owner().KeepAcrossScenes();
}
