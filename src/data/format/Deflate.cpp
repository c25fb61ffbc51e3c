/*
 * Packs and unpacks raw deflate streams in memory with zlib. Both directions set up a stream and
 * hand it, with their own step and end functions, to one shared loop, which grows the output chunk
 * by chunk until zlib reports the end.
 */
#include "data/format/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace {

constexpr int RAW_WINDOW_BITS = -MAX_WBITS;
constexpr int MEMORY_LEVEL = 8;
constexpr size_t CHUNK_BYTES = 64 << 10;

/// Feeds all of `input` through a started stream, and ends it.
Bytes Pump(z_stream& stream, ByteSpan input, int (*step)(z_stream*, int), int flush, int (*end)(z_stream*)) {
    // Ends the stream on every way out, the throws below included.
    const std::unique_ptr<z_stream, decltype(end)> ending(&stream, end);
    if (input.size() > UINT_MAX) throw std::runtime_error("the deflate stream is too large");
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    Bytes output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (output.size() >= MAX_DATA_BYTES) throw std::runtime_error("the deflate stream holds too much");
        // The vector may move as it grows, so the output pointer is set anew from `total_out` each
        // round.
        output.resize(stream.total_out + CHUNK_BYTES);
        stream.next_out = output.data() + stream.total_out;
        stream.avail_out = CHUNK_BYTES;
        status = step(&stream, flush);
        // Input that stops short lands here too: zlib can make no progress and returns
        // `Z_BUF_ERROR`.
        if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("the deflate stream is damaged");
    }
    output.resize(stream.total_out);
    return output;
}

} // namespace

Bytes Deflate(ByteSpan bytes) {
    z_stream stream{};
    const int status =
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RAW_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    if (status != Z_OK) throw std::bad_alloc();
    return Pump(stream, bytes, deflate, Z_FINISH, deflateEnd);
}

Bytes Inflate(ByteSpan compressed) {
    z_stream stream{};
    if (inflateInit2(&stream, RAW_WINDOW_BITS) != Z_OK) throw std::bad_alloc();
    return Pump(stream, compressed, inflate, Z_NO_FLUSH, inflateEnd);
}
