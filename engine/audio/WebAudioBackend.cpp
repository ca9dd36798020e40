#include "engine/audio/WebAudioBackend.h"

#include <emscripten.h>

// Module.salvoAudio holds the page's sound: the context, the panner every voice ends in, the
// loaded AudioBuffers by sound id (null for an empty sound), the effect voices and the music.
// A voice is {node, ends}: it plays while the context's clock (seconds) is before `ends`, so a
// suspended context keeps its voices busy, as OpenAL's did.
EM_JS(int, salvo_audio_open, (int voices), {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  var ctx;
  try {
    ctx = new Context();
  } catch (e) {
    return 0;
  }
  var out = ctx.createPanner();
  out.panningModel = 'equalpower';
  out.distanceModel = 'inverse';
  out.connect(ctx.destination);
  var audio = {ctx: ctx, out: out, buffers: [], voices: [], next: 0, music: null};
  for (var i = 0; i < voices; ++i) audio.voices.push({node: null, ends: 0});
  Module.salvoAudio = audio;
  Module.salvoResumeAudio = function() {
    if (ctx.state === 'suspended') ctx.resume();
  };
  ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function(name) {
    window.addEventListener(name, Module.salvoResumeAudio, true);
  });
  // Starts buffer `id` on `voice` at `volume` (a gain), after stopping what it played.
  audio.start = function(voice, id, volume, loop) {
    audio.stop(voice);
    var buffer = audio.buffers[id];
    if (!buffer) return;
    var node = ctx.createBufferSource();
    node.buffer = buffer;
    node.loop = loop;
    var gain = ctx.createGain();
    gain.gain.value = volume;
    node.connect(gain);
    gain.connect(out);
    node.start(0);
    voice.node = node;
    voice.gain = gain;
    voice.ends = loop ? Infinity : ctx.currentTime + buffer.duration;
  };
  audio.stop = function(voice) {
    if (!voice.node) return;
    voice.node.stop();
    voice.node.disconnect();
    voice.gain.disconnect();
    voice.node = null;
  };
  audio.music = {node: null, ends: 0};
  return 1;
});

EM_JS(void, salvo_audio_close, (), {
  var audio = Module.salvoAudio;
  if (!audio) return;
  audio.voices.forEach(audio.stop);
  audio.stop(audio.music);
  audio.ctx.close();
  Module.salvoAudio = null;
});

// `samples`: `count` 16-bit values at `rate` samples per second, copied here.
EM_JS(void, salvo_audio_load, (int id, const short* samples, int count, int rate), {
  var audio = Module.salvoAudio;
  if (count <= 0) {
    audio.buffers[id] = null;
    return;
  }
  var buffer = audio.ctx.createBuffer(1, count, rate);
  var channel = buffer.getChannelData(0);
  var from = samples >> 1;
  for (var i = 0; i < count; ++i) channel[i] = HEAP16[from + i] * 0.000030517578125;
  audio.buffers[id] = buffer;
});

// A voice that is not playing, else the one used longest ago.
EM_JS(void, salvo_audio_play, (int id, float volume), {
  var audio = Module.salvoAudio;
  var voices = audio.voices;
  var now = audio.ctx.currentTime;
  var at = audio.next;
  for (var i = 0; i < voices.length; ++i) {
    var v = (audio.next + i) % voices.length;
    if (!voices[v].node || voices[v].ends <= now) {
      at = v;
      break;
    }
  }
  audio.next = (at + 1) % voices.length;
  audio.start(voices[at], id, volume, false);
});

EM_JS(void, salvo_audio_loop, (int id, float volume), {
  var audio = Module.salvoAudio;
  audio.start(audio.music, id, volume, true);
});

EM_JS(void, salvo_audio_stop_loop, (), {
  var audio = Module.salvoAudio;
  audio.stop(audio.music);
});

EM_JS(void, salvo_audio_resume, (), {
  if (Module.salvoResumeAudio) Module.salvoResumeAudio();
});

EM_JS(int, salvo_audio_running, (), {
  return Module.salvoAudio && Module.salvoAudio.ctx.state === 'running' ? 1 : 0;
});

namespace engine {

namespace {

class WebAudioDevice final : public AudioBackend {
 public:
  ~WebAudioDevice() override { salvo_audio_close(); }

  bool WantsSounds() const override { return true; }

  void Load(SoundId id, const SoundBuffer& buffer) override {
    salvo_audio_load(static_cast<int>(id), buffer.samples.data(), static_cast<int>(buffer.samples.size()), buffer.sampleRate);
  }

  void Play(SoundId id, float volume) override { salvo_audio_play(static_cast<int>(id), volume); }
  void PlayLoop(SoundId id, float volume) override { salvo_audio_loop(static_cast<int>(id), volume); }
  void StopLoop() override { salvo_audio_stop_loop(); }
  void Resume() override { salvo_audio_resume(); }
  bool Audible() const override { return salvo_audio_running() != 0; }
};

}  // namespace

std::unique_ptr<AudioBackend> WebAudioBackend::Open() {
  if (!salvo_audio_open(kVoices)) return nullptr;
  return std::make_unique<WebAudioDevice>();
}

}  // namespace engine
