/*
 * Polls the red per tap and per tick every fixed step and rewrites a label only when its number
 * has changed.
 */
#include "ui/main/status/TapAndTick.h"

#include "data/text/ExtensionMethods.h"
#include "economy/production/CoefficientManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

namespace {

// `shown` starts at -1, so a first amount of 0 is written too.
void Show(Label& label, double amount, double& shown) {
    if (std::exchange(shown, amount) != amount) label.SetText(ExtensionMethods::ToCurrencyString(amount));
}

} // namespace

void TapAndTick::RefreshUI() {
    Show(*TapNumber, CoefficientManager::RedTap(), shownTap);
    Show(*TickNunmber, CoefficientManager::RedTick(), shownTick);
}

void TapAndTick::ChangeUIMode(eUIMode mode) {
    Owner().SetActive(mode == eUIMode::Clicker);
}
