/*
 * Holds the game's one set of tables, with indexes that group the rows of four of them by a parent
 * ID. Load and LoadTexts both clear everything, then go through Compose, which reads the tables,
 * builds the indexes and expands line breaks in the texts. The indexes point into the rows of the
 * tables, so the two must be filled and cleared together.
 */
#include "data/tables/TableDataManager.h"

#include <algorithm>
#include <unordered_map>

#include "data/tables/RecordType.h"
#include "data/tables/StreamComposer.h"
#include "engine/core/Log.h"

namespace {

/// The rows of a table that belong to a parent row, by the parent's ID and in file order.
template <class Record, int Record::*PARENT>
class GroupIndex {
public:
    // Appends to what is there, so Clear must have run since the last call. Rows with the parents
    // 7, 9, 7 give group 7 the first and third row, at the indexes 0 and 1.
    void Build() {
        for (const Record& row : TableDataManager::Rows<Record>()) groups[row.*PARENT].push_back(&row);
    }
    void Clear() { groups.clear(); }

    std::span<const Record* const> Group(int id) const {
        const auto found = groups.find(id);
        // An unknown ID gives an empty span and adds no group to the map.
        return found == groups.end() ? std::span<const Record* const>() : found->second;
    }
    int Count(int id) const { return static_cast<int>(Group(id).size()); }
    const Record* GetValueOrNull(int id, int index) const {
        const auto rows = Group(id);
        // A group of three rows accepts the indexes 0 to 2; a negative index or 3 gives null.
        return index >= 0 && index < std::ssize(rows) ? rows[index] : nullptr;
    }

private:
    std::unordered_map<int, std::vector<const Record*>> groups;
};

GroupIndex<TableHeader_AchievementData, &TableHeader_AchievementData::AchievementID> achievementData;
GroupIndex<TableHeader_SkillLevelData, &TableHeader_SkillLevelData::SkillID> skillLevelData;
GroupIndex<TableHeader_PackageData, &TableHeader_PackageData::PackageID> packageData;
GroupIndex<TableHeader_StoreProductInfo, &TableHeader_StoreProductInfo::ShopItemID> storeProductInfo;

// Replaces each backslash followed by "n" with one line break, in place. The write position never
// passes the read position, so no unread character is lost: the four characters of a\nb become
// three.
void ExpandLineBreaks(std::string& text) {
    size_t length = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // At the last character this reads the terminating null that std::string guarantees, so a
        // backslash at the very end is kept.
        const bool isBreak = text[at] == '\\' && text[at + 1] == 'n';
        text[length++] = isBreak ? '\n' : text[at];
        at += isBreak;
    }
    text.resize(length);
}

/// Done once while loading, so that looking a text up never has to copy it.
void ExpandLineBreaks(TableData& tables) {
    auto* texts = static_cast<TableRows<TableHeader_LanguagePack>*>(tables.Find(RecordId::TableHeader_LanguagePack));
    if (!texts) return;
    for (TableHeader_LanguagePack& row : texts->Rows) {
        ExpandLineBreaks(row.KR);
        ExpandLineBreaks(row.US);
    }
}

} // namespace

TableData TableDataManager::tableData;

bool TableDataManager::Load(const std::filesystem::path& folder) {
    // The old tables go before the folder is checked, so a missing or empty folder leaves none
    // loaded.
    Clear();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        Log::Info("Directory doesnt exist : {}", folder.string());
        return false;
    }
    std::vector<std::filesystem::path> filePaths;
    // With the error code, a failure while listing ends the loop instead of throwing, and the
    // files found so far are still loaded.
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) filePaths.push_back(entry->path());
    }
    if (filePaths.empty()) {
        Log::Info("filePaths.Length <= 0");
        return false;
    }
    // The texts go first: when another table is damaged, the popup that says so still needs them.
    std::stable_partition(filePaths.begin(), filePaths.end(),
                          [&](const auto& path) { return path.stem() == PLAIN_NAMES[0]; });
    return Compose([&] { tableData.Initialize(filePaths, PLAIN_NAMES); });
}

bool TableDataManager::LoadTexts(const std::vector<Text>& texts) {
    Clear();
    return Compose([&] {
        for (const Text& text : texts) StreamComposer::Compose(text.Name, text.Rows, tableData);
    });
}

bool TableDataManager::Compose(const std::function<void()>& composeTables) {
    bool succeeded = false;
    try {
        composeTables();
        // The indexes need all tables in place. When composing throws, these calls are skipped:
        // the grouped lookups then find nothing, even for tables that were read before the
        // failure.
        achievementData.Build();
        skillLevelData.Build();
        packageData.Build();
        storeProductInfo.Build();
        // A failure leaves IsSuccessLoadData as it was, so only the return value tells how this
        // load went.
        succeeded = IsSuccessLoadData = true;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
    // Runs after a failure too, since the texts may have been read before it. It changes strings
    // inside the rows without moving any row, so the indexes stay valid.
    ExpandLineBreaks(tableData);
    return succeeded;
}

void TableDataManager::Clear() {
    achievementData.Clear();
    skillLevelData.Clear();
    packageData.Clear();
    storeProductInfo.Clear();
    tableData.Clear();
}

bool TableDataManager::IsComplete() {
    return std::ranges::all_of(RecordType::All(), [](const RecordType& type) { return tableData.Find(type.Id); });
}

std::vector<std::string> TableDataManager::GetDataNames() {
    std::vector<std::string> names;
    for (const RecordType& type : RecordType::All()) {
        names.push_back(fmt::format("{}{}", type.TableName(), TableData::FILE_EXTENTION));
    }
    return names;
}

// The step is a position from 0 in file order, not a value looked up in the row, so the table must
// list an achievement's rows in the order of its steps.
const TableHeader_AchievementData* TableDataManager::GetAchievementDataOrNull(int achievementId, int stepIndex) {
    return achievementData.GetValueOrNull(achievementId, stepIndex);
}

int TableDataManager::GetAchievementDataCount(int achievementId) {
    return achievementData.Count(achievementId);
}

// As with the steps, the rows of a skill must stand in the order of their levels: level 3 is the
// third row, at index 2.
const TableHeader_SkillLevelData* TableDataManager::GetSkillLevelDataOrNull(int skillId, int levelIndex) {
    return skillLevelData.GetValueOrNull(skillId, levelIndex);
}

int TableDataManager::GetSkillLevelDataCount(int skillId) {
    return skillLevelData.Count(skillId);
}

std::span<const TableHeader_PackageData* const> TableDataManager::GetPackageData(int packageId) {
    return packageData.Group(packageId);
}

const TableHeader_StoreProductInfo* TableDataManager::GetStoreProductionInfoOrNull(int shopItemId,
                                                                                   Enum_StoreType store) {
    // The first row for the store wins. Null means that the item is unknown or has no row for this
    // store.
    for (const TableHeader_StoreProductInfo* product : storeProductInfo.Group(shopItemId)) {
        if (product->StoreType == store) return product;
    }
    return nullptr;
}
