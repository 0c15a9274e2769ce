/*
 * Encodes a signal as an Ogg Vorbis file in memory. Samples pass through the analysis state into
 * blocks, from blocks into packets and from packets into pages, which are appended to the file.
 * EncodeOgg feeds an Encoder in chunks, then makes one empty write that brings out whatever is
 * still held back.
 */
#include "tools/cook/audio/ogg.h"

#include <vorbis/vorbisenc.h>

namespace doors {
namespace {

// Clicks need more bits than music does, and are short.
constexpr float kMonoQuality = 0.4f, kStereoQuality = 0.1f;
// Most encoders pick this at random, which would make each cook differ.
constexpr int kSerialNumber = 21;
constexpr size_t kChunk = 4096;

class Encoder {
public:
    explicit Encoder(int channels) {
        vorbis_info_init(&m_Info);
        vorbis_encode_init_vbr(&m_Info, channels, kSampleRate, channels == 1 ? kMonoQuality : kStereoQuality);
        vorbis_analysis_init(&m_State, &m_Info);
        vorbis_block_init(&m_State, &m_Block);
        ogg_stream_init(&m_Stream, kSerialNumber);

        vorbis_comment comment{};
        std::array<ogg_packet, 3> headers;
        vorbis_analysis_headerout(&m_State, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_Stream, &header);
        // Flushing writes the headers out although their page is not full, because the sound must
        // begin on a fresh page.
        TakePages(ogg_stream_flush);
    }
    // The library's state points to m_Info and its block to m_State, so a copy would point into
    // the original.
    Encoder(const Encoder&) = delete;
    ~Encoder() {
        // Cleared in the reverse order of their setup, since the later ones refer to the earlier.
        ogg_stream_clear(&m_Stream);
        vorbis_block_clear(&m_Block);
        vorbis_dsp_clear(&m_State);
        vorbis_info_clear(&m_Info);
    }

    // No samples end the stream.
    void Write(std::span<const Vec2> samples) {
        const int count = static_cast<int>(samples.size());
        float** buffers = vorbis_analysis_buffer(&m_State, count);
        for (int channel = 0; channel < m_Info.channels; ++channel)
            for (int i = 0; i < count; ++i) buffers[channel][i] = samples[i][channel];
        // A count of 0 marks the end of the stream, after which the loop below receives the
        // remaining blocks.
        vorbis_analysis_wrote(&m_State, count);
        // A write may complete no block or several, as the encoder gathers samples until it has
        // enough for one.
        while (vorbis_analysis_blockout(&m_State, &m_Block) == 1) {
            vorbis_analysis(&m_Block, nullptr);
            vorbis_bitrate_addblock(&m_Block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_State, &packet);)
                ogg_stream_packetin(&m_Stream, &packet);
        }
        TakePages(ogg_stream_pageout);
    }

    std::vector<uint8_t> file;

private:
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        // A page points into the stream's own memory, which the next call may reuse, so its bytes
        // are copied at once.
        for (ogg_page page; next(&m_Stream, &page);) {
            file.insert(file.end(), page.header, page.header + page.header_len);
            file.insert(file.end(), page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_Info;
    vorbis_dsp_state m_State;
    vorbis_block m_Block;
    ogg_stream_state m_Stream;
};

}  // namespace

std::vector<uint8_t> EncodeOgg(const Signal& signal, int channels) {
    Encoder encoder(channels);
    // 10000 samples go in as 4096, 4096 and 1808. An empty signal goes straight to the end mark.
    for (size_t start = 0; start < signal.size(); start += kChunk)
        encoder.Write(std::span(signal).subspan(start, std::min(kChunk, signal.size() - start)));
    encoder.Write({});
    // A member is not moved by a plain return, which would copy the file.
    return std::move(encoder.file);
}

}  // namespace doors
