#include "platform/web/WebAudio.h"

#include <emscripten/emscripten.h>

#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace {

constexpr int BLOCK = 1024;  // samples per pull: about 23 ms at 44.1 kHz

// clang-format off
EM_JS(int, wg_audio_open, (void* self, int rate, int block, float* scratch), {
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return 0;
    var context;
    try { context = new AC({sampleRate: rate}); } catch (e) { return 0; }
    var node = context.createScriptProcessor(block, 0, 1);
    node.onaudioprocess = function(e) {
        var out = e.outputBuffer.getChannelData(0);
        Module['_wg_audio_pull'](self, scratch, out.length);
        out.set(HEAPF32.subarray(scratch >> 2, (scratch >> 2) + out.length));
    };
    node.connect(context.destination);
    Module['wgAudio'] = context;
    Module['wgAudioNode'] = node;
    var unlock = function() {
        Module['wgAudioUnlocked'] = true;
        if (context.state !== 'running' && !document.hidden) context.resume();
    };
    ['touchend', 'pointerup', 'mouseup', 'keydown'].forEach(function(name) {
        document.addEventListener(name, unlock, true);
    });
    return 1;
});

EM_JS(void, wg_audio_pause, (int paused), {
    var context = Module['wgAudio'];
    if (!context) return;
    if (paused) context.suspend();
    // Sound only ever starts from a player's gesture, never from the page coming back.
    else if (context.state !== 'running' && Module['wgAudioUnlocked']) context.resume();
});

EM_JS(void, wg_audio_close, (), {
    var context = Module['wgAudio'];
    if (!context) return;
    Module['wgAudioNode'].disconnect();
    context.close();
    Module['wgAudio'] = null;
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wg_audio_pull(platform::WebAudio* self, float* out, int count) {
    self->Pull(out, count);
}

namespace platform {

WebAudio::~WebAudio() {
    if (_open) wg_audio_close();
}

bool WebAudio::Open(engine::Mixer* mixer) {
    static float scratch[BLOCK];
    _mixer = mixer;
    _open = wg_audio_open(this, engine::AUDIO_SAMPLE_RATE, BLOCK, scratch) != 0;
    return _open;
}

void WebAudio::SetPaused(bool paused) {
    if (_open) wg_audio_pause(paused ? 1 : 0);
}

void WebAudio::Pull(float* out, int count) {
    if (count > BLOCK) count = BLOCK;
    if (_mixer) _mixer->Mix(out, count);
    else std::memset(out, 0, sizeof(float) * static_cast<size_t>(count));
}

}  // namespace platform
