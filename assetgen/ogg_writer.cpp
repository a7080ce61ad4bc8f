/*
 * Encodes mono samples as Ogg Vorbis in memory, then writes the file in one go. Encoder holds the
 * libvorbis and libogg state; write_ogg queues the headers, feeds the samples in blocks and calls
 * drain after each, which moves finished packets into pages and appends those to the output. A
 * zero-length block ends the stream, and a last flush brings out what is still waiting.
 */
#include "ogg_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <vorbis/vorbisenc.h>


namespace {

constexpr int kSerialNumber = 0x51534f47; // fixed, so two runs write the same bytes
constexpr long kBlock = 1024;             // samples handed to the encoder at a time

// The encoder's state, released in reverse order of setup whatever happens.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;

    explicit Encoder(float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, kSampleRate, quality) != 0) {
            // The destructor does not run when a constructor throws, so info is released by hand
            // here.
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, kSerialNumber);
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        // The block refers to the dsp state and that to info, so each goes before what it points
        // to.
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void append(std::vector<char>& out, const ogg_page& page) {
    // A page only points into the stream's memory, so its bytes are copied before the next libogg
    // call.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Encodes what the encoder has been given so far into pages.
void drain(Encoder& encoder, std::vector<char>& out) {
    ogg_packet packet;
    ogg_page page;
    // One call may complete no block or several, since the encoder's block sizes are its own and
    // not kBlock.
    while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
        vorbis_analysis(&encoder.block, nullptr);
        vorbis_bitrate_addblock(&encoder.block);
        while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet)) {
            // pageout hands over a page only once enough data has gathered; the remainder stays in
            // the stream for a later call.
            ogg_stream_packetin(&encoder.stream, &packet);
            while (ogg_stream_pageout(&encoder.stream, &page)) append(out, page);
        }
    }
}

} // namespace

void write_ogg(const std::filesystem::path& path, const std::vector<float>& samples, float quality) {
    Encoder encoder(quality);
    std::vector<char> out;
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identification, &comments, &codebooks);
    // A decoder needs these three packets in this order before any audio.
    ogg_stream_packetin(&encoder.stream, &identification);
    ogg_stream_packetin(&encoder.stream, &comments);
    ogg_stream_packetin(&encoder.stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&encoder.stream, &page)) append(out, page); // the headers on pages of their own

    for (std::size_t at = 0; at < samples.size(); at += kBlock) {
        // The last block may be shorter: 2500 samples go in as 1024, 1024 and 452. With no samples
        // the loop is skipped and the file still gets its headers and end.
        long count = long(std::min<std::size_t>(kBlock, samples.size() - at));
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, int(count));
        for (long i = 0; i < count; ++i) buffer[0][i] = std::clamp(samples[at + std::size_t(i)], -1.0f, 1.0f);
        vorbis_analysis_wrote(&encoder.dsp, int(count));
        drain(encoder, out);
    }
    vorbis_analysis_wrote(&encoder.dsp, 0); // the end of the stream
    // The end mark releases the blocks the encoder was holding back, so they are drained once more
    // before the flush forces out a part-filled page.
    drain(encoder, out);
    while (ogg_stream_flush(&encoder.stream, &page)) append(out, page);

    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), std::streamsize(out.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}
