// The page side of the browser build, run before the game starts (emcc --pre-js):
// - the loading bar while the data downloads, and the messages when something is missing;
// - the save folder on IndexedDB, read before main and written after every save commit;
// - the game's command line from the address (?args=...), and for automation ?script=FILE runs one
//   of our scripts, whose screenshots and dumps go back to the server when ?report=1.
(function () {
  "use strict";
  if (typeof window !== "undefined" && window.mvNoWasm) throw new Error("no WebAssembly");

  var kDataDir = "/save";
  var kOutDir = "/out";
  var params = new URLSearchParams(location.search);
  var el = function (id) { return document.getElementById(id); };
  var logLines = [];

  function notice(text) {
    var n = el("notice");
    n.textContent = text;
    n.style.display = "block";
    // It covers the top of the game: gone on a tap or after a while.
    var hide = function () { n.style.display = "none"; };
    n.onclick = hide;
    setTimeout(hide, 10000);
  }

  function fatal(text) {
    el("loading").style.display = "none";
    el("canvas").style.display = "none";
    var f = el("fatal");
    f.textContent = text;
    f.style.display = "block";
  }

  function record(line) {
    logLines.push(line);
    if (line.indexOf("First frame") >= 0 && window.mvFirstFrameMs === undefined) {
      // From the start of navigation, as the player waits: download, compile, boot, first frame.
      window.mvFirstFrameMs = performance.now();
      el("loading").style.display = "none";
    }
  }

  var args = ["--data-dir", kDataDir, "--assets", "/assets"];
  var extra = params.get("args");
  if (extra) args = args.concat(extra.split(" ").filter(function (a) { return a.length > 0; }));
  var script = params.get("script");
  if (script) args.push("--script", kOutDir + "/script.txt");

  Module.arguments = args;
  Module.canvas = el("canvas");
  Module.print = function (text) { console.log(text); record(text); };
  Module.printErr = function (text) { console.warn(text); record(text); };

  Module.setStatus = function (text) {
    // "Downloading data... (123/456)" from the loader: the bar follows the bytes.
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
    if (m) el("fill").style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + "%";
    el("status").textContent = m ? "Loading… " + Math.round(Number(m[2]) / 1048576 * 10) / 10 + " MB" :
      (text || "Starting…");
  };

  Module.onAbort = function (what) {
    if (params.get("report") === "1") upload("_status.json", JSON.stringify({ status: "abort", what: String(what) }));
    fatal("The game stopped on an error and cannot go on. Reloading the page starts it again; your " +
          "progress up to the last save is kept. (" + what + ")");
  };

  // One IndexedDB write at a time; a commit during a write asks for one more afterwards.
  var persisting = false;
  var persistAgain = false;
  var storageOk = true;
  Module.mvPersist = function () {
    if (!storageOk) return;
    if (persisting) { persistAgain = true; return; }
    persisting = true;
    FS.syncfs(false, function (err) {
      persisting = false;
      if (err) console.warn("saving to IndexedDB failed: " + err);
      if (persistAgain) { persistAgain = false; Module.mvPersist(); }
      else if (Module.mvPersisted) Module.mvPersisted();
    });
  };
  // The last commit may still be on its way to IndexedDB when the tab closes: try once more.
  window.addEventListener("pagehide", function () { if (storageOk && !persisting) Module.mvPersist(); });

  function upload(name, bytes) {
    return fetch("/results/" + encodeURIComponent(name), { method: "POST", body: bytes });
  }

  // main returned without starting the frame loop: the game stopped at boot (its reason is the
  // last error line of the log).
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    if (Module.mvLooping) return;
    var errors = logLines.filter(function (l) { return l.indexOf("[ERROR]") >= 0 || l.indexOf("merge-vanguard:") === 0; });
    fatal("The game could not start: " + (errors.length ? errors[errors.length - 1] : "see the browser console"));
    Module.mvFinished(1);
  });

  Module.mvFinished = function (status) {
    if (params.get("report") !== "1") return;
    var sends = [];
    FS.readdir(kOutDir).forEach(function (name) {
      if (name === "." || name === ".." || name === "script.txt") return;
      sends.push(upload(name, FS.readFile(kOutDir + "/" + name)));
    });
    // The status goes last, once IndexedDB holds every save: the test may reload right after.
    var finish = function () {
      Promise.all(sends).then(function () {
        return upload("_log.txt", logLines.join("\n") + "\n");
      }).then(function () {
        return upload("_status.json", JSON.stringify({ status: status, firstFrameMs: window.mvFirstFrameMs }));
      });
    };
    if (persisting) Module.mvPersisted = finish;
    else finish();
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // The window is the page's canvas, through SDL's Emscripten video driver; there is no display
    // server to look for.
    ENV.SDL_VIDEODRIVER = "emscripten";
    FS.mkdir(kOutDir);
    FS.chdir(kOutDir);
    FS.mkdir(kDataDir);
    if (script) {
      Module.addRunDependency("script");
      fetch(script).then(function (r) {
        if (!r.ok) throw new Error("HTTP " + r.status);
        return r.text();
      }).then(function (text) {
        FS.writeFile(kOutDir + "/script.txt", text);
        Module.removeRunDependency("script");
      }).catch(function (e) {
        fatal("Cannot load the automation script " + script + ": " + e.message);
      });
    }
    var noStorage = function (why) {
      storageOk = false;
      notice("This browser does not let the game keep data (" + why + "): you can play, but your " +
             "progress is lost when the tab closes.");
    };
    if (typeof indexedDB === "undefined" || !indexedDB) {
      noStorage("no IndexedDB");
      return;
    }
    FS.mount(IDBFS, {}, kDataDir);
    Module.addRunDependency("saves");
    FS.syncfs(true, function (err) {
      if (err) noStorage(String(err));
      Module.removeRunDependency("saves");
    });
  });
})();
