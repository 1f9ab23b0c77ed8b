// Velmora's backup database: an AceBase server on one database, "velmora".
//
//   node server.js --port PORT --data DIR [--host 127.0.0.1]
//
// Every game connects with one shared account (e-mail and password, the game's config.toml [cloud]
// settings). Nobody can sign up; the account is created through the admin account on the first start.
// The admin password is generated then and written to DIR/admin-password, readable only by the
// operator. Only signed-in clients read or write, and only under "SaveData".
//
// Port 0 picks a free port. Once the server answers, one line "listening on http://HOST:PORT" goes
// to stdout. SIGTERM and SIGINT shut it down cleanly.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const net = require('net');
const path = require('path');

const DB_NAME = 'velmora';
// The game's config.toml defaults; an operator who changes them here changes them there too.
const DEFAULT_ACCOUNT_EMAIL = 'backup@velmora.example';
const DEFAULT_ACCOUNT_PASSWORD = 'velmora-backup-2026';

function usage(message) {
    if (message) console.error(`velmora-cloud: ${message}`);
    console.error('usage: node server.js --port PORT --data DIR [--host HOST]');
    console.error('  VELMORA_CLOUD_EMAIL, VELMORA_CLOUD_PASSWORD: the shared backup account');
    process.exit(2);
}

function parseArguments(argv) {
    const options = { host: '127.0.0.1', port: null, data: null };
    for (let i = 0; i < argv.length; ++i) {
        const name = argv[i];
        const value = argv[i + 1];
        if (!['--port', '--data', '--host'].includes(name)) usage(`unknown argument ${name}`);
        if (value === undefined) usage(`${name} needs a value`);
        options[name.slice(2)] = value;
        ++i;
    }
    if (options.port === null || !/^\d+$/.test(options.port) || Number(options.port) > 65535) {
        usage('--port wants a port number (0 picks a free one)');
    }
    if (!options.data) usage('--data wants the folder the database lives in');
    options.port = Number(options.port);
    return options;
}

function freePort(host) {
    return new Promise((resolve, reject) => {
        const probe = net.createServer();
        probe.once('error', reject);
        probe.listen(0, host, () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// The admin password of this database: generated on the first start, kept in a file only the
// operator can read. It never goes to the console.
function adminPassword(dataDir) {
    const file = path.join(dataDir, 'admin-password');
    if (fs.existsSync(file)) return fs.readFileSync(file, 'utf8').trim();
    const password = crypto.randomBytes(24).toString('base64url');
    fs.writeFileSync(file, `${password}\n`, { mode: 0o600, flag: 'wx' });
    return password;
}

// Signed-in clients under SaveData; nobody else anywhere (the admin passes every rule). A path
// without a rule of its own is refused, and a rule at the root would decide for every path.
function installRules(dataDir) {
    const rules = {
        rules: {
            SaveData: { '.read': 'auth !== null', '.write': 'auth !== null' },
        },
    };
    const dbDir = path.join(dataDir, `${DB_NAME}.acebase`);
    fs.mkdirSync(dbDir, { recursive: true });
    fs.writeFileSync(path.join(dbDir, 'rules.json'), JSON.stringify(rules, null, 4));
}

async function request(base, route, body, token) {
    const headers = { 'Content-Type': 'application/json' };
    if (token) headers.Authorization = `Bearer ${token}`;
    const response = await fetch(`${base}${route}`, {
        method: body === undefined ? 'GET' : 'POST',
        headers,
        body: body === undefined ? undefined : JSON.stringify(body),
    });
    const text = await response.text();
    let json = null;
    try {
        json = JSON.parse(text);
    } catch {
        // Not every answer is JSON (the ping is text).
    }
    return { status: response.status, json };
}

// Creates the shared backup account through the admin when it does not exist yet.
async function provisionAccount(base, admin, email, password) {
    const signin = await request(base, `/auth/${DB_NAME}/signin`,
        { method: 'account', username: 'admin', password: admin });
    if (signin.status !== 200 || !signin.json?.access_token) {
        throw new Error(`the admin cannot sign in (HTTP ${signin.status}); is admin-password the one of this database?`);
    }
    const token = signin.json.access_token;
    const signup = await request(base, `/auth/${DB_NAME}/signup`,
        { email, password, displayName: 'Velmora backup', settings: {} }, token);
    if (signup.status === 409) return false;
    if (signup.status !== 200) {
        throw new Error(`creating the backup account failed (HTTP ${signup.status}: ${signup.json?.code ?? 'no code'})`);
    }
    // The admin's session is of no further use.
    await request(base, `/auth/${DB_NAME}/signout`, { everywhere: false }, token).catch(() => {});
    return true;
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    const email = process.env.VELMORA_CLOUD_EMAIL || DEFAULT_ACCOUNT_EMAIL;
    const password = process.env.VELMORA_CLOUD_PASSWORD || DEFAULT_ACCOUNT_PASSWORD;
    if (password.length < 8 || password.includes(' ')) usage('the account password needs 8 characters or more, no spaces');

    fs.mkdirSync(options.data, { recursive: true });
    const admin = adminPassword(options.data);
    installRules(options.data);
    const port = options.port === 0 ? await freePort(options.host) : options.port;

    const { AceBaseServer } = require('acebase-server');
    const server = new AceBaseServer(DB_NAME, {
        host: options.host,
        port,
        path: options.data,
        logLevel: 'error',
        authentication: {
            enabled: true,
            allowUserSignup: false,
            defaultAccessRule: 'deny',
            defaultAdminPassword: admin,
        },
    });

    let stopping = false;
    const stop = async (signal) => {
        if (stopping) return;
        stopping = true;
        console.error(`velmora-cloud: ${signal}, shutting down`);
        try {
            await server.shutdown();
        } finally {
            process.exit(0);
        }
    };
    process.on('SIGTERM', () => stop('SIGTERM'));
    process.on('SIGINT', () => stop('SIGINT'));

    await server.ready();
    const base = `http://${options.host}:${port}`;
    const ping = await request(base, `/ping/${DB_NAME}`);
    if (ping.status !== 200) throw new Error(`the server does not answer its ping (HTTP ${ping.status})`);
    if (await provisionAccount(base, admin, email, password)) {
        console.error(`velmora-cloud: created the backup account ${email}`);
    }
    console.log(`listening on ${base}`);
}

main().catch((err) => {
    console.error(`velmora-cloud: ${err.message}`);
    process.exit(1);
});
