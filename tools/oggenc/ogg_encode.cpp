/*
 * Encodes interleaved float samples into an Ogg Vorbis byte stream appended to `out`, using
 * libvorbis's VBR encoder and libogg's paging. The three header packets are flushed onto pages of
 * their own first. Audio is then fed in chunks of up to 2048 frames, each chunk split into
 * per-channel buffers. After the last chunk a zero-length write marks the end, and encoding stops
 * once the page carrying the end-of-stream flag has been written.
 */
#include "oggenc/ogg_encode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

bool EncodeOggVorbis(const float* samples, size_t frames, int channels, int rate, float quality, int serial,
                     std::vector<uint8_t>& out) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  // At this point only `vi` has been set up, so it is the only thing cleared.
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);
  ogg_packet header, comment, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comment);
  ogg_stream_packetin(&os, &code);
  ogg_page og;
  auto emit = [&] {
    out.insert(out.end(), og.header, og.header + og.header_len);
    out.insert(out.end(), og.body, og.body + og.body_len);
  };
  while (ogg_stream_flush(&os, &og) != 0) emit();
  size_t pos = 0;
  bool eos = false;
  while (!eos) {
    // Once `pos` reaches `frames` the chunk is 0 and the end is marked. With `frames` 0 this
    // happens on the very first pass.
    const size_t chunk = std::min<size_t>(2048, frames - pos);
    if (chunk == 0) {
      vorbis_analysis_wrote(&vd, 0);  // marks the end
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(chunk));
      for (size_t i = 0; i < chunk; ++i) {
        for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(pos + i) * channels + c];
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(chunk));
      pos += chunk;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        // `eos` is set only by the page holding the end-of-stream flag, which the zero-length
        // write leads to, so the outer loop ends on the pass after all audio has been written.
        while (!eos && ogg_stream_pageout(&os, &og) != 0) {
          emit();
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return true;
}
