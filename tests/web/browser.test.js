// The browser game played in headless Chromium as a player on a phone plays it: taps from the title
// through the tutorial into the battle, the picture checked, the save found again after a reload, a
// second tab refused, and sound reaching the page's audio.
//   VELMORA_WEB_PAGE=build/web/page node --test tests/web/
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const path = require("path");
const os = require("os");
const fs = require("fs");
const puppeteer = require("puppeteer-core");
const { start } = require("../../tools/web/serve.js");

const PAGE_DIR = process.env.VELMORA_WEB_PAGE || path.join(__dirname, "../../build/web/page");
const CHROMIUM = process.env.VELMORA_CHROMIUM || "/usr/bin/chromium";
const SAVE_FILE = "/velmora/A.dat";

// The page's sound goes through a script processor (SDL's Web Audio back-end): its loudest sample is
// kept where the test can read it.
function listenToSound() {
  window.velmoraSoundPeak = 0;
  const create = AudioContext.prototype.createScriptProcessor;
  const native = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, "onaudioprocess");
  AudioContext.prototype.createScriptProcessor = function (...args) {
    const node = create.apply(this, args);
    Object.defineProperty(node, "onaudioprocess", {
      get() { return native.get.call(node); },
      set(fn) {
        native.set.call(node, function (event) {
          fn.call(this, event);
          for (let c = 0; c < event.outputBuffer.numberOfChannels; ++c) {
            const samples = event.outputBuffer.getChannelData(c);
            for (let i = 0; i < samples.length; ++i) {
              const v = Math.abs(samples[i]);
              if (v > window.velmoraSoundPeak) window.velmoraSoundPeak = v;
            }
          }
        });
      },
    });
    return node;
  };
}

async function started(page) {
  await page.waitForFunction(() => document.documentElement.dataset.velmora === "started", { timeout: 60000 });
}

// Where a tap on the node lands, or why none would.
async function nodePoint(page, nodePath) {
  return JSON.parse(await page.evaluate((p) => Module.ccall("velmora_node_point", "string", ["string"], [p]), nodePath));
}

async function tapWhenReady(page, nodePath, seconds = 10) {
  const until = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < until) {
    last = await nodePoint(page, nodePath);
    if (last.error === undefined) {
      await page.touchscreen.tap(last.x, last.y);
      return;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  assert.fail(`${nodePath} could not be tapped: ${last && last.error}`);
}

async function reachable(page, nodePath) {
  return (await nodePoint(page, nodePath)).error === undefined;
}

async function saveBytes(page) {
  return page.evaluate((file) => {
    try {
      return Array.from(FS.readFile(file)).join(",");
    } catch (e) {
      return null;
    }
  }, SAVE_FILE);
}

// How many different colours a picture of the canvas has (a blank or broken frame has one or two).
async function colours(page) {
  return page.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => {
      const canvas = document.getElementById("canvas");
      const copy = document.createElement("canvas");
      copy.width = 90;
      copy.height = 160;
      const g = copy.getContext("2d");
      g.drawImage(canvas, 0, 0, copy.width, copy.height);
      const data = g.getImageData(0, 0, copy.width, copy.height).data;
      const seen = new Set();
      for (let i = 0; i < data.length; i += 4) seen.add((data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | (data[i + 2] >> 3));
      resolve(seen.size);
    });
  }));
}

test("a phone player goes from the title through the tutorial into the battle, and the save stays", async () => {
  assert.ok(fs.existsSync(path.join(PAGE_DIR, "velmora.wasm")), `no browser build in ${PAGE_DIR}`);
  const server = await new Promise((resolve) => start(PAGE_DIR, 0, (s) => resolve(s)));
  const address = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-chromium-"));
  const args = ["--use-angle=swiftshader", "--use-gl=angle", "--enable-unsafe-swiftshader", "--mute-audio"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, userDataDir: profile });
  try {
    const page = await browser.newPage();
    await page.emulate({
      viewport: { width: 450, height: 800, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
      userAgent: await browser.userAgent(),
    });
    await page.evaluateOnNewDocument(listenToSound);
    const problems = [];
    page.on("pageerror", (e) => problems.push(String(e)));
    await page.goto(address);
    await started(page);
    assert.strictEqual(await page.evaluate(() => {
      const gl = document.createElement("canvas").getContext("webgl2");
      return gl ? gl.getParameter(gl.VERSION).startsWith("WebGL 2.0") : false;
    }), true, "WebGL 2");

    // The title, then a new game's tutorial: the guide is tapped on until her skip button comes up.
    await tapWhenReady(page, "Title/StartButton", 30);
    const skip = "HeaderManager/Header/ButtonRow/TutorialSkipButton";
    const until = Date.now() + 90000;
    while (!(await reachable(page, skip))) {
      assert.ok(Date.now() < until, "the tutorial never offered its skip button");
      const area = await nodePoint(page, "TutorialManager/Body/TapArea");
      if (area.error === undefined) await page.touchscreen.tap(area.x, area.y);
      await new Promise((r) => setTimeout(r, 300));
    }
    assert.notStrictEqual(await page.evaluate(() => Module.ccall("velmora_node_text", "string", ["string"],
      ["TutorialManager/Body/Guide/MessageWindow/MessageText"])), "", "the guide speaks");
    await tapWhenReady(page, skip);
    await tapWhenReady(page, "PopupManager/PopupHolder/OKCancelPopupController/Window/OKButton");
    // The battle: the characters' skill buttons, the tutorial gone.
    await tapWhenReady(page, "Chara1SkillButton", 30);
    assert.ok(await colours(page) > 40, "the battle is drawn");
    assert.ok(await page.evaluate(() => window.velmoraSoundPeak) > 0.001, "sound reaches the page's audio");
    const screenshot = process.env.VELMORA_WEB_SCREENSHOT;
    if (screenshot) await page.screenshot({ path: screenshot });

    // Out of sight the game saves; the save comes back from IndexedDB after a reload.
    await page.evaluate(() => Module._velmora_page_hidden(1));
    await page.evaluate(() => Module._velmora_page_hidden(0));
    await new Promise((r) => setTimeout(r, 1000));
    const saved = await saveBytes(page);
    assert.ok(saved, "a save was written");
    await page.reload();
    await started(page);
    assert.strictEqual(await saveBytes(page), saved, "the same save after the reload");
    // A game past its tutorial starts in the battle.
    await tapWhenReady(page, "Title/StartButton", 30);
    await tapWhenReady(page, "Chara1SkillButton", 30);

    // A second tab on the same save is refused and says why.
    const second = await browser.newPage();
    await second.goto(address);
    await second.waitForFunction(() => document.documentElement.dataset.velmora === "refused", { timeout: 20000 });
    assert.match(await second.$eval("#message", (m) => m.textContent), /ほかのタブで開いています/);
    await second.close();
    assert.deepStrictEqual(problems, []);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
