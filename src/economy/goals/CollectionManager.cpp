/*
 * Keeps one progress record per collection and joins it with the table rows by entry ID, since the
 * record holds the counts and the rows hold the numbers to reach. `Init` moves the saved records
 * in, fills in missing ones and sets their claim flags. `UpdateCollection` counts an arrival and
 * ends in `CheckNotice`, which works the flags out afresh. `UpdateCompleteInfo` closes a record,
 * after which neither counting nor flagging touches it.
 */
#include "economy/goals/CollectionManager.h"

#include <algorithm>

#include "data/save/QPSerializationData.h"
#include "data/tables/TableDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// Points into the record itself, so an increment through it lands there; don't keep it across a
// `push_back`.
KeyTuple<int, int>* FindEntry(UserCollectionInfo& record, int entryID) {
    const auto found = std::ranges::find(record.collectionData, entryID, &KeyTuple<int, int>::Key);
    return found == record.collectionData.end() ? nullptr : &*found;
}

// A row without a category names one friend. The test must come first, because an empty mask would
// match everybody. Otherwise the friend needs all of the row's bits: a row with 0b011 accepts
// 0b111 but not 0b001.
bool Matches(const TableHeader_CollectionData& row, const TableHeader_FriendsInfo& arrival) {
    if (row.Category == Flags_Category::None) return row.FriendID == arrival.ID;
    return (arrival.Category & row.Category) == row.Category;
}

bool HasItsNumber(const KeyTuple<int, int>& entry) {
    const auto* row = TableDataManager::GetValueOrNull<TableHeader_CollectionData>(entry.Key);
    return row && entry.Item >= row->Count;
}

} // namespace

void CollectionManager::Init(QPSerializationData& save) {
    userInfos.insert(userInfos.end(), save.CollectionInfo.begin(), save.CollectionInfo.end());
    save.CollectionInfo.clear();
    // Runs after the insert, so that a saved collection is found by its ID and gets no second,
    // empty record.
    CreateUserInfo();
    CheckNotice();
}

bool CollectionManager::CreateUserInfo() {
    const auto* collections = TableDataManager::GetEnumeratorOrNull<TableHeader_CollectionInfo>();
    const auto* entries = TableDataManager::GetEnumeratorOrNull<TableHeader_CollectionData>();
    if (!collections || !entries) {
        Log::Error("Can`t find collection table!!!");
        return false;
    }
    for (const auto& collection : *collections) {
        if (!collection.IsShow || GetUserInfoOrNull(collection.ID)) continue;
        const Record& record = userInfos.emplace_back(std::make_shared<UserCollectionInfo>());
        record->ID = collection.ID;
        for (const auto& entry : *entries) {
            if (entry.CollectionID == collection.ID) record->collectionData.push_back({entry.ID, 0});
        }
    }
    return true;
}

void CollectionManager::UpdateCollection(int friendID) {
    const auto* arrival = TableDataManager::GetValueOrNull<TableHeader_FriendsInfo>(friendID);
    const auto* rows = TableDataManager::GetEnumeratorOrNull<TableHeader_CollectionData>();
    if (!arrival || !rows) return;

    for (const Record& record : userInfos) {
        if (record->IsTakeReward) continue;
        for (const auto& row : *rows) {
            // No early exit: one arrival may count for several rows, in one collection or in many.
            if (row.CollectionID != record->ID || !Matches(row, *arrival)) continue;
            if (auto* entry = FindEntry(*record, row.ID)) ++entry->Item;
        }
    }
    CheckNotice();
}

void CollectionManager::CheckNotice() {
    for (const Record& record : userInfos) {
        if (!record->IsTakeReward) record->IsNotify = std::ranges::all_of(record->collectionData, HasItsNumber);
    }
}

bool CollectionManager::CheckComplete(int collectionID) {
    UserCollectionInfo* record = GetUserInfoOrNull(collectionID);
    if (!record) return false;

    bool hasRows = false;
    for (const auto& row : TableDataManager::Rows<TableHeader_CollectionData>()) {
        if (row.CollectionID != collectionID) continue;
        const auto* entry = FindEntry(*record, row.ID);
        if (!entry || entry->Item < row.Count) return false;
        hasRows = true;
    }
    // Stays false for a collection without rows, which would otherwise pass as complete.
    return hasRows;
}

// Doesn't look at the counts, so the caller makes sure first that the collection is complete.
void CollectionManager::UpdateCompleteInfo(int collectionID) {
    UserCollectionInfo* record = GetUserInfoOrNull(collectionID);
    if (!record) return;
    record->IsNotify = false;
    record->IsTakeReward = true;
    record->updateDateTime = Time::LocalNow();
}

UserCollectionInfo* CollectionManager::GetUserInfoOrNull(int collectionID) {
    const auto found = std::ranges::find(userInfos, collectionID, &UserCollectionInfo::ID);
    return found == userInfos.end() ? nullptr : found->get();
}

bool CollectionManager::IsNotify() {
    return std::ranges::any_of(userInfos, &UserCollectionInfo::IsNotify);
}
