/*
 * Shows the build number and, outside development builds, switches off its whole node on waking.
 */
#include "devtools/UI_Debug.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "flow/scenes/ZQProcess.h"

void UI_Debug::SetBuildNumber(std::string_view text) {
    BuildNumber->SetText(text);
}

void UI_Debug::OnAwake() {
    if (!ZQProcess::IsDevelopment()) Owner().SetActive(false);
}
