// Sound in the browser: the game's own mixer (Mixer.cpp) fills a Web Audio output. Browsers start
// sound only from a player's gesture, so the output opens on the first tap, click or key, and resumes
// on a later one when the browser suspended it (a phone does when the page goes to the background).
mergeInto(LibraryManager.library, {
  $velmoraAudio: {
    context: null,
    node: null,
    listening: false,
    gestures: ['pointerdown', 'touchend', 'mousedown', 'keydown'],
    onGesture: function () {
      var audio = velmoraAudio;
      if (!audio.context) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        audio.context = new Context({ latencyHint: 'interactive' });
        _velmora_audio_opened(audio.context.sampleRate);
        // One mono block at a time, mixed on the page's thread where the game runs; a block of about
        // 45 ms outlasts a slow frame, so a phone's long frame does not break the sound.
        audio.node = audio.context.createScriptProcessor(2048, 0, 1);
        audio.node.onaudioprocess = function (e) {
          var out = e.outputBuffer.getChannelData(0);
          var at = _velmora_audio_mix(out.length) >> 2;
          out.set(HEAPF32.subarray(at, at + out.length));
        };
        audio.node.connect(audio.context.destination);
      }
      if (audio.context.state === 'suspended') audio.context.resume();
    },
    onVisibility: function () {
      var context = velmoraAudio.context;
      if (!context) return;
      if (document.hidden) context.suspend();
      else context.resume();
    },
  },

  velmora_audio_listen__deps: ['$velmoraAudio'],
  velmora_audio_listen: function () {
    var audio = velmoraAudio;
    if (audio.listening) return;
    audio.listening = true;
    audio.gestures.forEach(function (name) { window.addEventListener(name, audio.onGesture, true); });
    document.addEventListener('visibilitychange', audio.onVisibility);
  },

  velmora_audio_close__deps: ['$velmoraAudio'],
  velmora_audio_close: function () {
    var audio = velmoraAudio;
    if (audio.listening) {
      audio.gestures.forEach(function (name) { window.removeEventListener(name, audio.onGesture, true); });
      document.removeEventListener('visibilitychange', audio.onVisibility);
      audio.listening = false;
    }
    if (audio.node) audio.node.disconnect();
    if (audio.context) audio.context.close();
    audio.node = null;
    audio.context = null;
  },
});
