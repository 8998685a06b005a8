// SDL's audio, built from its own sources, resumes the browser's audio context and calls back into the
// game with these two helpers; Emscripten adds them by itself only for the SDL it ships.
mergeInto(LibraryManager.library, {
  polarim_web_support__deps: ['$autoResumeAudioContext', '$dynCall'],
  polarim_web_support: function() {},
});
