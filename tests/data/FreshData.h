#pragma once

#include "data/common/PathBinder.h"
#include "data/tables/TableDataManager.h"
#include "data/text/LocalLanguageManager.h"
#include "engine/FreshProcess.h"

/// The engine's reset, and no table ever loaded, the device's language, no missing text and no gallery.
inline void ResetData() {
    ResetEngine();
    TableDataManager::Clear();
    TableDataManager::IsSuccessLoadData = false;
    LocalLanguageManager::SelectCode = LocalLanguageManager::SystemCountryCode();
    LocalLanguageManager::ForgetMissingKeys();
    PathBinder::Gallery.clear();
}
