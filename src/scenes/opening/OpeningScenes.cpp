/*
 * Builds the three scenes before the garden: splash, login and title. The first two share a page
 * with the logo on a sky; the title shows the island through a swaying camera, with a layer of
 * interface over it. Each builder adds the scene's controller and hands it the pieces it has to
 * change, while the flow between scenes is left to those controllers.
 */
#include "scenes/opening/OpeningScenes.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/Sky.h"
#include "flow/input/GoBackListener.h"
#include "flow/scenes/ZQCIScene.h"
#include "flow/scenes/ZQLoginScene.h"
#include "flow/scenes/ZQTitleScene.h"
#include "scenes/MainScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/services/ServiceObjects.h"
#include "services/server/NetworkManager.h"
#include "ui/main/controls/UI_FadeInOut.h"
#include "world/effects/PeriodicShake.h"

namespace {

/// The logo, afloat on a page of sky. It needs no table, since the first two scenes may have none.
Element AddNamePage(Node& root) {
    const Element page = Canvas::AddTo(root.AddChild("Page"), 0);
    Kit::Image(page, At::Fill(), "page_sky");
    Kit::Icon(page, At::TopLeft(120, 150, 400, 180), "deco_cloud");
    Kit::Icon(page, At::BottomRight(160, 170, 320, 144), "deco_cloud");
    // Much gentler than the default: at 1.02 the logo, 984 wide, grows by about 20, where 1.08
    // would add 79.
    Kit::Breathe(Kit::Icon(page, At::Center(0, 40, 984, 372), "logo"), 1.02f);
    return page;
}

/// The island with a full-grown tree; gives the camera.
Node& AddTitleView(Node& view) {
    view.AddChild("Sky").Add<Sky>();
    Node& sun = view.AddChild("Sun");
    sun.SetLocalRotation(Euler(45, 20, 0));
    sun.Add<Light>();
    for (const char* model : {"Island", "Sea", "Clouds", "Tree20"}) Models::Attach(model, view.AddChild(model));

    Node& camera = view.AddChild("TitleCamera");
    camera.Add<Camera>();
    // The pose is a node within one of the models attached above, so the search has to follow
    // them. Without it the camera stays where a new child of the view starts.
    if (const Node* pose = view.Find("CameraPos_Title")) {
        camera.SetPosition(pose->Position());
        camera.SetRotation(pose->Rotation());
    }
    return camera;
}

PeriodicShake& AddSway(Node& camera) {
    auto& shake = camera.Add<PeriodicShake>();
    // The shake moves the very node it sits on, which already has its pose when it gets here.
    shake.target = camera;
    shake.duration = 6000;
    shake.speed = 2400;
    shake.magnitude = 0.5f;
    return shake;
}

void AddTitleLayer(Element layer, ZQTitleScene& title) {
    // Covers the whole layer, so a tap anywhere counts. `OnClick` supplies the button, and as the
    // group has no pop, nothing swells under the finger.
    Kit::Group(layer, "TitleScreen").OnClick(title, &ZQTitleScene::OnClickScreen);

    // The fade sits on a group around the logo, and so applies to all that is put in it.
    const Element name = Kit::Group(layer, "Title");
    Kit::Icon(name, At::Center(0, 40, 984, 372), "logo");
    title.Title = name.Add<UI_FadeInOut>();

    const Element prompt = Kit::Text(layer, At::Bottom(0, 120, 900, 88), Style::BANNER).Key("touch_to_start");
    // Hidden from the start; the controller keeps the piece so that it can show the prompt when
    // the time has come.
    title.TouchToStart = Kit::Breathe(prompt).Named("TouchToStart").Hidden();

    // Added last, so that it covers the logo and the prompt. It has the same sky as the page of
    // the first two scenes, which makes the change of scene less abrupt.
    const Element curtain = Kit::Group(layer, "Curtain");
    Kit::Image(curtain, At::Fill(), "page_sky");
    title.Curtain = curtain.Add<UI_FadeInOut>();
}

} // namespace

void BuildSplashScene(Node& root) {
    root.AddChild("CIScene").Add<ZQCIScene>();
    AddNamePage(root);
}

void BuildLoginScene(Node& root) {
    auto& network = root.AddChild("NetworkManager").Add<NetworkManager>();
    auto& login = root.AddChild("LoginScene").Add<ZQLoginScene>();

    const Element page = AddNamePage(root);
    // One label serves both the network's messages and the login's progress, so whichever writes
    // last is what the player reads.
    network.MessageLable = login.progressLabel = Kit::Text(page, At::BottomBand(64, 48, 64, 64), Style::NOTE);
    network.ServiceGroup = Kit::Text(page, At::TopRight(32, 24, 320, 40), Style::NOTE);
    // Built after the labels on the page, so that it lies over them.
    login.ConsentPanel = BuildConsentPanel(page.Owner());
}

void BuildTitleScene(Node& root) {
    // The popups wake first, since a login that is already done is answered at once.
    BuildPopups(root.AddChild("Popups"));
    Node& controller = root.AddChild("TitleScene");
    auto& title = controller.Add<ZQTitleScene>();
    title.CurtainFadeOutTime = 0.6f;
    // Bound to a handle and not to a plain reference, as the listener keeps the callback beyond
    // this function.
    controller.Add<GoBackListener>().OnGoBack = std::bind_front(&ZQTitleScene::OnQuitApp, Handle(&title));

    title.CameraShake = AddSway(AddTitleView(root.AddChild("View")));
    AddTitleLayer(Canvas::AddTo(root.AddChild("TitleLayer"), 0), title);
}
