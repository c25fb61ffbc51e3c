#pragma once

#include "data/format/Bytes.h"

/// Compresses to a raw deflate stream, which has no header and no checksum.
Bytes Deflate(ByteSpan bytes);
/// Throws when the stream is damaged, ends early or grows past `MAX_DATA_BYTES`.
Bytes Inflate(ByteSpan compressed);
