#include "platform/web/WebAudio.h"

#include <emscripten/emscripten.h>

#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace {

constexpr int BLOCK = 1024;  // samples per pull: about 23 ms at 44.1 kHz

// clang-format off
// Sound runs on the browser's audio thread in an AudioWorklet: it asks for a block whenever it
// holds less than three, and the page's thread answers from the mixer (the game itself is single
// threaded). Browsers without worklets get the ScriptProcessor. The context is suspended while
// the game is paused (hidden, or covered), and checked again whenever a suspend or a resume
// completes, because the page may have changed its mind meanwhile.
EM_JS(int, wg_audio_open, (void* self, int rate, int block, float* scratch), {
    var AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return 0;
    Module['wgAudioPaused'] = false;
    var pull = function(count) {
        Module['_wg_audio_pull'](self, scratch, count);
        return HEAPF32.slice(scratch >> 2, (scratch >> 2) + count);
    };
    var settle = function() {
        var context = Module['wgAudio'];
        if (context && (Module['wgAudioPaused'] || document.hidden) && context.state === 'running') context.suspend().then(settle);
    };
    Module['wgAudioSettle'] = settle;
    // The context is made at the first gesture, which unlocks it anyway: making one costs a slow
    // phone's page a long task at its start.
    var create = function() {
        var context;
        try { context = new AC({sampleRate: rate}); } catch (e) { return null; }
        Module['wgAudio'] = context;
        if (context.audioWorklet && window.AudioWorkletNode) {
            var source =
                'class WgPull extends AudioWorkletProcessor {' +
                ' constructor() { super(); this.q = []; this.at = 0; this.held = 0; this.asked = 0;' +
                '  this.port.onmessage = (e) => { this.q.push(e.data); this.held += e.data.length; this.asked -= e.data.length; }; }' +
                ' process(inputs, outputs) {' +
                '  const out = outputs[0][0]; let i = 0;' +
                '  while (i < out.length && this.q.length) {' +
                '   const b = this.q[0], n = Math.min(out.length - i, b.length - this.at);' +
                '   out.set(b.subarray(this.at, this.at + n), i); i += n; this.at += n;' +
                '   if (this.at === b.length) { this.q.shift(); this.at = 0; } }' +
                '  this.held -= i; out.fill(0, i);' +
                '  if (this.held + this.asked < 3 * ' + block + ') { this.asked += ' + block + '; this.port.postMessage(' + block + '); }' +
                '  return true; } }' +
                'registerProcessor("wg-pull", WgPull);';
            var url = URL.createObjectURL(new Blob([source], {type: 'text/javascript'}));
            context.audioWorklet.addModule(url).then(function() {
                var node = new AudioWorkletNode(context, 'wg-pull', {numberOfInputs: 0, outputChannelCount: [1]});
                node.port.onmessage = function(e) {
                    var b = pull(e.data);
                    node.port.postMessage(b, [b.buffer]);
                    Module['wgAudioBlocks'] = (Module['wgAudioBlocks'] || 0) + 1;
                };
                node.connect(context.destination);
                Module['wgAudioNode'] = node;
            }).catch(function(e) { console.error('wordgame: no sound (' + e + ')'); });
        } else {
            var node = context.createScriptProcessor(block, 0, 1);
            node.onaudioprocess = function(e) { e.outputBuffer.getChannelData(0).set(pull(e.outputBuffer.length)); };
            node.connect(context.destination);
            Module['wgAudioNode'] = node;
        }
        return context;
    };
    var unlock = function() {
        Module['wgAudioUnlocked'] = true;
        var context = Module['wgAudio'] || create();
        if (!context) return;
        // Made in a gesture, a context may start running whatever the page's state: settled at once.
        if (context.state !== 'running' && !document.hidden && !Module['wgAudioPaused']) context.resume().then(settle);
        else settle();
    };
    ['touchend', 'pointerup', 'mouseup', 'keydown'].forEach(function(name) {
        document.addEventListener(name, unlock, true);
    });
    return 1;
});

EM_JS(void, wg_audio_pause, (int paused), {
    Module['wgAudioPaused'] = !!paused;
    var context = Module['wgAudio'];
    if (!context) return;
    if (paused) context.suspend().then(Module['wgAudioSettle']);
    // Sound only ever starts from a player's gesture, never from the page coming back.
    else if (context.state !== 'running' && Module['wgAudioUnlocked']) context.resume().then(Module['wgAudioSettle']);
});

EM_JS(void, wg_audio_close, (), {
    var context = Module['wgAudio'];
    if (!context) return;
    if (Module['wgAudioNode']) Module['wgAudioNode'].disconnect();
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
