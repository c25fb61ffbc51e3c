/*
 * Takes the build version from the macro that `--version` prints too.
 */
#include "data/common/ClientVersionValue.h"

const std::string ClientVersionValue::BuildVersion = SKYVINE_VERSION;
