#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/format/Bytes.h"
#include "data/save/QPSerializationData.h"
#include "engine/scene/Component.h"

/// The save store: owns the one live record, reads it when created and writes it when asked. It lasts across scenes.
class UserSerializationData : public Component {
public:
    static inline Handle<UserSerializationData> Instance;

    void OnAwake() override;
    void Initialize() { FileLoad(); }
    /// Callers change the record in place. The reference stays good through `FileLoad` and `DataLoad`.
    QPSerializationData& GetSerializationData() { return Serializationdata; }

    /// Without a readable save the record stays, in the device's language. An unreadable file is moved aside.
    void FileLoad();
    /// Replaces the record with one from the cloud. Unreadable bytes give false and change nothing.
    bool DataLoad(ByteSpan bytes);
    /// On failure the earlier save is still whole.
    bool FileSave();

    void OnLocationInEEA(bool isInside);
    /// Replaces the list of bought one-time items, and saves.
    void AddDuplicatePurchase(std::vector<int> shopItemIds);
    /// The file name that an unreadable save is kept under, so that the player is told of it: once a start, at every
    /// start until the record's `UnreadableSaveName` is cleared on entering the new garden. Empty otherwise. It is the
    /// save's own name while the file cannot be moved aside.
    std::string TakeUnreadableSaveName() {
        return std::exchange(isUnreadableSaveTold, true) ? std::string() : Serializationdata.UnreadableSaveName;
    }

    QPSerializationData Serializationdata;

private:
    bool SetUnreadableSaveAside();

    bool hasUnreadableSave = false;
    bool isUnreadableSaveTold = false;
};
