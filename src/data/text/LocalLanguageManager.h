#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

/// Holds the interface's language and turns keys into texts.
class LocalLanguageManager {
public:
    NAMED_MEMBER_ENUM(CountryCode, US, KR, Max, JP, DE, CN, SP, FR, RU);

    /// The Korean text while `KR` is selected, else the English one; the key itself when it has no row. The text
    /// stays in place until the tables are loaded again or cleared. Finding a text allocates nothing.
    static const std::string& GetLocalString(std::string_view key);
    /// `KR` when the device speaks Korean, else `US`.
    static CountryCode SystemCountryCode();
    /// A saved code as the texts take it: one that names no member is `US`, like every code but `KR`.
    static constexpr CountryCode Known(CountryCode saved) { return KnownOr(saved, CountryCode::US); }
    /// Every key that was asked for and had no row.
    static const std::set<std::string, std::less<>>& MissingKeys();
    /// Starts that record afresh.
    static void ForgetMissingKeys();

    static CountryCode SelectCode;
};
