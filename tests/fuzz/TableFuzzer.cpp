#include <cstdlib>

#include "data/format/Bytes.h"
#include "data/tables/RecordType.h"
#include "data/tables/StreamComposer.h"
#include "data/tables/TableData.h"

// The first byte chooses the table and the rest is its text. The table is registered exactly when composing succeeds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const RecordType& type = RecordType::All()[data[0] % RecordType::All().size()];
    TableData tables;
    bool succeeded = true;
    try {
        StreamComposer::Compose(type.TableName(), AsText({data + 1, size - 1}), tables);
    } catch (const std::runtime_error&) {
        succeeded = false;
    }
    if (succeeded != (tables.Find(type.Id) != nullptr)) std::abort();
    return 0;
}
