// The page around the game: the progress bar while the game's files load, the game's preparation
// in short tasks, the start tap answered at once and the game's start-up spread over the frames
// after it, the sound (the player's toggle, paused while the tab is hidden, resumed by any tap
// whenever it is not running), full screen, the portrait lock or a notice to turn the phone, a lost
// WebGL context, and the service worker that keeps the game for offline play and says when a new
// version is ready.
"use strict";

var page = (function () {
  var tap = document.getElementById("tap");
  var title = document.getElementById("tap-title");
  var note = document.getElementById("tap-note");
  var bar = document.getElementById("progress");
  var fill = document.getElementById("progress-fill");
  var canvas = document.getElementById("game");
  var sound_key = "quakestone-page.sound";  // "on" or "off"
  var phone_like = navigator.maxTouchPoints > 0;

  function show_progress(fraction) {
    var percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    fill.style.width = percent + "%";
    bar.setAttribute("aria-valuenow", String(percent));
  }

  // The data file's download is most of the wait; the rest (compiling, unpacking) is the last bit.
  function loading(status) {
    var counts = /\((\d+)\/(\d+)\)/.exec(status || "");
    if (counts && Number(counts[2]) > 0) show_progress(0.95 * Number(counts[1]) / Number(counts[2]));
  }

  // A task of its own for each slow step, so that the page answers between them; no timer's
  // clamping, which would add a few milliseconds a step.
  var steps = new MessageChannel(), next_steps = [];
  steps.port1.onmessage = function () { next_steps.shift()(); };
  function in_next_task(step) {
    next_steps.push(step);
    steps.port2.postMessage(null);
  }

  // The first audio context a page makes takes long (the browser starts its audio output): made in a
  // task of its own while the game's files download, when the page has nothing else to do, with the
  // lowest latency the browser gives and at the rate the game's audio opens at (output_rate in
  // openal_audio.cpp), which then takes it for its own.
  in_next_task(function () {
    try {
      if (typeof AudioContext === "function") Module.madeAudioContext = new AudioContext({ latencyHint: 0, sampleRate: 44100 });
    } catch (e) {
      // the audio opens with a context of its own
    }
  });

  // ---- The preparation: what the game's start needs of nothing of the player's, made once the
  // runtime runs, in tasks of its own whether or not the start tap came. The tap is offered as soon as
  // the renderer is made; a tap before the rest is done waits for it, showing the starting state.

  var audio_opened = false, runtime_ready = false, prepared = false;
  var font_decode_wait = 10;  // ms between asks while the browser decodes the font atlas
  function loaded() {
    runtime_ready = true;
    show_progress(1);
    in_next_task(function () {  // after the task that started the game's runtime
      Module._qs_read_font_atlas();
      in_next_task(open_drawing);
    });
  }

  // The game's renderer. It fails where the browser cannot draw the game at all: WebGL missing, or
  // turned off with the browser's hardware acceleration.
  function open_drawing() {
    if (!Module._qs_open_drawing()) {
      tap.classList.add("stopped");
      title.textContent = "This browser cannot show the game";
      note.textContent = "The game draws with the browser's 3D graphics (WebGL), which are turned off or missing " +
        "here. Turn on hardware acceleration in the browser's settings, or open the game in another browser.";
      return;
    }
    performance.mark("qs-tap-ready");
    title.textContent = "Tap to play";
    tap.classList.add("ready");
    in_next_task(open_audio);
  }

  function open_audio() {
    // Made now, the browser's audio context is left out of the start tap, which only resumes it.
    audio_opened = Module._qs_open_audio();
    apply_sound();
    in_next_task(make_font_outlines);
  }

  function make_font_outlines() {
    var left = Module._qs_prepare_font();
    if (left === 1) return in_next_task(make_font_outlines);
    if (left === 2) return setTimeout(make_font_outlines, font_decode_wait);  // decoded off the page's thread
    prepared = true;
    keep_for_offline();
    begin_start();
  }

  // ---- Sound: running exactly while it is on, the page is seen and the game is not resting deeply
  // (the game sets Module.restingDeeply and calls this at each change; a touch, a key or the phone
  // moving ends the rest, so the sound is back before a shake is a swing).

  function sound_on() {
    try { return localStorage.getItem(sound_key) !== "off"; } catch (e) { return true; }
  }

  Module.soundOn = sound_on;  // the game's vibration follows the toggle too

  function sound_wanted() { return sound_on() && document.visibilityState === "visible" && !Module.restingDeeply; }

  var watched = null;  // the context whose changes are watched
  function apply_sound() {
    // Before the audio opens, the context the page made for it (the runtime's OpenAL takes it then).
    var context = Module.audioContext || Module.madeAudioContext;
    var button = document.getElementById("sound");
    button.setAttribute("aria-pressed", String(sound_on()));
    if (!context || context.state === "closed") return;
    if (watched !== context) {
      // The runtime resumes the audio at a tap of its own; off stays off all the same.
      watched = context;
      context.addEventListener("statechange", function () {
        if (context.state === "running" && !sound_wanted()) apply_sound();
      });
    }
    var wanted = sound_wanted();
    if (wanted && context.state !== "running") context.resume().catch(function () {});
    else if (!wanted && context.state === "running") context.suspend().catch(function () {});
  }

  Module.applySound = apply_sound;

  document.getElementById("sound").addEventListener("click", function () {
    try { localStorage.setItem(sound_key, sound_on() ? "off" : "on"); } catch (e) { }
    apply_sound();
  });
  document.addEventListener("visibilitychange", apply_sound);
  // Browsers suspend the audio on their own (a call, another app's sound, a lock); a later tap
  // may resume it, so every one tries, not only the first.
  ["pointerdown", "pointerup", "touchend", "mousedown", "keydown"].forEach(function (type) {
    document.addEventListener(type, apply_sound, true);
  });
  apply_sound();  // the button shows the kept choice from the first screen on

  // ---- The start: answered at once, the heavy steps one per task once the starting state shows,
  // the preparation is done and this tab holds the game.

  function ask_for_motion() {
    // iOS asks the player once, and only from inside a tap.
    if (typeof DeviceMotionEvent === "undefined" || typeof DeviceMotionEvent.requestPermission !== "function") return;
    DeviceMotionEvent.requestPermission().then(function (answer) {
      if (answer !== "granted") console.warn("motion: not allowed; Space shakes on a keyboard");
    }, function (error) { console.warn("motion: " + error); });
  }

  function failed() {
    tap.classList.remove("starting");
    title.textContent = "The game could not start";
    note.textContent = "Something went wrong while it started. Reload the page to try again.";
  }

  function next_step() {
    var left = Module._qs_start_step();
    if (left < 0) return failed();
    if (left > 0) return in_next_task(next_step);
    // In the animation frame that draws the game's first frame, after it: the cover stays until then.
    requestAnimationFrame(function () {
      tap.remove();
      performance.mark("qs-first-frame");
    });
  }

  var starting_shown = false, holding_game = false, steps_begun = false;
  function begin_start() {
    if (!prepared || !starting_shown || !holding_game || steps_begun) return;
    steps_begun = true;
    if (!audio_opened) return failed();
    in_next_task(next_step);
  }

  function start(event) {
    if (!tap.classList.contains("ready")) return;
    event.preventDefault();
    performance.mark("qs-start-tap");
    tap.classList.remove("ready");
    tap.classList.add("starting");
    title.textContent = "Starting…";
    note.textContent = "";
    ask_for_motion();
    apply_sound();  // inside the tap, so the browser lets it sound
    // The task after the next animation frame: the starting state is painted before the first heavy
    // step runs.
    requestAnimationFrame(function () {
      in_next_task(function () {
        starting_shown = true;
        begin_start();
      });
    });
    // Only one tab plays; this one may have to wait for another to hand the game over.
    progress_keeper.start(function () {
      holding_game = true;
      begin_start();
    });
  }
  tap.addEventListener("click", start);
  tap.addEventListener("touchend", start);

  // ---- The game rests between the scenery's frames while nothing happens, and more deeply, its
  // sound suspended, once it has rested a while; a touch, a key or the phone moving wakes it at once,
  // the sound too where it is wanted. A phone lying still reads the same to within its noise.

  var motion_noise = 0.3;  // m/s², summed over the three axes
  var last_reading = null;
  function wake() { if (runtime_ready) Module._qs_wake(); }
  ["pointerdown", "pointermove", "touchstart", "keydown"].forEach(function (type) {
    window.addEventListener(type, wake, { capture: true, passive: true });
  });
  window.addEventListener("devicemotion", function (event) {
    var reading = event.accelerationIncludingGravity;
    if (!reading) return;
    var now = [reading.x || 0, reading.y || 0, reading.z || 0];
    var moved = !last_reading || Math.abs(now[0] - last_reading[0]) + Math.abs(now[1] - last_reading[1]) +
                                 Math.abs(now[2] - last_reading[2]) > motion_noise;
    last_reading = now;
    if (moved) wake();
  }, { passive: true });

  // ---- Full screen, and portrait where the browser lets a page lock it.

  var fullscreen = document.getElementById("fullscreen");
  var root = document.documentElement;
  var enter = root.requestFullscreen || root.webkitRequestFullscreen;
  var leave = document.exitFullscreen || document.webkitExitFullscreen;
  function fullscreen_element() { return document.fullscreenElement || document.webkitFullscreenElement || null; }

  function lock_portrait() {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock("portrait").catch(function () {});
  }

  if (enter && (document.fullscreenEnabled || document.webkitFullscreenEnabled)) {
    fullscreen.hidden = false;
    fullscreen.addEventListener("click", function () {
      if (fullscreen_element()) return Promise.resolve(leave.call(document)).catch(function () {});
      Promise.resolve(enter.call(root, { navigationUI: "hide" })).then(lock_portrait, function (error) {
        console.warn("full screen refused: " + error);
      });
    });
    ["fullscreenchange", "webkitfullscreenchange"].forEach(function (type) {
      document.addEventListener(type, function () {
        fullscreen.setAttribute("aria-pressed", String(!!fullscreen_element()));
      });
    });
  }

  var turn = document.getElementById("turn");
  var landscape = window.matchMedia("(orientation: landscape)");
  function check_orientation() { turn.hidden = !(phone_like && landscape.matches); }
  if (landscape.addEventListener) landscape.addEventListener("change", check_orientation);
  else landscape.addListener(check_orientation);
  window.addEventListener("resize", check_orientation);
  check_orientation();
  lock_portrait();  // an installed game may; a tab is refused quietly

  // ---- A lost WebGL context: the game keeps playing undrawn and draws again once it is back.

  canvas.addEventListener("webglcontextlost", function (event) {
    event.preventDefault();  // asks the browser for the context back
    if (Module._qs_context_lost) Module._qs_context_lost();
  });
  canvas.addEventListener("webglcontextrestored", function () {
    if (Module._qs_context_restored && !Module._qs_context_restored()) console.error("drawing could not resume");
  });

  // ---- Offline play and updates.

  // The band along the top of the 1080 x 1920 layout left of the button in its right corner (x up
  // to 895, y 0 to 175), where no screen of the game has a control, and right of the page's own
  // buttons.
  var update_band = { right: 895, bottom: 175 };
  function place_update() {
    var banner = document.getElementById("update");
    var box = canvas.getBoundingClientRect();
    var scale = Math.min(box.width / 1080, box.height / 1920);
    var left = box.left + (box.width - 1080 * scale) / 2, top = box.top + (box.height - 1920 * scale) / 2;
    var from = Math.max(left + 20 * scale, document.getElementById("page-buttons").getBoundingClientRect().right + 8);
    banner.style.left = from + "px";
    banner.style.width = (left + update_band.right * scale - from) + "px";
    banner.style.top = top + "px";
    banner.style.maxHeight = (update_band.bottom * scale) + "px";
  }
  window.addEventListener("resize", place_update);

  // A new build waits until the player reloads for it, or puts it off until the next visit.
  function offer_update(worker) {
    var banner = document.getElementById("update");
    place_update();
    banner.hidden = false;
    document.getElementById("update-reload").onclick = function () {
      update_requested = true;
      worker.postMessage("take-over");
    };
    document.getElementById("update-later").onclick = function () { banner.hidden = true; };
  }

  var update_requested = false, reloading = false;
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.addEventListener("controllerchange", function () {
      if (reloading || !update_requested) return;
      reloading = true;
      location.reload();
    });
  }

  // Once the game's files are in: the worker's copies of them are then answered from the browser's
  // cache, and its few files of its own do not share the link with the game's.
  function keep_for_offline() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("sw.js").then(function (registration) {
      if (registration.waiting && navigator.serviceWorker.controller) offer_update(registration.waiting);
      registration.addEventListener("updatefound", function () {
        var worker = registration.installing;
        worker.addEventListener("statechange", function () {
          if (worker.state === "installed" && navigator.serviceWorker.controller) offer_update(worker);
        });
      });
      document.addEventListener("visibilitychange", function () {
        if (document.visibilityState === "visible") registration.update().catch(function () {});
      });
    }, function (error) { console.warn("offline play unavailable: " + error); });
  }

  return { loading: loading, loaded: loaded };
})();
