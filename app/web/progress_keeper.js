// Keeping the player's progress whole in the browser. The browser is asked to keep the page's
// storage (navigator.storage.persist), so that it is not cleared when the device runs short of
// space. And one tab plays at a time, as on the desktop one copy holds a store: two tabs would each
// count on from what they read and write over each other's units. The playing tab holds the Web
// Lock "quakestone-game". A tab whose start finds it held says that the game is open in another tab
// and offers to play here instead; taken up, it queues for the lock and asks the playing tab, over
// a BroadcastChannel, to hand the game over: that tab stops its game (every unit of it is already
// stored, written through), says so, and lets the lock go, and this tab starts then, reading the
// store as the other left it. The tab that handed over plays again by loading anew, from the store.
"use strict";

var progress_keeper = (function () {
  var lock_name = "quakestone-game";
  var channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(lock_name) : null;
  var release = null;  // lets the lock go, while this tab plays

  function keep_storage() {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persisted().then(function (kept) {
      return kept || navigator.storage.persist();
    }).then(function (kept) {
      if (!kept) console.info("store: the browser did not grant persistent storage; it may clear the progress when space runs short");
    }).catch(function (error) { console.warn("store: persistent storage: " + error); });
  }

  // A notice over the whole page with one button.
  function show(text, button_text, pressed) {
    var notice = document.getElementById("elsewhere");
    if (!notice) {
      notice = document.createElement("div");
      notice.id = "elsewhere";
      notice.setAttribute("role", "alertdialog");
      notice.appendChild(document.createElement("span"));
      notice.appendChild(document.createElement("button"));
      document.body.appendChild(notice);
    }
    notice.firstChild.textContent = text;
    var button = notice.lastChild;
    button.type = "button";
    button.textContent = button_text;
    button.hidden = !pressed;
    button.onclick = pressed;
    notice.hidden = false;
  }

  function hide() {
    var notice = document.getElementById("elsewhere");
    if (notice) notice.hidden = true;
  }

  function play(begin) {
    hide();
    begin();
    return new Promise(function (done) { release = done; });
  }

  // Asked by a tab that takes the game over: stop, say so, and let the lock go.
  function hand_over() {
    if (!release) return;
    Module._qs_stop();
    if (Module.audioContext) Module.audioContext.close().catch(function () {});
    show("The game is now playing in another tab.", "Play here", function () { location.reload(); });
    release();
    release = null;
  }
  if (channel) channel.onmessage = function (event) { if (event.data === "hand-over") hand_over(); };

  // Runs begin() once this tab holds the game, at once when no other tab plays.
  function start(begin) {
    keep_storage();
    if (!navigator.locks || !channel) return begin();  // an older browser: as before, one tab or not
    navigator.locks.request(lock_name, { ifAvailable: true }, function (lock) {
      if (lock) return play(begin);
      show("The game is open in another tab.", "Play here", function () {
        show("Waiting for the other tab to hand the game over…", "", null);
        navigator.locks.request(lock_name, function () { return play(begin); });
        channel.postMessage("hand-over");
      });
      return null;
    });
  }

  return { start: start };
})();
