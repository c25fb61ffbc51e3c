/*
 * Encodes recordings in memory, as 16-bit WAV or as Ogg Vorbis. EncodeWav writes a header and then
 * the samples. EncodeOgg feeds chunks to an OggWriter, which emits the stream headers when
 * constructed, passes samples on as blocks, packets and pages, and gathers the pages in Bytes. An
 * empty write must come last to close the stream.
 */
#include "bake/sounds/SoundFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float VORBIS_QUALITY = 0.5f;

// Lowest byte first: 300 in two bytes is 2C 01. Higher bytes are cut off, which also gives
// negative samples their two's complement form.
void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

class OggWriter {
public:
    explicit OggWriter(int channels) {
        vorbis_info_init(&info);
        vorbis_encode_init_vbr(&info, channels, Recording::RATE, VORBIS_QUALITY);
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&encoder, &info);
        vorbis_block_init(&encoder, &block);
        // The serial number can be fixed because the file holds a single stream.
        ogg_stream_init(&stream, 1);

        ogg_packet headers[3];
        vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        // Flushing ends the page here, as Ogg Vorbis requires audio to begin on a fresh one.
        TakePages(ogg_stream_flush);
    }

    ~OggWriter() {
        // Clears in the reverse order of the setup; info goes last because the encoder refers to
        // it.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&encoder);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    /// No frames ends the stream.
    void Write(const float* samples, int frames) {
        float** planes = vorbis_analysis_buffer(&encoder, frames);
        // Separates the interleaved channels: in stereo, sample 5 goes to the right plane at index
        // 2.
        for (int i = 0; i < frames * info.channels; ++i) planes[i % info.channels][i / info.channels] = samples[i];
        vorbis_analysis_wrote(&encoder, frames);
        // The encoder holds samples back until a block is full, so one write may give no block or
        // several.
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet);)
                ogg_stream_packetin(&stream, &packet);
        }
        // pageout hands over only pages that are full enough; the flush at the end forces out the
        // rest.
        TakePages(frames > 0 ? ogg_stream_pageout : ogg_stream_flush);
    }

    std::string Bytes;

private:
    // A page points into memory owned by the stream, so its bytes are copied before the next call.
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&stream, &page);) {
            Bytes.append(page.header, page.header + page.header_len);
            Bytes.append(page.body, page.body + page.body_len);
        }
    }

    // These structures point to one another once set up, so a writer must stay where it was
    // constructed.
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
};

} // namespace

std::string EncodeWav(const Recording& recording) {
    const size_t dataSize = recording.Samples.size() * 2;
    const size_t frameSize = recording.Channels * 2;
    std::string bytes = "RIFF";
    // The size counts what follows this field: the 44 bytes of header less the first 8, plus the
    // data.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2); // Uncompressed.
    AppendLittleEndian(bytes, recording.Channels, 2);
    AppendLittleEndian(bytes, Recording::RATE, 4);
    AppendLittleEndian(bytes, Recording::RATE * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 16, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    // Expects samples from -1 to 1, as larger ones would wrap round in 16 bits; Normalise keeps
    // peaks below that.
    for (float sample : recording.Samples) AppendLittleEndian(bytes, std::lround(sample * 32767), 2);
    return bytes;
}

std::string EncodeOgg(const Recording& recording) {
    constexpr size_t CHUNK = 4096;
    OggWriter writer(recording.Channels);
    for (size_t frame = 0; frame < recording.Frames(); frame += CHUNK) {
        // The last chunk may be shorter but is at least one frame, so the stream is not ended
        // early.
        const size_t count = std::min(CHUNK, recording.Frames() - frame);
        writer.Write(&recording.Samples[frame * recording.Channels], static_cast<int>(count));
    }
    writer.Write(nullptr, 0);
    return std::move(writer.Bytes);
}
