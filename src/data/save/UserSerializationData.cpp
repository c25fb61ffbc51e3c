#include "data/save/UserSerializationData.h"

#include "data/common/PathBinder.h"
#include "data/save/FileAccesser.h"
#include "engine/core/Log.h"

void UserSerializationData::OnAwake() {
    Instance = this;
    FileLoad();
}

void UserSerializationData::FileLoad() {
    hasUnreadableSave = false;
    isUnreadableSaveTold = false;
    const std::filesystem::path save = PathBinder::QPSDataPath();
    if (FileAccesser::LoadToMemory(save, Serializationdata)) return;
    Serializationdata.UserInfo.SelectCountryCode = LocalLanguageManager::SystemCountryCode();
    std::error_code error;
    if (!std::filesystem::exists(save, error)) return;
    Serializationdata.UnreadableSaveName = save.filename().string();
    hasUnreadableSave = !SetUnreadableSaveAside();
    // Stored at once: a player who quits at the consent panel would otherwise find no trace of it at the next start.
    if (!hasUnreadableSave) FileSave();
}

bool UserSerializationData::DataLoad(ByteSpan bytes) {
    return FileAccesser::GetSerializeData(bytes, Serializationdata);
}

bool UserSerializationData::FileSave() {
    // A save that could not be read may still be all of a player's progress, so it is never overwritten.
    if (hasUnreadableSave && !SetUnreadableSaveAside()) return false;
    hasUnreadableSave = false;
    return FileAccesser::SaveToFile(PathBinder::QPSDataPath(), Serializationdata, PathBinder::QPSTempDataPath());
}

void UserSerializationData::OnLocationInEEA(bool isInside) {
    Log::Info("OnLocationInEEA() {}", isInside ? "True" : "False");
    Serializationdata.UserAccountInfo.InEEA = isInside ? 1 : -1;
    FileSave();
}

void UserSerializationData::AddDuplicatePurchase(std::vector<int> shopItemIds) {
    Serializationdata.DuplicatePurchase = std::move(shopItemIds);
    FileSave();
}

bool UserSerializationData::SetUnreadableSaveAside() {
    const std::filesystem::path save = PathBinder::QPSDataPath();
    try {
        if (!std::filesystem::exists(save)) return true;
        const std::filesystem::path aside = SetUnreadableAside(save);
        Log::Warning("The save could not be read and was moved to {}", aside.string());
        // Only while the player is still to be told: once the new garden has been entered, the move is no news.
        std::string& told = Serializationdata.UnreadableSaveName;
        if (!told.empty()) told = aside.filename().string();
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}
