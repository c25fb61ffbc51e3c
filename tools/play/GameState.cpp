#include "play/GameState.h"

#include <nlohmann/json.hpp>

#include "data/text/LocalLanguageManager.h"
#include "economy/buffs/BuffManager.h"
#include "engine/Engine.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Interface.h"
#include "flow/game/ZQGameManager.h"
#include "play/Phone.h"
#include "ui/main/UI_All.h"
#include "world/environment/EnvironmentManager.h"
#include "world/units/IGSkyvine.h"
#include "world/units/UnitCreator.h"

namespace {

using Value = nlohmann::ordered_json;

Value Wallet(const ZQGameManager* game) {
    using enum Enum_ResourceType;
    Value wallet;
    for (Enum_ResourceType resource : {Red, Yellow, Green, Starlight}) {
        wallet[std::string(EnumName(resource))] = game ? game->GetResourceNumber(resource) : 0.0;
    }
    wallet["Gem"] = game ? game->Diamond() : 0;
    return wallet;
}

size_t CountUnits(eUnitType type) {
    return UnitCreator::UnitManager ? UnitCreator::UnitManager->GetKeyList(type).size() : 0;
}

/// Friends whose agent carries them along at this moment, in units a second.
size_t CountWalkingFriends() {
    constexpr float WALKING_PACE = 0.05f;
    if (!UnitCreator::UnitManager) return 0;
    size_t walking = 0;
    for (int index : UnitCreator::UnitManager->GetKeyList(eUnitType::Friends)) {
        const IGUnit* unit = UnitCreator::UnitManager->GetUnit(index);
        const NavAgent* agent = unit ? unit->Owner().Get<NavAgent>() : nullptr;
        if (agent && agent->IsEnabled() && glm::length(agent->Velocity()) > WALKING_PACE) ++walking;
    }
    return walking;
}

Value RunningBuffs() {
    Value buffs = Value::array();
    for (const EnumMember& kind : EnumMembers<Enum_BuffType>()) {
        if (!BuffManager::GetBuff(static_cast<Enum_BuffType>(kind.Value)).empty()) buffs.push_back(kind.Name);
    }
    return buffs;
}

Value ReadState(const Phone& phone) {
    const ZQGameManager* game = ZQGameManager::Instance;
    const IGSkyvine* tree = game ? game->Skyvine.Get() : nullptr;
    Value state{
        {"scene", Scenes::CurrentName()},
        {"mode", EnumName(UI_All::Instance ? UI_All::Instance->NowMode : eUIMode::Max)},
        {"tutorial", EnumName(game ? game->TutorialStep() : eTutorialStep::Beginning)},
        {"day", !EnvironmentManager::Instance || EnvironmentManager::Instance->IsDayTime()},
        {"wallet", Wallet(game)},
        {"tree", {{"level", tree ? tree->GetLevel() : 0}, {"grade", tree ? tree->ModelGrade() : 0}}},
        {"plants", CountUnits(eUnitType::Flower)},
        {"friends", CountUnits(eUnitType::Friends)},
        {"walking", CountWalkingFriends()},
        {"treasures", CountUnits(eUnitType::Treasure)},
        {"buffs", RunningBuffs()},
        {"labels", Value::array()},
        {"buttons", Value::array()},
        {"missingTexts", LocalLanguageManager::MissingKeys()},
        {"missingAssets", Assets::Missing()},
        {"errors", Log::ErrorCount()},
        {"drawCalls", phone.DrawStats().DrawCalls},
        {"triangles", phone.DrawStats().Triangles},
        {"seconds", Clock::Current().SteadySeconds()},
        {"quit", Engine::IsQuitting()},
    };
    for (const Interface::Sighting& label : Interface::VisibleLabels()) state["labels"].push_back(label.Text);
    for (const Interface::Sighting& button : Interface::VisibleButtons()) {
        const glm::dvec2 at = glm::round(glm::dvec2(button.Place) * 1000.0) / 1000.0;
        state["buttons"].push_back({{"name", button.Owner->Name}, {"text", button.Text}, {"at", {at.x, at.y}}});
    }
    return state;
}

std::string Print(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool Compare(const Value& actual, std::string_view op, const Value& wanted) {
    if (op == "has") return std::ranges::any_of(actual, [&](const Value& item) { return item == wanted; });
    if (actual.is_array() && wanted.is_number()) return Compare(actual.size(), op, wanted);
    if (op == "==") return actual == wanted;
    if (op == "!=") return actual != wanted;
    if (!actual.is_number() || !wanted.is_number()) throw std::runtime_error("only numbers have an order");
    if (op == "<") return actual < wanted;
    if (op == "<=") return actual <= wanted;
    if (op == ">") return actual > wanted;
    if (op == ">=") return actual >= wanted;
    throw std::runtime_error("there is no operator " + std::string(op));
}

} // namespace

std::string DescribeState(const Phone& phone) {
    return Print(ReadState(phone));
}

Comparison CompareField(const Phone& phone, std::string_view field, std::string_view op, std::string_view value) {
    std::string path = "/" + std::string(field);
    std::ranges::replace(path, '.', '/');
    const Value::json_pointer pointer(path);
    const Value state = ReadState(phone);
    if (!state.contains(pointer)) throw std::runtime_error("the state has no field " + std::string(field));

    const Value parsed = Value::parse(value, nullptr, false);
    return {Compare(state[pointer], op, parsed.is_discarded() ? Value(value) : parsed), Print(state[pointer])};
}
