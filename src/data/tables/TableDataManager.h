#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableData.h"

/// Where the whole game reads its tables. Lookups never fail and never allocate. Rows stay in place until the next
/// `Load` or `Clear`, so nothing that outlives a scene may keep one.
class TableDataManager {
public:
    static constexpr std::string_view NAMESPACE_TOKEN = "TableHeader";
    static constexpr std::string_view HEADER_TOKEN = "TableHeader_";
    enum class MultiKey { AchievementData, SkillLevelData };
    /// The tables that are stored as plain text; all others are encrypted.
    static constexpr std::string_view PLAIN_NAMES[] = {"LanguagePack"};

    /// One table as text: rows end in "#", cells are parted by ";".
    struct Text {
        std::string_view Name;
        std::string_view Rows;
    };

    /// Replaces all tables with those in the folder. A failure is logged and leaves the tables read before it.
    static bool Load(const std::filesystem::path& folder);
    /// The same from texts in memory: `LoadTexts({{"AdsInfo", "1;Gem;5;60#2;Green;3;60"}})`.
    static bool LoadTexts(const std::vector<Text>& texts);
    static void Clear();
    /// Whether every table is loaded. A load succeeds with whatever files there are.
    static bool IsComplete();
    /// The file names of all tables.
    static std::vector<std::string> GetDataNames();

    template <class Record>
    static const Record* GetValueOrNull(const auto& key) {
        return tableData.GetValueOrNull<Record>(key);
    }
    /// All rows in file order; null when the table is not loaded.
    template <class Record>
    static const std::vector<Record>* GetEnumeratorOrNull() {
        return tableData.GetEnumerableOrNull<Record>();
    }
    /// All rows in file order; none when the table is not loaded.
    template <class Record>
    static std::span<const Record> Rows() {
        const std::vector<Record>* rows = GetEnumeratorOrNull<Record>();
        return rows ? std::span(*rows) : std::span<const Record>();
    }
    template <class Record>
    static int Count() {
        return tableData.Count<Record>();
    }

    static const TableHeader_AchievementData* GetAchievementDataOrNull(int achievementId, int stepIndex);
    static int GetAchievementDataCount(int achievementId);
    /// The index is the level minus 1.
    static const TableHeader_SkillLevelData* GetSkillLevelDataOrNull(int skillId, int levelIndex);
    static int GetSkillLevelDataCount(int skillId);
    /// The content lines of a package; none for an unknown one.
    static std::span<const TableHeader_PackageData* const> GetPackageData(int packageId);
    static const TableHeader_StoreProductInfo* GetStoreProductionInfoOrNull(int shopItemId, Enum_StoreType store);

    /// Set by the first successful load and never reset.
    static inline bool IsSuccessLoadData = false;

private:
    static bool Compose(const std::function<void()>& composeTables);

    static TableData tableData;
};
