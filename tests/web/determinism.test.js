// One seed, one game: an hour of play in the simulator natively and under node (the browser's build of
// the same code) ends in the same save, byte for byte.
//   VELMORA_NATIVE_SIM=build/default/src/app/velmora-sim VELMORA_NODE_SIM=build/web/src/app/velmora-sim-node.js
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const ROOT = path.join(__dirname, "../..");
const NATIVE = process.env.VELMORA_NATIVE_SIM || path.join(ROOT, "build/default/src/app/velmora-sim");
const NODE = process.env.VELMORA_NODE_SIM || path.join(ROOT, "build/web/src/app/velmora-sim-node.js");
const RUN = ["--new", "--now", "2027-01-04 19:00:00", "--seconds", "3600", "--seed", "20270104", "--auto"];

test("an hour of play from one seed saves the same bytes natively and under node", () => {
  for (const program of [NATIVE, NODE]) assert.ok(fs.existsSync(program), `${program} is not built`);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-determinism-"));
  try {
    const native = path.join(folder, "native");
    const web = path.join(folder, "web");
    execFileSync(NATIVE, ["--data-dir", native, ...RUN], { stdio: ["ignore", "ignore", "inherit"] });
    execFileSync(process.execPath, ["--no-experimental-fetch", NODE, "--data-dir", web, ...RUN],
                 { stdio: ["ignore", "ignore", "inherit"], env: { ...process.env, NODE_PATH: "/usr/share/nodejs" } });
    const a = fs.readFileSync(path.join(native, "A.dat"));
    const b = fs.readFileSync(path.join(web, "A.dat"));
    assert.ok(a.length > 0);
    assert.ok(a.equals(b), "the saves differ");
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
