/*
 * Maps the save's records to named classes and members of a serialized object graph, and writes
 * and reads them through that mapping. The Schema of a class gives its stored name and passes its
 * members, name and field together, to a callback. The record is const when writing and mutable
 * when reading, so one list can serve both. Units need more: Stored picks the class by the kind of
 * the record at run time, and on reading it mends a type or level that does not fit. Write and
 * Read at the end hand whole records to the serializer.
 */
#include "data/save/SaveFormat.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/format/Nrbf.h"
#include "data/save/IGUnitInfo.h"
#include "data/save/QPSerializationData.h"
#include "data/save/Surrogates.h"
#include "data/save/TableFileInfo.h"
#include "engine/core/Log.h"

// Every name here is in players' saves. A member that is added later must be an OPTIONAL_MEMBER.

#define FIELD(name) #name, record.name
// PROPERTY and FIELD store a member under different names, so swapping one for the other renames
// it and it no longer matches existing saves. Both expect a variable called `record` in scope.
#define PROPERTY(name) "<" #name ">k__BackingField", record.name
// The stored name is given apart from the C++ one because the two can differ, as they do for
// CountryCode. A plus sign in a stored name joins a nested type to its outer one.
#define STORED_ENUM(Type, name)                    \
    template <>                                    \
    struct Schema<Type> : EnumSchema {             \
        static std::string Name() { return name; } \
    }

STORED_ENUM(Enum_PlatformType, "TableHeader.Enum_PlatformType");
STORED_ENUM(Enum_GraphicsOption, "TableHeader.Enum_GraphicsOption");
STORED_ENUM(Enum_CollectionEvent, "TableHeader.Enum_CollectionEvent");
STORED_ENUM(Enum_RewardType, "TableHeader.Enum_RewardType");
STORED_ENUM(Enum_ResourceType, "TableHeader.Enum_ResourceType");
STORED_ENUM(AdConsentStatus, "AdConsentStatus");
STORED_ENUM(LocalLanguageManager::CountryCode, "GameSystem.LocalLanguageManager+CountryCode");
STORED_ENUM(eUnitType, "IGSystem.eUnitType");

template <class K, class T>
struct Schema<KeyTuple<K, T>> : GameClass {
    // The name is built from the type arguments, so tuples of different types are stored as
    // different classes.
    static std::string Name() { return NrbfGenericName<K, T>("KeyTuple"); }
    static void Members(auto& record, auto&& member) {
        member(PROPERTY(Key));
        member(PROPERTY(Item));
    }
};

template <>
struct Schema<UserAccountInfo> : GameClass {
    static std::string Name() { return "GameSystem.SerializationData.UserAccountInfo"; }
    static void Members(auto& record, auto&& member) {
        member(PROPERTY(AccountID));
        member(PROPERTY(PlatformType));
        member(PROPERTY(PlatformKey));
        member(PROPERTY(AdConsentStatus));
        member(PROPERTY(InEEA));
        member(PROPERTY(ConsentAdID));
    }
};

template <>
struct Schema<UserInfo> : GameClass {
    static std::string Name() { return "GameSystem.SerializationData.UserInfo"; }
    static void Members(auto& record, auto&& member) {
        member(PROPERTY(ResetDailyMission));
        member(PROPERTY(AttendanceCheck));
        member(PROPERTY(AttendanceDay));
        member(PROPERTY(Diamond));
        // Stored under its plain name although its neighbours use PROPERTY, and so are the two
        // arrays at the end of the list.
        member(FIELD(Life));
        member(PROPERTY(SelectCountryCode));
        member(PROPERTY(TutorialStep));
        member(PROPERTY(LastPlayServerTime));
        member(PROPERTY(PlayTime));
        member(PROPERTY(AccPlayTime));
        member(PROPERTY(GraphicsQuality));
        member(FIELD(PropertyCumulativeAmount));
        member(FIELD(PropertyLastEventLog));
    }
};

template <>
struct Schema<UserAchievementInfo> : GameClass {
    static std::string Name() { return "GameSystem.UserAchievementInfo"; }
    static void Members(auto& record, auto&& member) {
        member(FIELD(ID));
        member(FIELD(collectionType));
        member(FIELD(step));
        member(FIELD(processValue));
    }
};

template <>
struct Schema<UserCollectionInfo> : GameClass {
    static std::string Name() { return "GameSystem.UserCollectionInfo"; }
    static void Members(auto& record, auto&& member) {
        member(FIELD(ID));
        member(FIELD(IsTakeReward));
        member(FIELD(updateDateTime));
        member(FIELD(collectionData));
    }
};

template <>
struct Schema<UserDailyMissionInfo> : GameClass {
    static std::string Name() { return "GameSystem.UserDailyMissionInfo"; }
    static void Members(auto& record, auto&& member) {
        member(FIELD(ID));
        member(FIELD(collectionType));
        member(FIELD(processValue));
        member(FIELD(IsTakeReward));
    }
};

template <>
struct Schema<MissionSaveData> : GameClass {
    static std::string Name() { return "GameSystem.SerializationData.MissionSaveData"; }
    static void Members(auto& record, auto&& member) {
        member(FIELD(Missions));
        member(FIELD(IsTakeFinalReward));
    }
};

template <>
struct Schema<IGUnitInfo> : GameClass {
    static std::string Name() { return "IGSystem.IGUnitInfo"; }
    // The three unit kinds below call this with their own records, so a member added here enters
    // the saves of them all.
    static void Members(auto& record, auto&& member) {
        member(FIELD(UniqueIndex));
        member(FIELD(UnitType));
        member(FIELD(GroupID));
        member(FIELD(PreFabName));
        member(FIELD(PosInCoord));
        member(FIELD(RotInCoord));
        member(FIELD(SpeedFactor));
        member(FIELD(IsOpenedFirstTime));
    }
};

template <>
struct Schema<IGUnitLevelupInfo> : GameClass {
    static std::string Name() { return "IGSystem.IGUnitLevelupInfo"; }
    // The base's members are listed as this class's own, not as a nested record. The yield and
    // cost amounts are left out, so a record that has just been read holds zeros there until
    // SynchronizeToTable runs.
    static void Members(auto& record, auto&& member) {
        Schema<IGUnitInfo>::Members(record, member);
        member(FIELD(CurrentLevel));
        member(FIELD(CurrentLevelCap));
        member(FIELD(AcqResScale_OnLevelUpCap));
        member(FIELD(ReqResScale_OnLevelUp));
    }
};

template <>
struct Schema<IGUnitCollectInfo> : GameClass {
    static std::string Name() { return "IGSystem.IGUnitCollectInfo"; }
    static void Members(auto& record, auto&& member) {
        Schema<IGUnitInfo>::Members(record, member);
        member(FIELD(GroupIndex));
    }
};

template <>
struct Schema<IGUnitSpecialInfo> : GameClass {
    static std::string Name() { return "IGSystem.IGUnitSpecialInfo"; }
    static void Members(auto& record, auto&& member) {
        Schema<IGUnitInfo>::Members(record, member);
        member(FIELD(RewardType));
        member(FIELD(ResType));
        member(FIELD(ResNumber));
    }
};

/// A unit's record keeps its kind through the save.
template <>
struct Stored<std::shared_ptr<IGUnitInfo>> {
    using Pointer = std::shared_ptr<IGUnitInfo>;

    // The declared type is the base class. The kind of a unit shows in the class of the value
    // itself.
    static NrbfType Type() { return Stored<IGUnitInfo>::Type(); }
    static NrbfValue Write(NrbfGraph& graph, const Pointer& unit) {
        NrbfValue value;
        // Tries one class: a failed cast arrives as null and gives false, which lets the chain
        // below go on to the next.
        const auto write = [&]<class Kind>(const Kind* record) {
            if (record) value = Stored<Kind>::Write(graph, *record);
            return record != nullptr;
        };
        // A null pointer or a bare IGUnitInfo fails all three casts and ends in the exception, so
        // a save is never written with a unit silently dropped. A further kind needs a line here
        // and one in Read.
        const bool written = write(dynamic_cast<const IGUnitLevelupInfo*>(unit.get())) ||
                             write(dynamic_cast<const IGUnitCollectInfo*>(unit.get())) ||
                             write(dynamic_cast<const IGUnitSpecialInfo*>(unit.get()));
        if (!written) throw std::invalid_argument("cannot write a unit without a record of its kind");
        return value;
    }
    // The garden takes a record to be of the kind that its unit type implies, so a type that names another kind
    // takes the one of the record's class. A record of no unit's class cannot be read.
    static void Read(NrbfSource& source, NrbfValue value, Pointer& unit) {
        // False means that the value is of another class, so the next one is tried. The types
        // listed are those that the class may carry: a level-up record can be the tree or a plant,
        // while the other two have one type each.
        const bool isRead = ReadAs<IGUnitLevelupInfo>(source, value, unit, eUnitType::Skyvine, eUnitType::Flower) ||
                            ReadAs<IGUnitCollectInfo>(source, value, unit, eUnitType::Friends) ||
                            ReadAs<IGUnitSpecialInfo>(source, value, unit, eUnitType::Treasure);
        if (!isRead) throw NrbfError("a unit's record is of no kind");
    }

private:
    /// The tree's unique index: the only grown unit that is not a plant stands there.
    static constexpr int TREE_INDEX = 1;
    /// The tree's cost table runs to this level, and no plant can be raised as far.
    static constexpr int MAX_LEVEL = 1'000'000;

    // Picks the type for a repair. Only this class leaves a choice, and the index settles it: 1
    // gives Skyvine and 7 gives Flower.
    static eUnitType KindOf(const IGUnitLevelupInfo& record) {
        return record.UniqueIndex == TREE_INDEX ? eUnitType::Skyvine : eUnitType::Flower;
    }
    static eUnitType KindOf(const IGUnitCollectInfo&) { return eUnitType::Friends; }
    static eUnitType KindOf(const IGUnitSpecialInfo&) { return eUnitType::Treasure; }

    // Returns false with `unit` untouched when the stored class differs. The pointer is set at the
    // very end, so an exception on the way leaves it as it was too.
    template <class Kind>
    static bool ReadAs(NrbfSource& source, NrbfValue value, Pointer& unit, auto... types) {
        if (!Stored<Kind>::Matches(source, value)) return false;
        const auto record = std::make_shared<Kind>();
        Stored<Kind>::Read(source, value, *record);
        // A type that names no member implies no kind, and the garden goes by the record's.
        const eUnitType type = record->UnitType;
        // The fold is true when the type equals none of the allowed ones. A level-up record at
        // index 7 that says Friends becomes a Flower, and at index 1 a Skyvine. One at index 7
        // that says Skyvine is within the list and stays.
        if (!EnumName(type).empty() && ((type != types) && ...)) {
            record->UnitType = KindOf(*record);
            // The local `type` still holds the old value, which the message gives beside the new
            // one.
            source.Repaired(fmt::format("{} of unit {} names a {}, which its record cannot be; it takes {}",
                                        NrbfMemberName(Schema<Kind>::Name(), "UnitType"), record->UniqueIndex,
                                        EnumName(type), EnumName(record->UnitType)));
        }
        // Decided at compile time, because the other two classes have no CurrentLevel and the
        // block would not compile for them.
        if constexpr (std::same_as<Kind, IGUnitLevelupInfo>) {
            // Costs are rebuilt level by level, so a level far past the tables would stall every start.
            const int level = std::clamp(record->CurrentLevel, 0, MAX_LEVEL);
            // A level of -5 becomes 0 and one of 2000000 becomes 1000000. A level in range is left
            // alone and reports nothing.
            if (level != record->CurrentLevel) {
                source.Repaired(fmt::format("{} of unit {} is {}, outside the levels 0 to {}; it takes {}",
                                            NrbfMemberName(Schema<Kind>::Name(), "CurrentLevel"), record->UniqueIndex,
                                            record->CurrentLevel, MAX_LEVEL, level));
                record->CurrentLevel = level;
            }
        }
        unit = record;
        return true;
    }
};

template <>
struct Schema<UnitManagerState> : GameClass {
    static std::string Name() { return "IGSystem.UnitManager+UnitManagerState"; }
    static void Members(auto& record, auto&& member) {
        // The units go through the specialization of Stored above, which keeps the class of each
        // one. It must stay ahead of anything that instantiates Stored for this pointer type.
        member(FIELD(UnitInfos));
        member(FIELD(UniqueIndexChecker));
        member(FIELD(FriendOffset));
    }
};

template <>
struct Schema<CoolTimeState> : GameClass {
    // The stored name nests the state in its manager, while the C++ struct stands alone. The buff
    // and skill states below follow the same pattern.
    static std::string Name() { return "GameSystem.CoolTimeManager+State"; }
    static void Members(auto& record, auto&& member) {
        member(FIELD(adsCoolInfos));
        member(FIELD(skillCoolInfos));
    }
};

template <>
struct Schema<BuffState> : GameClass {
    static std::string Name() { return "GameSystem.BuffManager+State"; }
    static void Members(auto& record, auto&& member) {
        member(FIELD(buffInfos));
    }
};

template <>
struct Schema<SkillState> : GameClass {
    static std::string Name() { return "GameSystem.SkillManager+State"; }
    static void Members(auto& record, auto&& member) {
        member(FIELD(infos));
    }
};

template <>
struct Schema<QPSerializationData> : GameClass {
    static std::string Name() { return "GameSystem.SerializationData.QPSerializationData"; }
    static void OnDeserializing(QPSerializationData& record) { record.SetDuplicatePurchaseDefault(); }
    static void Members(auto& record, auto&& member) {
        member(PROPERTY(UserAccountInfo));
        member(PROPERTY(UserInfo));
        member(PROPERTY(MissionData));
        member(PROPERTY(CollectionInfo));
        member(PROPERTY(AchievementInfo));
        member(FIELD(unitState));
        member(FIELD(cooltimeState));
        member(FIELD(buffState));
        member(FIELD(skillState));
        member(FIELD(DuplicatePurchase), OPTIONAL_MEMBER);
        // Written only by `SaveWithNotice`, so that an ordinary save keeps the members that it has always had.
        if constexpr (!std::is_const_v<std::remove_reference_t<decltype(record)>>) {
            member(FIELD(UnreadableSaveName), OPTIONAL_MEMBER);
        }
    }
};

/// A record that has a save set aside to tell of, stored with the name of that save as one member more.
struct SaveWithNotice : QPSerializationData {};

template <>
struct Schema<SaveWithNotice> : GameClass {
    // Shares the class name of the ordinary record, so a save with the notice is read back as a
    // QPSerializationData, through the optional member above.
    static std::string Name() { return Schema<QPSerializationData>::Name(); }
    // Takes a const record because this form is written and not read. The const also makes the
    // call below leave out UnreadableSaveName, which is then added once.
    static void Members(const SaveWithNotice& record, auto&& member) {
        Schema<QPSerializationData>::Members(record, member);
        member(FIELD(UnreadableSaveName));
    }
};

template <>
struct Schema<TableFileInfo> : GameClass {
    static std::string Name() { return "GameSystem.SerializationData.TableFileInfo"; }
    static void Members(auto& record, auto&& member) {
        member(PROPERTY(Revision));
        member(PROPERTY(LocalizeVersion));
    }
};

Bytes SaveFormat::Write(const QPSerializationData& record) {
    // SaveWithNotice copies the record, but the shared pointers in the copy lead to the same
    // units, missions and achievements, so those are not duplicated.
    return record.UnreadableSaveName.empty() ? NrbfSerialize(record) : NrbfSerialize(SaveWithNotice{record});
}

Bytes SaveFormat::Write(const TableFileInfo& record) {
    return NrbfSerialize(record);
}

void SaveFormat::Read(ByteSpan stream, QPSerializationData& record) {
    std::vector<std::string> repairs;
    // The result is assigned after the whole stream has been read, so an exception comes before
    // the caller's record is touched. The unit classes are named beside the root because the save
    // declares its units by their base class.
    record =
        NrbfDeserialize<QPSerializationData, IGUnitLevelupInfo, IGUnitCollectInfo, IGUnitSpecialInfo>(stream, &repairs);
    // Reached after a successful read, so repairs made in a stream that then fails go unlogged.
    for (const std::string& repair : repairs) Log::Warning("The save's {}", repair);
}

void SaveFormat::Read(ByteSpan stream, TableFileInfo& record) {
    // Here too the assignment comes last, so a stream that cannot be read changes nothing.
    record = NrbfDeserialize<TableFileInfo>(stream);
}
