/*
 * Runs a friend from its creation to the bubble through which it gives resources. OnCreate sets up
 * the character and an empty, hidden bubble; SetSB_Heart fills it with a resource and an amount,
 * and a tap pays these out and empties it again. An emotion uses the same bubble but carries no
 * resource. OnFrame keeps an open bubble out of sight for as long as the interface mode calls for
 * it.
 */
#include "world/units/IGFriends.h"

#include "data/tables/TableDataManager.h"
#include "data/text/ExtensionMethods.h"
#include "data/text/TextColor.h"
#include "economy/goals/EventCollecter.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "flow/camera/ZQCameraManager.h"
#include "flow/game/ZQGameManager.h"
#include "ui/main/UI_All.h"
#include "world/characters/ZQCharacter.h"
#include "world/effects/EffectManager.h"
#include "world/effects/ObtainedByTap.h"
#include "world/sound/ZQKilnSoundPlayer.h"
#include "world/units/SpeechBubble.h"

namespace {

/// While a photo is framed, and over a mini-game's interface, open bubbles are hidden; they keep what they hold.
bool AreBubblesHidden() {
    // Without an interface there is no mode to hide the bubbles for, so they show.
    if (!UI_All::Instance) return false;
    const eUIMode mode = UI_All::Instance->NowMode;
    return mode == eUIMode::ScreenCapture || IsMiniGameMode(mode);
}

} // namespace

void IGFriends::OnCreate() {
    // This cast is not checked at run time, so the record given to a friend must be an
    // IGUnitCollectInfo.
    UnitCollectInfo = std::static_pointer_cast<IGUnitCollectInfo>(UnitBasicInfo);
    const IGUnitInfo& info = *UnitBasicInfo;
    CharacterRoot = Owner().Get<ZQCharacter>();
    if (CharacterRoot) {
        CharacterRoot->Initialize(info.UniqueIndex, info.GroupID, info.SpeedFactor);
    } else {
        // Creation goes on without a character; PlayVoice and AgentFreeze test for one and then do
        // nothing.
        Log::Error("CharacterRoot == null || UnitBasicInfo == null");
    }
    if (TextForDebug) {
        TextForDebug->Owner().SetParent(&Owner());
        TextForDebug->Owner().SetLocalPosition({0, 2.5f, 0});
    }
    if (const auto* row = TableDataManager::GetValueOrNull<TableHeader_FriendsInfo>(info.GroupID)) {
        RequestResource = row->ReqResType1;
    }
    AddSpeechBubble();
    ZQKilnSoundPlayer::Instance->PlayCreateFriend();
    EffectManager::Instance->Play_CreateUnit(Owner().Position());
}

void IGFriends::OnRefresh() {
    if (!TextForDebug) return;
    TextForDebug->SetText(Format("PreFabName : {0}\nUniqueIndex : {1}\nGroupIndex : {2}", UnitBasicInfo->PreFabName,
                                 GetIndex(), GetGroupIndex()));
}

void IGFriends::OnAddFriend() {
    EventCollecter::Enqueue(Enum_CollectionEvent::FriendCollect, 1);
    AdvanceTech();
    ZQCameraManager::Instance->SetCamera_Clicker(&Owner(), false);
}

void IGFriends::OnFrame() {
    // A bubble that is not open is left alone, or the next line would switch on the node that
    // CloseBubble has turned off.
    if (!SpeechBubbleObject || !SpeechBubbleObject->IsOpened) return;
    SpeechBubbleObject->Owner().SetActive(!AreBubblesHidden());
}

void IGFriends::AddSpeechBubble() {
    IGUnit::AddSpeechBubble();
    CloseBubble();
}

void IGFriends::OnClickSpeechBubble() {
    // An emotion holds the resource `None`, which the wallet, the label and the burst all ignore.
    ZQGameManager& game = *ZQGameManager::Instance;
    game.IncreaseLife(SB_ResType, SB_ResValue);
    if (game.ResEffectText) {
        const std::string amount = ExtensionMethods::ToCurrencyString(SB_ResValue);
        game.ResEffectText->GenerateTapLabel(SB_ResType, Format("{0}{1}[-]", TextColor::Get(SB_ResType), amount));
    }
    PlayResourceGain(SB_ResType);
    // Comes after the payment, label and burst, since it clears the resource and amount they use.
    CloseBubble();
    Log::Info("OnClickSpeechBubble");
}

void IGFriends::SetSB_Heart(Enum_ResourceType resType, double resValue) {
    if (SpeechBubbleObject) {
        SpeechBubbleObject->Owner().SetActive(!AreBubblesHidden());
        SpeechBubbleObject->SetBubble_Heart(resType);
    }
    // Replaces what the bubble held: an uncollected 5 followed by 8 pays 8, not 13.
    SB_ResType = resType;
    SB_ResValue = resValue;
}

void IGFriends::SetBubbleEmotion(bool isActive, EyeBall::eEmotion emotion) {
    // Comes first to drop an uncollected resource, so that a tap on an emotion pays nothing. When
    // isActive is false, closing is all that happens.
    CloseBubble();
    if (isActive && SpeechBubbleObject) SpeechBubbleObject->SetBubble_Emotion(emotion);
}

void IGFriends::CloseBubble() {
    SB_ResType = Enum_ResourceType::None;
    SB_ResValue = 0;
    if (!SpeechBubbleObject) return;
    SpeechBubbleObject->ResetBubble_Heart();
    SpeechBubbleObject->Owner().SetActive(false);
}

void IGFriends::PlayVoice() {
    if (CharacterRoot) CharacterRoot->PlayVoice();
}

void IGFriends::AgentFreeze(bool isFreeze) {
    if (CharacterRoot) CharacterRoot->SetIsFreeze(isFreeze);
}
