#pragma once

#include <memory>
#include <vector>

#include "data/save/ProgressRecords.h"

struct QPSerializationData;

/// Counts arriving friends into the collections that list them, by row or by category, until each is claimed.
class CollectionManager {
public:
    using Record = std::shared_ptr<UserCollectionInfo>;

    /// Takes the records out of the save, adds those of new collections and flags the complete ones.
    static void Init(QPSerializationData& save);
    /// Adds a record for every listed collection that has none; false when a table is missing.
    static bool CreateUserInfo();
    static void Clear() { userInfos.clear(); }

    /// Counts a new friend. Those restored from the save are already counted.
    static void UpdateCollection(int friendID);
    static void CheckNotice();
    /// Whether every entry has its number, claimed or not.
    static bool CheckComplete(int collectionID);
    /// Records the claim, which closes the collection for good.
    static void UpdateCompleteInfo(int collectionID);

    static UserCollectionInfo* GetUserInfoOrNull(int collectionID);
    static const std::vector<Record>& GetUserInfos() { return userInfos; }
    /// Whether any reward can be claimed.
    static bool IsNotify();

private:
    static inline std::vector<Record> userInfos;
};
