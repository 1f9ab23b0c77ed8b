// The backup server under load on loopback: a server of its own in a temporary folder, N clients at
// once each making backups and restoring them, then the database's size per thousand players.
// Bounded in count and time: every round stops at --ops operations or --seconds, whichever comes first.
//
//   node cloud/bench/load.js [--clients 1,4,16,64] [--ops 400] [--seconds 30] [--players 1000]
//                            [--record-bytes 17500]
//
// --record-bytes: the size of one backup's texts; 17 500 bytes is the save of a game played two weeks
// for two hours a day. Prints a Markdown table.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const http = require('node:http');

function options() {
    const o = { clients: '1,4,16,64', ops: 400, seconds: 30, players: 1000, 'record-bytes': 17500 };
    const argv = process.argv.slice(2);
    for (let i = 0; i < argv.length; i += 2) {
        const key = argv[i].replace(/^--/, '');
        if (!(key in o) || argv[i + 1] === undefined) throw new Error(`unknown or empty option ${argv[i]}`);
        o[key] = key === 'clients' ? argv[i + 1] : Number(argv[i + 1]);
    }
    o.clients = o.clients.split(',').map(Number);
    o.ops = Math.min(o.ops, 100000);
    o.seconds = Math.min(o.seconds, 300);
    o.players = Math.min(o.players, 100000);
    return o;
}

async function startServer(data) {
    const child = spawn(process.execPath, [path.join(__dirname, '..', 'server.js'), '--port', '0', '--data', data,
        '--address-guess-limit', '1000000'], { stdio: ['ignore', 'pipe', 'inherit'] });
    const url = await new Promise((resolve, reject) => {
        let out = '';
        child.stdout.on('data', (chunk) => {
            out += chunk;
            const found = /listening on http:\/\/([0-9.]+):([0-9]+)/.exec(out);
            if (found) resolve({ host: found[1], port: Number(found[2]) });
        });
        child.once('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    });
    return { child, ...url };
}

// One keep-alive connection per client, as a game keeps its own.
function post(server, agent, route, body) {
    const payload = JSON.stringify(body);
    return new Promise((resolve, reject) => {
        const started = process.hrtime.bigint();
        const request = http.request({ host: server.host, port: server.port, path: route, method: 'POST', agent,
            headers: { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(payload) } },
        (response) => {
            let text = '';
            response.setEncoding('utf8');
            response.on('data', (chunk) => { text += chunk; });
            response.on('end', () => resolve({
                status: response.statusCode, text, ms: Number(process.hrtime.bigint() - started) / 1e6 }));
        });
        request.on('error', reject);
        request.end(payload);
    });
}

function recordOf(bytes) {
    // Eight texts of the game's kinds, filled to the size of a played save.
    const texts = ['SettingData', 'PlayerData', 'BattleCharaOwnList', 'SupportCharaOwnList', 'ItemOwnList',
        'AchievedDataList', 'UnlockedDataList', 'SuppressionDataList'];
    const share = Math.max(2, Math.floor(bytes / texts.length));
    const record = { DataVersion: 2, BackUpDateTime: '639000000000000000' };
    texts.forEach((name, i) => {
        const filler = Array.from({ length: share }, (_, k) => String.fromCharCode(97 + ((i + k) % 26))).join('');
        record[name] = JSON.stringify({ target: [{ id: i, note: filler }] }).slice(0, share);
    });
    return record;
}

function percentile(sorted, p) {
    if (sorted.length === 0) return NaN;
    return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

async function round(server, clients, { ops, seconds, record }) {
    const deadline = Date.now() + seconds * 1000;
    const latencies = { create: [], restore: [] };
    let started = 0;
    let failures = 0;
    const began = process.hrtime.bigint();
    await Promise.all(Array.from({ length: clients }, async () => {
        const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
        while (started < ops && Date.now() < deadline) {
            started += 2;
            const created = await post(server, agent, '/ext/velmora/backup/create', { record });
            latencies.create.push(created.ms);
            if (created.status !== 200) {
                ++failures;
                continue;
            }
            const { userCode, password } = JSON.parse(created.text);
            const restored = await post(server, agent, '/ext/velmora/backup/restore',
                { userCode, password, now: '639000000000000000' });
            latencies.restore.push(restored.ms);
            if (restored.status !== 200) ++failures;
        }
        agent.destroy();
    }));
    const wall = Number(process.hrtime.bigint() - began) / 1e9;
    const row = { clients, wall, failures };
    for (const kind of ['create', 'restore']) {
        const sorted = latencies[kind].sort((a, b) => a - b);
        row[kind] = { perSecond: sorted.length / wall, p50: percentile(sorted, 50), p99: percentile(sorted, 99),
            count: sorted.length };
    }
    return row;
}

function dbBytes(data) {
    const dir = path.join(data, 'velmora.acebase');
    return fs.readdirSync(dir).reduce((sum, name) => sum + fs.statSync(path.join(dir, name)).size, 0);
}

async function main() {
    const o = options();
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-cloud-load-'));
    const server = await startServer(data);
    const record = recordOf(o['record-bytes']);
    try {
        console.log(`backup server load on loopback, ${os.cpus().length} cores, record of ${o['record-bytes']} bytes,`
            + ` at most ${o.ops} operations or ${o.seconds} s per round\n`);
        console.log('| clients | backups/s | restores/s | backup p50 / p99 | restore p50 / p99 | failures |');
        console.log('|---|---|---|---|---|---|');
        for (const clients of o.clients) {
            const r = await round(server, clients, { ops: o.ops, seconds: o.seconds, record });
            const ms = (v) => `${v.toFixed(1)} ms`;
            console.log(`| ${clients} | ${r.create.perSecond.toFixed(1)} | ${r.restore.perSecond.toFixed(1)} | `
                + `${ms(r.create.p50)} / ${ms(r.create.p99)} | ${ms(r.restore.p50)} / ${ms(r.restore.p99)} | ${r.failures} |`);
        }
        // The size on the disk: the growth of the database folder over `players` further backups.
        const before = dbBytes(data);
        const agent = new http.Agent({ keepAlive: true, maxSockets: 8 });
        const deadline = Date.now() + o.seconds * 1000;
        let made = 0;
        await Promise.all(Array.from({ length: 8 }, async () => {
            while (made < o.players && Date.now() < deadline) {
                ++made;
                await post(server, agent, '/ext/velmora/backup/create', { record });
            }
        }));
        agent.destroy();
        const grown = dbBytes(data) - before;
        console.log(`\ndatabase folder: ${(dbBytes(data) / 1e6).toFixed(1)} MB in all; `
            + `${(grown / 1e6 / made * 1000).toFixed(1)} MB per thousand players (over ${made} backups)`);
    } finally {
        server.child.kill('SIGTERM');
        await new Promise((resolve) => server.child.once('exit', resolve));
        fs.rmSync(data, { recursive: true, force: true });
    }
}

main().catch((err) => {
    console.error(`load: ${err.message}`);
    process.exit(1);
});
