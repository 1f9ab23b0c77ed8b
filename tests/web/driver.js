// Drives the browser game in headless Chromium (Debian's, with SwiftShader; never a downloaded one)
// through the DevTools protocol: the page served from the build's folder, taps on the interface's nodes
// by name, the page's sound and picture read back. Shared by the browser test and the budget benchmark.
"use strict";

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


// The page's server and a browser with a profile of its own; close() ends both.
async function open() {
  assert.ok(fs.existsSync(path.join(PAGE_DIR, "velmora.wasm")), `no browser build in ${PAGE_DIR}`);
  const server = await new Promise((resolve) => start(PAGE_DIR, 0, (s) => resolve(s)));
  const address = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-chromium-"));
  const args = ["--use-angle=swiftshader", "--use-gl=angle", "--enable-unsafe-swiftshader", "--mute-audio"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, userDataDir: profile });
  return {
    address,
    browser,
    // A tab the size of a phone held upright, touch and all, listening to its own sound.
    async phonePage() {
      const page = await browser.newPage();
      await page.emulate({
        viewport: { width: 450, height: 800, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
        userAgent: await browser.userAgent(),
      });
      await page.evaluateOnNewDocument(listenToSound);
      return page;
    },
    async close() {
      await browser.close();
      server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

module.exports = { open, started, nodePoint, tapWhenReady, reachable, saveBytes, colours };
