// The browser tests' view of the running game, linked into the test page's program alone
// (--post-js of salvo_autotest; the page players get has none of it). With `?autotest` in the
// address it offers window.salvoTest (app/WebTestHooks.h says what state() holds):
//   ready()   the program runs and has stepped at least one frame
//   state()   the game's state, parsed
//   frames()  the frames stepped so far
// The names are quoted so that the JavaScript optimiser leaves them as the tests spell them.
if (new URLSearchParams(location.search).has('autotest')) {
  window['salvoTest'] = {
    'ready': () => runtimeInitialized && _salvo_test_frames() > 0,
    'state': () => JSON.parse(UTF8ToString(_salvo_test_state())),
    'frames': () => _salvo_test_frames(),
  };
}
