#include <cstdlib>

#include "data/format/NrbfGraph.h"
#include "data/save/QPSerializationData.h"
#include "data/save/SaveFormat.h"

// Any bytes are either refused or give a record that survives being saved again. Seed the corpus with a real save.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QPSerializationData record;
    try {
        SaveFormat::Read({data, size}, record);
    } catch (const NrbfError&) {
        return 0;
    }
    const Bytes saved = SaveFormat::Write(record);
    SaveFormat::Read(saved, record);
    if (SaveFormat::Write(record) != saved) std::abort();
    return 0;
}
