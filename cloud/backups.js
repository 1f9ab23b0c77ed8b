// The backup's operations, the only way a game reaches the records under "SaveData" (the database's
// rules let no client read or write there). They run on the server with the database's own access:
//
//   POST /ext/velmora/backup/create   {record}                       → {userCode, password}
//   POST /ext/velmora/backup/replace  {userCode, password, record}   → {}
//   POST /ext/velmora/backup/restore  {userCode, password, now}      → the record, without its password
//   POST /ext/velmora/backup/restored {userCode, password, now}      → {} (stamps the restore)
//
// `record` holds the children the game writes ("DataVersion", the nine texts, "BackUpDateTime");
// `now` and the two date-times are the device's local time in ticks, as decimal texts. A refusal is
// {"error": NAME}: "WrongCodeOrPassword" (403: no such code, or not its password, never saying which),
// "TooManyAttempts" (429, with Retry-After), "RestoreInvalid" (409: restored within 24 hours, said
// only to the right password), "UserCodeGenerationLimitOver" (503), "BadRequest" (400).
'use strict';

const crypto = require('crypto');
const { hashPassword, verifyPassword, isHashed } = require('./passwords');

const SAVE_DATA = 'SaveData';
const USER_CODE_LENGTH = 10;
const PASSWORD_LENGTH = 4;
const MAX_USER_CODE_TRIES = 20;
const TICKS_PER_HOUR = 36000000000n;
const RESTORE_MIN_HOURS = 24n;
const TEXT_CHILDREN = ['SettingData', 'PlayerData', 'BattleCharaOwnList', 'SupportCharaOwnList', 'ItemOwnList',
    'AchievedDataList', 'UnlockedDataList', 'SuppressionDataList'];
// A code a game could have been given, as typed: digits only, never a path.
const USER_CODE = /^[0-9]{1,20}$/;
const PASSWORD = /^[0-9]{1,16}$/;
const TICKS = /^[0-9]{1,19}$/;
// The player record inside "PlayerData" carries the device's copy of the password; the database
// keeps none. A text edit, not a JSON round trip: the record's 64-bit numbers would lose digits.
const PLAYER_PASSWORD = /"backUpPassword"(\s*):(\s*)"[^"\\]*"/g;

function withoutPassword(playerData) {
    return playerData.replace(PLAYER_PASSWORD, '"backUpPassword"$1:$2""');
}

class Refusal extends Error {
    constructor(status, name, headers = {}) {
        super(name);
        this.status = status;
        this.headers = headers;
    }
}
const wrongCodeOrPassword = () => new Refusal(403, 'WrongCodeOrPassword');
const badRequest = () => new Refusal(400, 'BadRequest');

function digits(length) {
    let text = '';
    for (let i = 0; i < length; ++i) text += String(crypto.randomInt(10));
    return text;
}

function ticksOf(text) {
    if (typeof text !== 'string' || !TICKS.test(text)) throw badRequest();
    return BigInt(text);
}

// The children a backup writes, checked for their types; anything else in the body is dropped.
function recordOf(body) {
    const record = body?.record;
    if (typeof record !== 'object' || record === null || Array.isArray(record)) throw badRequest();
    const version = record.DataVersion;
    if (!Number.isInteger(version) || version < 0 || version > 0x7fffffff) throw badRequest();
    const out = { DataVersion: version };
    for (const child of TEXT_CHILDREN) {
        if (typeof record[child] !== 'string') throw badRequest();
        out[child] = record[child];
    }
    out.PlayerData = withoutPassword(out.PlayerData);
    out.BackUpDateTime = ticksOf(record.BackUpDateTime);
    return out;
}

function credentialsOf(body) {
    const { userCode, password } = body ?? {};
    if (typeof userCode !== 'string' || typeof password !== 'string') throw badRequest();
    // A code or password no game could hold is only a wrong one: the same answer, counted the same.
    return { userCode, password, wellFormed: USER_CODE.test(userCode) && PASSWORD.test(password) };
}

// The record's children as the game reads them: AceBase's transport form, with the 64-bit tick counts
// as decimal texts marked "bigint". The password is not among them.
function transportOf(value) {
    const val = {};
    const map = {};
    for (const [child, v] of Object.entries(value)) {
        if (child === 'Password') continue;
        if (typeof v === 'bigint') {
            val[child] = v.toString();
            map[child] = 'bigint';
        } else {
            val[child] = v;
        }
    }
    return { exists: true, val, map };
}

function asBigInt(v) {
    if (typeof v === 'bigint') return v;
    if (typeof v === 'number' && Number.isInteger(v)) return BigInt(v);
    return null;
}

class Backups {
    // `randomDigits(length)` draws codes and passwords; tests may put a generator of their own.
    constructor(db, { codeGuard, addressGuard, log = () => {}, randomDigits = digits }) {
        this.db = db;
        this.randomDigits = randomDigits;
        this.codeGuard = codeGuard;
        this.addressGuard = addressGuard;
        this.log = log;
    }

    ref(userCode) {
        return this.db.ref(`${SAVE_DATA}/${userCode}`);
    }

    async create(body) {
        const record = recordOf(body);
        const password = this.randomDigits(PASSWORD_LENGTH);
        record.Password = await hashPassword(password);
        for (let i = 0; i < MAX_USER_CODE_TRIES; ++i) {
            const userCode = this.randomDigits(USER_CODE_LENGTH);
            let created = false;
            await this.ref(userCode).transaction((snap) => {
                if (snap.exists()) return undefined;
                created = true;
                return record;
            });
            if (created) return { userCode, password };
        }
        throw new Refusal(503, 'UserCodeGenerationLimitOver');
    }

    // The record of the code when the password is its own; every other outcome is one refusal, and
    // counts against the code and the address.
    async open(address, body) {
        const { userCode, password, wellFormed } = credentialsOf(body);
        const codeKey = `code:${userCode}`;
        const addressKey = `address:${address}`;
        const wait = Math.max(this.codeGuard.waitFor(codeKey), this.addressGuard.waitFor(addressKey));
        if (wait > 0) {
            throw new Refusal(429, 'TooManyAttempts', { 'Retry-After': String(Math.ceil(wait / 1000)) });
        }
        const snap = wellFormed ? await this.ref(userCode).get() : null;
        const value = snap?.exists() ? snap.val() : undefined;
        if (!(await verifyPassword(password, value?.Password))) {
            this.codeGuard.fail(codeKey);
            this.addressGuard.fail(addressKey);
            throw wrongCodeOrPassword();
        }
        this.codeGuard.clear(codeKey);
        return { userCode, value };
    }

    async replace(address, body) {
        const record = recordOf(body);
        const { userCode, value } = await this.open(address, body);
        // The whole record is replaced, an earlier restore stamp with it; the password stays.
        record.Password = isHashed(value.Password) ? value.Password : await hashPassword(body.password);
        await this.ref(userCode).set(record);
        return {};
    }

    async restore(address, body) {
        const now = ticksOf(body?.now);
        const { value } = await this.open(address, body);
        const restored = asBigInt(value.RestoreDateTime);
        if (restored !== null && restored + RESTORE_MIN_HOURS * TICKS_PER_HOUR > now) {
            throw new Refusal(409, 'RestoreInvalid');
        }
        return transportOf(value);
    }

    // Stamped once the device has written the save it was given, so a device that could not keep it
    // may ask again.
    async restored(address, body) {
        const now = ticksOf(body?.now);
        const { userCode } = await this.open(address, body);
        await this.ref(userCode).update({ RestoreDateTime: now });
        return {};
    }

    // Hashes the passwords of records written before passwords were hashed, and takes the player
    // record's copy out of their "PlayerData". Returns how many records it changed.
    async hashClearPasswords() {
        const snap = await this.db.ref(SAVE_DATA).get({ include: ['*/Password'] });
        if (!snap.exists()) return 0;
        let count = 0;
        for (const [userCode, child] of Object.entries(snap.val())) {
            const stored = child?.Password;
            if (typeof stored !== 'string' || stored === '' || isHashed(stored)) continue;
            const hash = await hashPassword(stored);
            await this.ref(userCode).transaction((current) => {
                const value = current.val();
                if (!current.exists() || value.Password !== stored) return undefined;
                const changed = { ...value, Password: hash };
                if (typeof value.PlayerData === 'string') changed.PlayerData = withoutPassword(value.PlayerData);
                return changed;
            });
            ++count;
        }
        return count;
    }

    // Binds the operations to the server's extension routes.
    install(server, addressOf) {
        const route = (name, operation) => {
            server.extend('post', `backup/${name}`, async (req, res) => {
                try {
                    const answer = await operation(addressOf(req), req.body);
                    res.status(200).json(answer);
                } catch (err) {
                    if (err instanceof Refusal) {
                        res.status(err.status).set(err.headers).json({ error: err.message });
                        return;
                    }
                    this.log(`backup/${name} failed: ${err.message}`);
                    res.status(500).json({ error: 'ServerError' });
                }
            });
        };
        route('create', (_, body) => this.create(body));
        route('replace', (address, body) => this.replace(address, body));
        route('restore', (address, body) => this.restore(address, body));
        route('restored', (address, body) => this.restored(address, body));
    }
}

module.exports = { Backups, SAVE_DATA };
