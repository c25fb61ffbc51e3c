#pragma once

#include "data/format/Bytes.h"

struct QPSerializationData;
struct TableFileInfo;

/// The stored form of the saved records. Every failure throws, and a failed read leaves the record as it was.
class SaveFormat {
public:
    static Bytes Write(const QPSerializationData& record);
    static Bytes Write(const TableFileInfo& record);
    static void Read(ByteSpan stream, QPSerializationData& record);
    static void Read(ByteSpan stream, TableFileInfo& record);
};
