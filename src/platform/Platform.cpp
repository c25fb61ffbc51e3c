/*
 * Keeps track of the current platform and answers the static calls through it, with a harmless
 * default when there is none.
 */
#include "platform/Platform.h"

#include "platform/GamesService.h"

Platform::Platform() {
    current = this;
}

Platform::~Platform() {
    // A platform that has already been replaced must not clear its successor.
    if (current == this) current = nullptr;
}

void Platform::OpenUrl(const std::string& url) {
    if (current) current->Open(url);
}

bool Platform::IsSignedIn() {
    return current && current->GetGamesService().IsAuthenticated();
}
