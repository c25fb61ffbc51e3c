#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

/// A text on a system screen: either ready to show, or a key of the text table for the view to look up.
struct ScreenText {
    static ScreenText Key(std::string key) { return {std::move(key), true}; }

    std::string Text;
    bool IsKey = false;
};

struct ScreenRow {
    ScreenText Name;
    std::string Value;
    /// From 0 to 1.
    float Progress = 0;
};

/// A screen that a phone would put over the game, described without any look.
struct ScreenRequest {
    enum class Kind { Dialog, SignIn, StoreSheet, Video, Achievements, Leaderboard };

    /// The answer of the back key.
    static constexpr int DISMISSED = -1;
    /// The answer of a video that ran to its end.
    static constexpr int PLAYED_OUT = -2;

    Kind Type = Kind::Dialog;
    ScreenText Title;
    ScreenText Message;
    std::vector<ScreenRow> Rows;
    /// The one that goes ahead comes first.
    std::vector<ScreenText> Buttons;
    float VideoSeconds = 0;
    bool PausesGame = false;
    /// Gets the index of the button pressed, or one of the two answers above. May be empty.
    std::function<void(int answer)> OnAnswer;
};

/// The system screens waiting for the player, oldest first. A view draws the front one and reports its answer.
class SystemScreens {
public:
    SystemScreens() = default;
    SystemScreens(const SystemScreens&) = delete;
    SystemScreens& operator=(const SystemScreens&) = delete;

    /// The screen comes up between frames.
    void Show(ScreenRequest request);
    const ScreenRequest* FrontOrNull() const { return requests.empty() ? nullptr : &requests.front(); }
    /// Changes whenever the front screen does.
    int Revision() const { return revision; }
    /// Closes the front screen. Its owner hears the answer between frames.
    void Answer(int answer);

private:
    std::deque<ScreenRequest> requests;
    int revision = 0;
};
