// Velmora's backup database: an AceBase server on one database, "velmora".
//
//   node server.js --port PORT --data DIR [--host 127.0.0.1] [--allow-origin ORIGINS]
//                  [--guess-limit 5] [--guess-window-seconds 900] [--guess-lock-seconds 60]
//                  [--guess-lock-max-seconds 3600] [--address-guess-limit 20]
//
// Games reach the backups only through the server's own operations (backups.js): they need no
// account, and the database's rules let no client read or write "SaveData". Nobody can sign up; the
// admin password is generated on the first start and written to DIR/admin-password. Everything the
// server writes under DIR is readable by its operator only.
//
// --allow-origin: the web pages (their origins, comma-separated) whose scripts may call the server;
// "*" allows every page. By default no other page may.
//
// Port 0 picks a free port. Once the server answers, one line "listening on http://HOST:PORT" goes
// to stdout. SIGTERM and SIGINT shut it down cleanly.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');

// Password checks (scrypt) and the database's file access run on libuv's thread pool, four threads
// unless told otherwise: one per core serves the checks as fast as the machine can. Set before the
// pool's first use; an operator's own UV_THREADPOOL_SIZE wins.
if (!process.env.UV_THREADPOOL_SIZE) process.env.UV_THREADPOOL_SIZE = String(Math.max(4, os.availableParallelism()));

const { Backups } = require('./backups');
const { GuessGuard } = require('./guard');

const DB_NAME = 'velmora';

const NUMBER_OPTIONS = {
    'guess-limit': 5,
    'guess-window-seconds': 900,
    'guess-lock-seconds': 60,
    'guess-lock-max-seconds': 3600,
    'address-guess-limit': 20,
};

function usage(message) {
    if (message) console.error(`velmora-cloud: ${message}`);
    console.error('usage: node server.js --port PORT --data DIR [--host HOST] [--allow-origin ORIGINS]');
    console.error(`  ${Object.entries(NUMBER_OPTIONS).map(([k, v]) => `[--${k} ${v}]`).join(' ')}`);
    process.exit(2);
}

function parseArguments(argv) {
    const options = { host: '127.0.0.1', port: null, data: null, 'allow-origin': '', ...NUMBER_OPTIONS };
    for (let i = 0; i < argv.length; ++i) {
        const name = argv[i];
        const value = argv[i + 1];
        const key = name.startsWith('--') ? name.slice(2) : '';
        if (!Object.hasOwn(options, key)) usage(`unknown argument ${name}`);
        if (value === undefined) usage(`${name} needs a value`);
        if (Object.hasOwn(NUMBER_OPTIONS, key)) {
            const number = Number(value);
            if (!(number > 0) || !Number.isFinite(number)) usage(`${name} wants a number above 0`);
            options[key] = number;
        } else {
            options[key] = value;
        }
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

// No client reads or writes anywhere: the backup's operations run with the database's own access.
// A path without a rule of its own is refused too; the rule is written out so that nobody mistakes
// "SaveData" for open.
function installRules(dataDir) {
    const rules = { rules: { SaveData: { '.read': false, '.write': false } } };
    const dbDir = path.join(dataDir, `${DB_NAME}.acebase`);
    fs.mkdirSync(dbDir, { recursive: true, mode: 0o700 });
    fs.writeFileSync(path.join(dbDir, 'rules.json'), JSON.stringify(rules, null, 4), { mode: 0o600 });
}

// Folders and files of a database made by an older server, or copied in, become the operator's only.
function restrictToOperator(dir) {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
        const full = path.join(dir, entry.name);
        if (entry.isSymbolicLink()) continue;
        if (entry.isDirectory()) {
            fs.chmodSync(full, 0o700);
            restrictToOperator(full);
        } else if (entry.isFile()) {
            fs.chmodSync(full, 0o600);
        }
    }
}

async function request(base, route) {
    const response = await fetch(`${base}${route}`);
    return { status: response.status };
}

async function main() {
    const options = parseArguments(process.argv.slice(2));
    // Whatever the server and its database library create is the operator's alone.
    process.umask(0o077);
    fs.mkdirSync(options.data, { recursive: true, mode: 0o700 });
    fs.chmodSync(options.data, 0o700);
    restrictToOperator(options.data);
    const admin = adminPassword(options.data);
    installRules(options.data);
    const port = options.port === 0 ? await freePort(options.host) : options.port;

    const { AceBaseServer } = require('acebase-server');
    const server = new AceBaseServer(DB_NAME, {
        host: options.host,
        port,
        path: options.data,
        logLevel: 'error',
        allowOrigin: options['allow-origin'],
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
    const windowMs = options['guess-window-seconds'] * 1000;
    const limits = {
        windowMs,
        lockMs: options['guess-lock-seconds'] * 1000,
        maxLockMs: options['guess-lock-max-seconds'] * 1000,
    };
    const backups = new Backups(server.db, {
        codeGuard: new GuessGuard({ ...limits, limit: options['guess-limit'] }),
        addressGuard: new GuessGuard({ ...limits, limit: options['address-guess-limit'] }),
        log: (line) => console.error(`velmora-cloud: ${line}`),
    });
    // The peer's own address: a forwarded-for header is the client's to write.
    backups.install(server, (req) => req.socket.remoteAddress ?? '');
    const sweep = setInterval(() => {
        backups.codeGuard.sweep();
        backups.addressGuard.sweep();
    }, Math.min(windowMs, 60000));
    sweep.unref();

    const hashed = await backups.hashClearPasswords();
    if (hashed > 0) console.error(`velmora-cloud: hashed the passwords of ${hashed} older backups`);

    const base = `http://${options.host}:${port}`;
    const ping = await request(base, `/ping/${DB_NAME}`);
    if (ping.status !== 200) throw new Error(`the server does not answer its ping (HTTP ${ping.status})`);
    console.log(`listening on ${base}`);
}

main().catch((err) => {
    console.error(`velmora-cloud: ${err.message}`);
    process.exit(1);
});
