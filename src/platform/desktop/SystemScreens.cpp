#include "platform/desktop/SystemScreens.h"

#include "engine/Engine.h"

void SystemScreens::Show(ScreenRequest request) {
    Engine::Post([this, request = std::move(request)] {
        if (requests.empty()) ++revision;
        requests.push_back(request);
        if (request.PausesGame) Engine::Pause();
    });
}

void SystemScreens::Answer(int answer) {
    if (requests.empty()) return;
    const ScreenRequest request = std::move(requests.front());
    requests.pop_front();
    ++revision;
    // The answer comes first, so that the game finds its receipt or its permission when it resumes.
    if (request.OnAnswer) Engine::Post([hear = request.OnAnswer, answer] { hear(answer); });
    if (request.PausesGame) Engine::Post(Engine::Resume);
}
