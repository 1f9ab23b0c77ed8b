// The page around the game: one tab at a time, the save folder on IndexedDB, the page's visibility and
// the back gesture handed to the game, sound started at the first touch, and the offline copy.
"use strict";

(function () {
  const DATA_DIR = "/velmora";
  const LOCK_NAME = "velmora-save";
  const message = document.getElementById("message");
  const canvas = document.getElementById("canvas");

  function say(text) {
    message.textContent = text;
    message.hidden = !text;
  }

  let started = false;
  let syncing = false;
  let syncAgain = false;

  // Copies the save folder to IndexedDB; a copy asked for while one runs follows it.
  function syncStorage() {
    if (!started) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.error("velmora: the save could not be stored in IndexedDB:", error);
      if (syncAgain) {
        syncAgain = false;
        syncStorage();
      }
    });
  }

  function hidden(isHidden) {
    if (started) Module._velmora_page_hidden(isHidden ? 1 : 0);
  }

  // While a field of the game takes text, a real <input> lies over it: the phone's keyboard and the input
  // methods type into it. It stays empty; what is typed goes to the game as it comes.
  const EDIT_KEYS = { Backspace: 0, Delete: 1, ArrowLeft: 2, ArrowRight: 3, Home: 4, End: 5, Enter: 8 };
  const SELECT_ALL = 6;
  const field = document.createElement("input");
  field.id = "velmora-text";
  field.autocomplete = "off";
  field.spellcheck = false;
  field.setAttribute("autocapitalize", "off");
  field.setAttribute("aria-label", "入力");
  field.hidden = true;
  document.body.appendChild(field);
  let composing = false;

  function startTextInput(x, y, w, h, maxLength, digitsOnly) {
    const box = canvas.getBoundingClientRect();
    Object.assign(field.style, { left: box.left + x + "px", top: box.top + y + "px", width: w + "px", height: h + "px" });
    field.inputMode = digitsOnly ? "numeric" : "text";
    if (digitsOnly) field.pattern = "[0-9]*";
    else field.removeAttribute("pattern");
    if (maxLength > 0) field.maxLength = maxLength;
    else field.removeAttribute("maxlength");
    const wasHidden = field.hidden;
    field.hidden = false;
    if (wasHidden || document.activeElement !== field) field.focus({ preventScroll: true });
  }

  function stopTextInput() {
    field.hidden = true;
    field.value = "";
    composing = false;
    if (document.activeElement === field) field.blur();
  }

  field.addEventListener("compositionstart", function () { composing = true; });
  field.addEventListener("compositionupdate", function (e) {
    Module.ccall("velmora_text_composing", null, ["string", "number"], [e.data || "", (e.data || "").length]);
  });
  field.addEventListener("compositionend", function (e) {
    composing = false;
    Module.ccall("velmora_text_composing", null, ["string", "number"], ["", 0]);
    if (e.data) Module.ccall("velmora_text_typed", null, ["string"], [e.data]);
    field.value = "";
  });
  field.addEventListener("input", function (e) {
    if (composing || e.isComposing) return;
    if (field.value) Module.ccall("velmora_text_typed", null, ["string"], [field.value]);
    field.value = "";
  });
  field.addEventListener("keydown", function (e) {
    if (composing || e.isComposing) return;
    if (e.key === "Escape") {
      Module._velmora_back();
      e.preventDefault();
      return;
    }
    if ((e.ctrlKey || e.metaKey) && (e.key === "a" || e.key === "A")) {
      Module._velmora_text_key(SELECT_ALL, 0);
      e.preventDefault();
      return;
    }
    if (e.key in EDIT_KEYS) {
      Module._velmora_text_key(EDIT_KEYS[e.key], e.shiftKey ? 1 : 0);
      e.preventDefault();
    }
  });

  window.Module = {
    canvas: canvas,
    velmoraStartTextInput: startTextInput,
    velmoraStopTextInput: stopTextInput,
    velmoraSyncStorage: syncStorage,
    velmoraStarted: function () {
      started = true;
      say("");
      document.documentElement.dataset.velmora = "started";
    },
    velmoraFailed: function (why) {
      say("ゲームを始められませんでした。\n" + why);
      document.documentElement.dataset.velmora = "failed";
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    preRun: [function () {
      // The save folder comes back from IndexedDB before the game reads it.
      FS.mkdir(DATA_DIR);
      FS.mount(IDBFS, {}, DATA_DIR);
      addRunDependency("velmora-save");
      FS.syncfs(true, function (error) {
        if (error) console.error("velmora: IndexedDB could not be read:", error);
        removeRunDependency("velmora-save");
      });
    }],
    onRuntimeInitialized: function () {
      callMain([]);
    },
  };

  // Hidden or closed: the game saves and the save goes to IndexedDB at once.
  document.addEventListener("visibilitychange", function () { hidden(document.visibilityState === "hidden"); });
  window.addEventListener("pagehide", function () {
    hidden(true);
    if (started) Module._velmora_sync_now();
  });
  window.addEventListener("pageshow", function () { hidden(document.visibilityState === "hidden"); });

  // The browser's back gesture closes what Esc closes and keeps the player on the page.
  history.replaceState({ velmora: "base" }, "");
  history.pushState({ velmora: "game" }, "");
  window.addEventListener("popstate", function () {
    if (started) Module._velmora_back();
    history.pushState({ velmora: "game" }, "");
  });

  // Browsers start sound only after a touch or a key.
  function resumeSound() {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== "running") sdl.audioContext.resume();
  }
  for (const kind of ["pointerdown", "touchend", "keydown"]) {
    window.addEventListener(kind, resumeSound, { capture: true, passive: true });
  }
  // No page zoom or scroll under the game.
  document.addEventListener("gesturestart", function (e) { e.preventDefault(); });
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });

  function load() {
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    if ("serviceWorker" in navigator && location.protocol !== "file:") {
      navigator.serviceWorker.register("service-worker.js").catch(function (e) {
        console.warn("velmora: no offline copy:", e);
      });
    }
    const script = document.createElement("script");
    script.src = "velmora.js";
    document.body.appendChild(script);
  }

  function refused() {
    say("Velmora はほかのタブで開いています。\nそちらのタブを閉じてから、このページを読み込み直してください。");
    document.documentElement.dataset.velmora = "refused";
  }

  // One tab plays at a time: the lock is held for as long as the page lives.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request(LOCK_NAME, { ifAvailable: true }, function (lock) {
      if (!lock) {
        refused();
        return undefined;
      }
      load();
      return new Promise(function () {});
    });
  } else {
    // Without Web Locks: a tab that is already open answers on the channel.
    const channel = new BroadcastChannel(LOCK_NAME);
    let answered = false;
    let playing = false;
    channel.onmessage = function (e) {
      if (e.data === "who" && playing) channel.postMessage("here");
      if (e.data === "here") answered = true;
    };
    channel.postMessage("who");
    setTimeout(function () {
      if (answered) {
        refused();
      } else {
        playing = true;
        load();
      }
    }, 300);
  }
})();
