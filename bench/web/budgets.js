#!/usr/bin/env node
// The browser build's budgets: the download's sizes (raw, gzip, brotli), the time from loading the page
// to its first frame, and the battle's frame times in headless Chromium under SwiftShader at 450 × 800.
//   node bench/web/budgets.js [SECONDS]     (the browser test's driver: cd tests/web && npm ci first)
"use strict";

const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const driver = require("../../tests/web/driver.js");

const PAGE_DIR = process.env.VELMORA_WEB_PAGE || path.join(__dirname, "../../build/web/page");
const BUDGET = { wasmBytes: 5e6, wasmBrotliBytes: 1.5e6, firstFrameMs: 1500, battleFps: 30 };

function sizes(file) {
  const bytes = fs.readFileSync(path.join(PAGE_DIR, file));
  return {
    raw: bytes.length,
    gzip: zlib.gzipSync(bytes, { level: 9 }).length,
    brotli: zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
  };
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

async function main() {
  const seconds = Number(process.argv[2] || 10);
  const report = { files: {} };
  for (const file of ["velmora.wasm", "velmora.js", "velmora.data"]) report.files[file] = sizes(file);

  const session = await driver.open();
  try {
    const page = await session.phonePage();
    // Warm cache: a first load fills it, the second is measured.
    await page.goto(session.address);
    await driver.started(page);
    await page.reload();
    const started = Date.now();
    await driver.started(page);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    report.firstFrameMs = Date.now() - started;

    await driver.tapWhenReady(page, "Title/StartButton", 30);
    const skip = "HeaderManager/Header/ButtonRow/TutorialSkipButton";
    while (!(await driver.reachable(page, skip)) && !(await driver.reachable(page, "Chara1SkillButton"))) {
      const area = await driver.nodePoint(page, "TutorialManager/Body/TapArea");
      if (area.error === undefined) await page.touchscreen.tap(area.x, area.y);
      await new Promise((r) => setTimeout(r, 300));
    }
    if (await driver.reachable(page, skip)) {
      await driver.tapWhenReady(page, skip);
      await driver.tapWhenReady(page, "PopupManager/PopupHolder/OKCancelPopupController/Window/OKButton");
    }
    await driver.tapWhenReady(page, "Chara1SkillButton", 30);
    const frames = await page.evaluate((ms) => new Promise((resolve) => {
      const times = [];
      let last = 0;
      const end = performance.now() + ms;
      function frame(now) {
        if (last) times.push(now - last);
        last = now;
        if (now < end) requestAnimationFrame(frame);
        else resolve(times);
      }
      requestAnimationFrame(frame);
    }), seconds * 1000);
    frames.sort((a, b) => a - b);
    const mean = frames.reduce((a, b) => a + b, 0) / frames.length;
    report.battle = {
      frames: frames.length,
      fps: +(1000 / mean).toFixed(1),
      p50Ms: +percentile(frames, 0.5).toFixed(1),
      p90Ms: +percentile(frames, 0.9).toFixed(1),
      p99Ms: +percentile(frames, 0.99).toFixed(1),
      maxMs: +frames[frames.length - 1].toFixed(1),
    };
  } finally {
    await session.close();
  }
  const wasm = report.files["velmora.wasm"];
  report.withinBudget = {
    wasm: wasm.raw <= BUDGET.wasmBytes,
    wasmBrotli: wasm.brotli <= BUDGET.wasmBrotliBytes,
    firstFrame: report.firstFrameMs <= BUDGET.firstFrameMs,
    battle: report.battle.fps >= BUDGET.battleFps,
  };
  console.log(JSON.stringify(report, null, 2));
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
