#include <cstdlib>
#include <stdexcept>

#include "data/tables/Encryption.h"
#include "data/tables/Packer.h"

namespace {

void MayRefuse(const auto& read) {
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}

void RequireInsideFolder(const PackEntries& entries) {
    const std::filesystem::path folder = "/tables";
    for (const auto& entry : entries) {
        if ((folder / entry.first).lexically_normal().parent_path() != folder) std::abort();
    }
}

} // namespace

// Reads the bytes as each kind of download and as a table file. Seed the corpus with one of each.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteSpan bytes(data, size);
    MayRefuse([&] { RequireInsideFolder(Packer::ReadTablePack(bytes)); });
    MayRefuse([&] { RequireInsideFolder(Packer::ReadLocalizePack(bytes)); });
    MayRefuse([&] { Encryption::AESDecrypt128(Packer::UnwrapTable(bytes), Encryption::TablePassword()); });
    return 0;
}
