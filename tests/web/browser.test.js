// The browser game played in headless Chromium as a player on a phone plays it: taps from the title
// through the tutorial into the battle, the picture checked, the save found again after a reload, typing
// through the page's text box, a second tab refused, and sound reaching the page's audio.
//   VELMORA_WEB_PAGE=build/web/page node --test tests/web/
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { open, started, nodePoint, tapWhenReady, reachable, saveBytes, colours } = require("./driver.js");

test("a phone player goes from the title through the tutorial into the battle, and the save stays", async () => {
  const session = await open();
  const { address, browser } = session;
  try {
    const page = await session.phonePage();
    const problems = [];
    page.on("pageerror", (e) => problems.push(String(e)));
    await page.goto(address);
    await started(page);
    assert.strictEqual(await page.evaluate(() => {
      const gl = document.createElement("canvas").getContext("webgl2");
      return gl ? gl.getParameter(gl.VERSION).startsWith("WebGL 2.0") : false;
    }), true, "WebGL 2");

    // On the title, the restore pop-up's code field takes typing through the page's text box (a phone's keyboard).
    const codeField = "RestorePopupController/Window/Content/UserCodeRow/UserCodeInputField";
    await tapWhenReady(page, "Title/RestoreButton", 30);
    await tapWhenReady(page, codeField);
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === "velmora-text",
      { timeout: 10000 });
    assert.strictEqual(await page.$eval("#velmora-text", (f) => f.inputMode), "numeric");
    await page.keyboard.type("12345");
    await page.keyboard.press("Backspace");
    await page.waitForFunction((f) => Module.ccall("velmora_node_text", "string", ["string"], [f]) === "1234",
      { timeout: 10000 }, codeField);
    // Esc (the back gesture too) closes the pop-up and takes the text box away.
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => document.getElementById("velmora-text").hidden, { timeout: 10000 });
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
    await session.close();
  }
});
