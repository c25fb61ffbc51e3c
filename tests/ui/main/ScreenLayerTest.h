/*
 * Puts the interface on screen for tests: popups, a detail canvas, and a screen canvas holding the
 * main menu, resource bar and buff bar, all brought into Clicker mode before a test body runs.
 * Input goes in as presses at a place or as a key event. A tap by name first looks up where that
 * node is shown, and the checks read the nodes and labels visible afterwards.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "engine/widgets/Interface.h"
#include "flow/FlowTest.h"
#include "scenes/interface/LayerOrder.h"
#include "scenes/interface/ScreenLayer.h"
#include "scenes/kit/Kit.h"
#include "ui/main/UI3D_All.h"
#include "ui/main/UI_All.h"
#include "ui/main/menu/MainMenuUI.h"
#include "ui/main/popups/UI_Popup.h"

/// The popups, status bars and main menu over the managers, with a detail layer that has no panels.
class ScreenLayerTest : public FlowTest {
protected:
    ScreenLayerTest() {
        TableDataManager::LoadTexts({{"BuffInfo", "10001;BoostRed;True;2;1800;True;icon_red;buff_name_10001#"}});
        popups = Node::Create("Popups", BuildPopups).Get<UI_Popup>();
        detail = Canvas::Create("Detail", LayerOrder::DETAIL).Owner().Add<UI3D_All>();
        Canvas::Create("Screen", LayerOrder::SCREEN, [this](Node& layer) {
            screen = layer.Add<UI_All>();
            menu = screen->UI_MainMenu = BuildMainMenu(layer, Kit::Group(layer, "HUD"));
            BuildResourceBar(layer, *screen);
            BuildBuffBar(layer, *screen);
        });
        RunFrames();
        screen->SetUIMode(eUIMode::Clicker);
        RunSeconds(0.5);
    }

    void Tap(Vec2 place) {
        Press(place);
        Release(place);
    }
    void Tap(std::string_view name) {
        // A failed ASSERT leaves only this function, which is enough to keep the empty place below
        // from being dereferenced.
        ASSERT_TRUE(IsShown(name)) << name;
        Tap(*Interface::PlaceOf(*Scenes::Find(name)));
    }
    void Back() {
        // Frames run after the press and again after the release, so the two key states never fall
        // into one frame.
        for (const bool down : {true, false}) {
            Input::Feed::SetKey(Key::Escape, down);
            RunFrames();
        }
    }

    static bool IsShown(std::string_view name) {
        const Node* node = Scenes::Find(name);
        // A node that exists but has no place on the interface counts as not shown.
        return node && Interface::PlaceOf(*node);
    }
    static bool Reads(std::string_view text) {
        return std::ranges::count(Interface::VisibleLabels(), text, &Interface::Sighting::Text) > 0;
    }

    Handle<UI_Popup> popups;
    Handle<UI_All> screen;
    Handle<UI3D_All> detail;
    Handle<MainMenuUI> menu;
};
