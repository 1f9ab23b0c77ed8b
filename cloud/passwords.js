// Backup passwords as the database keeps them: a salted scrypt hash, never the password itself.
//   "scrypt$<N>$<r>$<p>$<salt, base64url>$<hash, base64url>"
// A record written before passwords were hashed holds the digits themselves; it still opens with
// them, and the server hashes it on its first start with this code.
'use strict';

const crypto = require('crypto');

// scrypt's cost: some 40 ms of one core and 16 MiB of memory per check (N * r * 128 bytes), so that
// every guess against a stolen data.db costs its thief real time.
const COST = { N: 1 << 14, r: 8, p: 1 };
const KEY_BYTES = 32;
const SALT_BYTES = 16;
const PREFIX = 'scrypt$';

function derive(password, salt, { N, r, p }) {
    return new Promise((resolve, reject) => {
        crypto.scrypt(password, salt, KEY_BYTES, { N, r, p, maxmem: 128 * N * r * 2 }, (err, key) =>
            err ? reject(err) : resolve(key));
    });
}

async function hashPassword(password) {
    const salt = crypto.randomBytes(SALT_BYTES);
    const key = await derive(password, salt, COST);
    return [PREFIX.slice(0, -1), COST.N, COST.r, COST.p, salt.toString('base64url'), key.toString('base64url')].join('$');
}

function isHashed(stored) {
    return typeof stored === 'string' && stored.startsWith(PREFIX);
}

// A hash of nothing anybody can type, checked when there is no record: a code that does not exist
// takes as long to refuse as a wrong password.
let decoy = null;
async function decoyHash() {
    if (!decoy) decoy = await hashPassword(crypto.randomBytes(18).toString('base64url'));
    return decoy;
}

// Whether `password` opens a record whose "Password" child is `stored` (a hash, or the digits of a
// record from before hashing). An empty stored value opens nothing; `stored` may be undefined (no
// record), which is checked against the decoy and is never a match.
async function verifyPassword(password, stored) {
    if (typeof password !== 'string') return false;
    if (!isHashed(stored)) {
        if (typeof stored !== 'string' || stored === '') {
            await verifyPassword(password, await decoyHash());
            return false;
        }
        const a = Buffer.from(password);
        const b = Buffer.from(stored);
        return a.length === b.length && crypto.timingSafeEqual(a, b);
    }
    const parts = stored.split('$');
    if (parts.length !== 6) return false;
    const [, N, r, p, salt, key] = parts;
    const expected = Buffer.from(key, 'base64url');
    const actual = await derive(password, Buffer.from(salt, 'base64url'), { N: Number(N), r: Number(r), p: Number(p) });
    return expected.length === actual.length && crypto.timingSafeEqual(expected, actual);
}

module.exports = { hashPassword, verifyPassword, isHashed };
