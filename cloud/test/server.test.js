// The backup server as somebody who has nothing but its address would try it, over raw HTTP on
// loopback: the database's own routes give nothing away, a wrong code and a wrong password are one
// answer, guessing is slowed down and the owner's password still works, and no password lies on the
// server's disk in the clear.
'use strict';

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test, after } = require('node:test');

const SERVER = path.join(__dirname, '..', 'server.js');
const servers = [];

after(async () => {
    for (const server of servers) {
        if (server.process.exitCode === null && server.process.signalCode === null) {
            const exited = new Promise((resolve) => server.process.once('exit', resolve));
            server.process.kill('SIGTERM');
            await exited;
        }
        fs.rmSync(server.data, { recursive: true, force: true });
    }
});

// A server of the test's own on a free loopback port, with `args` on its command line.
async function startServer(args = [], data = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-cloud-test-'))) {
    const child = spawn(process.execPath, [SERVER, '--port', '0', '--data', data, ...args],
        { stdio: ['ignore', 'pipe', 'pipe'] });
    let errors = '';
    child.stderr.on('data', (chunk) => { errors += chunk; });
    const url = await new Promise((resolve, reject) => {
        let out = '';
        const timer = setTimeout(() => reject(new Error(`no answer within 60 s: ${errors}`)), 60000);
        child.stdout.on('data', (chunk) => {
            out += chunk;
            const found = /listening on (http:\/\/[0-9.:]+)/.exec(out);
            if (found) {
                clearTimeout(timer);
                resolve(found[1]);
            }
        });
        child.once('exit', (code) => reject(new Error(`the server stopped (${code}): ${errors}`)));
    });
    const server = { url, data, process: child };
    servers.push(server);
    return server;
}

async function call(server, method, route, body, headers = {}) {
    const response = await fetch(`${server.url}${route}`, {
        method,
        headers: body === undefined ? headers : { 'Content-Type': 'application/json', ...headers },
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const text = await response.text();
    let json = null;
    try {
        json = JSON.parse(text);
    } catch {
        // Not every answer is JSON.
    }
    return { status: response.status, json, text, headers: response.headers };
}

const record = (player = '{"enemyLv":3,"backUpPassword":"1234"}') => ({
    DataVersion: 2, SettingData: '{}', PlayerData: player, BattleCharaOwnList: '{"target":[{"id":1}]}',
    SupportCharaOwnList: '{"target":[]}', ItemOwnList: '{"target":[]}', AchievedDataList: '{"target":[]}',
    UnlockedDataList: '{"target":[]}', SuppressionDataList: '{"target":[]}', BackUpDateTime: '639000000000000000',
});
const NOW = '639000000000000000';

async function create(server) {
    const created = await call(server, 'POST', '/ext/velmora/backup/create', { record: record() });
    assert.equal(created.status, 200, created.text);
    return created.json;
}

function filesUnder(dir) {
    return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
        const full = path.join(dir, entry.name);
        return entry.isDirectory() ? [full, ...filesUnder(full)] : [full];
    });
}

test('a client with only the address reads, changes and deletes nothing it has no password for', async () => {
    const server = await startServer();
    const { userCode, password } = await create(server);
    const wrong = password === '0000' ? '0001' : '0000';
    const restore = (body) => call(server, 'POST', '/ext/velmora/backup/restore', body);

    // The database's own routes: nothing to read, nothing to write, no account to make.
    for (const [method, route, body] of [
        ['GET', `/data/velmora/SaveData/${userCode}`],
        ['GET', '/data/velmora/SaveData'],
        ['GET', '/export/velmora/SaveData'],
        ['POST', `/data/velmora/SaveData/${userCode}`, { val: { Password: '0000' } }],
        ['PUT', `/data/velmora/SaveData/${userCode}`, { val: null }],
        ['POST', '/data/velmora/SaveData', { val: { [userCode]: null } }],
        ['POST', '/auth/velmora/signup', { email: 'me@example.org', password: 'long-enough-1', displayName: 'x' }],
        ['POST', '/auth/velmora/signin',
            { method: 'email', email: 'backup@velmora.example', password: 'velmora-backup-2026' }],
    ]) {
        const answer = await call(server, method, route, body);
        assert.ok(answer.status >= 400, `${method} ${route} answered ${answer.status}: ${answer.text}`);
        assert.ok(!answer.text.includes('SettingData'), `${method} ${route} gave a record away`);
    }
    // The operations without the password.
    const replaced = await call(server, 'POST', '/ext/velmora/backup/replace',
        { userCode, password: wrong, record: record('{"enemyLv":99}') });
    assert.equal(replaced.status, 403);
    const stamped = await call(server, 'POST', '/ext/velmora/backup/restored', { userCode, password: wrong, now: NOW });
    assert.equal(stamped.status, 403);

    // A wrong password and a code nobody has are the same answer; malformed input is only wrong.
    const answers = [];
    for (const body of [
        { userCode, password: wrong, now: NOW },
        { userCode: '0000000000', password, now: NOW },
        { userCode: `${userCode}/Password`, password, now: NOW },
        { userCode, password: '', now: NOW },
    ]) {
        const answer = await restore(body);
        answers.push([answer.status, answer.text]);
    }
    assert.deepEqual(new Set(answers.map(JSON.stringify)).size, 1, JSON.stringify(answers));
    assert.deepEqual(answers[0], [403, '{"error":"WrongCodeOrPassword"}']);
    assert.equal((await restore({ userCode: 5, password, now: NOW })).status, 400);

    // The owner still has the record as written, and its password is never handed out.
    const mine = await restore({ userCode, password, now: NOW });
    assert.equal(mine.status, 200, mine.text);
    assert.equal(mine.json.val.PlayerData, '{"enemyLv":3,"backUpPassword":""}');
    assert.equal(mine.json.val.Password, undefined);
    assert.equal(mine.json.map.BackUpDateTime, 'bigint');
    assert.equal(mine.json.val.RestoreDateTime, undefined, 'a read is not a restore');

    // The 24-hour answer only with the right password.
    assert.equal((await call(server, 'POST', '/ext/velmora/backup/restored', { userCode, password, now: NOW })).status, 200);
    assert.deepEqual((await restore({ userCode, password, now: NOW })).json, { error: 'RestoreInvalid' });
    assert.deepEqual((await restore({ userCode, password: wrong, now: NOW })).json, { error: 'WrongCodeOrPassword' });
});

test('no password lies on the disk in the clear, and only the operator may read what the server writes', async () => {
    const server = await startServer();
    const backups = [];
    for (let i = 0; i < 5; ++i) backups.push(await create(server));
    server.process.kill('SIGTERM');
    await new Promise((resolve) => server.process.once('exit', resolve));

    const files = filesUnder(server.data);
    for (const file of files) {
        const mode = fs.statSync(file).mode & 0o777;
        const allowed = fs.statSync(file).isDirectory() ? 0o700 : 0o600;
        assert.equal(mode & ~allowed, 0, `${file} has mode ${mode.toString(8)}`);
    }
    const db = fs.readFileSync(path.join(server.data, 'velmora.acebase', 'data.db'));
    for (const { userCode, password } of backups) {
        assert.ok(db.includes(Buffer.from(userCode)), 'the record is on the disk');
        // The password as a child and as the player record's copy: neither is there.
        assert.ok(!db.includes(Buffer.from(`"backUpPassword":"${password}"`)));
        assert.ok(!db.includes(Buffer.from('"backUpPassword":"1234"')));
    }
    assert.ok(db.includes(Buffer.from('scrypt$')), 'the passwords are hashes');
});

test('a record an older server kept with its password in the clear is hashed on the next start and still opens', async () => {
    const first = await startServer();
    const admin = fs.readFileSync(path.join(first.data, 'admin-password'), 'utf8').trim();
    const signin = await call(first, 'POST', '/auth/velmora/signin', { method: 'account', username: 'admin', password: admin });
    const token = signin.json.access_token;
    const old = { ...record('{"enemyLv":5,"backUpUserCode":"4455667788","backUpPassword":"8642"}'), Password: '8642' };
    const written = await call(first, 'PUT', '/data/velmora/SaveData/4455667788', { val: old },
        { Authorization: `Bearer ${token}` });
    assert.equal(written.status, 200, written.text);
    first.process.kill('SIGTERM');
    await new Promise((resolve) => first.process.once('exit', resolve));

    const again = await startServer([], first.data);
    const opened = await call(again, 'POST', '/ext/velmora/backup/restore', { userCode: '4455667788', password: '8642', now: NOW });
    assert.equal(opened.status, 200, opened.text);
    assert.equal(opened.json.val.PlayerData, '{"enemyLv":5,"backUpUserCode":"4455667788","backUpPassword":""}');
    const stored = await call(again, 'GET', '/data/velmora/SaveData/4455667788/Password', undefined,
        { Authorization: `Bearer ${(await call(again, 'POST', '/auth/velmora/signin',
            { method: 'account', username: 'admin', password: admin })).json.access_token}` });
    assert.match(stored.text, /scrypt\$/);
});

test('fifty wrong passwords are slowed down as designed and the right one still works afterwards', async () => {
    // The shipped limits with the waits shortened: 5 free failures, then a lock of 10 ms doubling to 80 ms.
    const server = await startServer(['--guess-limit', '5', '--guess-lock-seconds', '0.01',
        '--guess-lock-max-seconds', '0.08', '--address-guess-limit', '1000']);
    const { userCode, password } = await create(server);
    const restore = (guess) => call(server, 'POST', '/ext/velmora/backup/restore',
        { userCode, password: guess, now: NOW });

    const started = Date.now();
    let refusedUnchecked = 0;
    let checked = 0;
    const wrongGuesses = [...Array(10000).keys()].map((n) => String(n).padStart(4, '0'))
        .filter((guess) => guess !== password).slice(0, 50);
    for (const guess of wrongGuesses) {
        for (;;) {
            const answer = await restore(guess);
            if (answer.status === 429) {
                // Locked: the guess is not looked at, however right it might be.
                assert.deepEqual(answer.json, { error: 'TooManyAttempts' });
                assert.match(answer.headers.get('retry-after'), /^[0-9]+$/);
                ++refusedUnchecked;
                await new Promise((resolve) => setTimeout(resolve, 5));
                continue;
            }
            assert.equal(answer.status, 403, answer.text);
            ++checked;
            break;
        }
    }
    const elapsed = Date.now() - started;
    assert.equal(checked, 50);
    // Locks after the 6th to the 50th failure: 10 + 20 + 40 + 42 × 80 ms.
    assert.ok(elapsed >= 10 + 20 + 40 + 42 * 80, `fifty guesses took only ${elapsed} ms`);
    assert.ok(refusedUnchecked > 0);
    // Once the lock has passed, the owner's password opens the record.
    await new Promise((resolve) => setTimeout(resolve, 100));
    const owner = await restore(password);
    assert.equal(owner.status, 200, owner.text);
    // And it wipes the code's slate: the owner may mistype again without a lock.
    assert.equal((await restore(wrongGuesses[0])).status, 403);
});

test('one address guessing across many codes is slowed down too', async () => {
    const server = await startServer(['--guess-limit', '1000', '--address-guess-limit', '3',
        '--guess-lock-seconds', '30']);
    const { userCode, password } = await create(server);
    const statuses = [];
    for (let i = 0; i < 5; ++i) {
        const answer = await call(server, 'POST', '/ext/velmora/backup/restore',
            { userCode: String(1000000000 + i), password: '0000', now: NOW });
        statuses.push(answer.status);
    }
    assert.deepEqual(statuses, [403, 403, 403, 403, 429]);
    // Locked, even the right password is not looked at; and a forwarded-for header is the client's
    // own to write: it changes nothing.
    const spoofed = await call(server, 'POST', '/ext/velmora/backup/restore', { userCode, password, now: NOW },
        { 'X-Forwarded-For': '203.0.113.9' });
    assert.equal(spoofed.status, 429);
});

test('web pages of the configured origins may call the server, others get no leave', async () => {
    const server = await startServer(['--allow-origin', 'https://play.velmora.example']);
    const preflight = (origin) => call(server, 'OPTIONS', '/ext/velmora/backup/restore', undefined,
        { Origin: origin, 'Access-Control-Request-Method': 'POST' });
    const allowed = await preflight('https://play.velmora.example');
    assert.equal(allowed.status, 200);
    assert.equal(allowed.headers.get('access-control-allow-origin'), 'https://play.velmora.example');
    const other = await preflight('https://elsewhere.example');
    assert.notEqual(other.headers.get('access-control-allow-origin'), 'https://elsewhere.example');
    assert.notEqual(other.headers.get('access-control-allow-origin'), '*');
});
