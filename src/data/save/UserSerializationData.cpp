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
    const std::filesystem::path save = PathBinder::QPSDataPath();
    if (FileAccesser::LoadToMemory(save, Serializationdata)) return;
    Serializationdata.UserInfo.SelectCountryCode = LocalLanguageManager::SystemCountryCode();
    std::error_code error;
    if (std::filesystem::exists(save, error)) unreadableSaveName = save.filename().string();
    hasUnreadableSave = !SetUnreadableSaveAside();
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
        std::filesystem::path aside;
        int number = 0;
        do {
            aside = fmt::format("{}.unreadable-{}", save.string(), ++number);
        } while (std::filesystem::exists(aside));
        std::filesystem::rename(save, aside);
        Log::Warning("The save could not be read and was moved to {}", aside.string());
        // Only while the player has not been told yet: once told, the name must not be told again.
        if (!unreadableSaveName.empty()) unreadableSaveName = aside.filename().string();
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}
