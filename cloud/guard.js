// The limit on guessing: failed password checks are counted per user code and per client address.
// A key may fail `limit` times; each failure after that locks the key, for `lockMs` the first time
// and twice as long every further time, up to `maxLockMs`, until a whole window passes without a
// failure. While a key is
// locked its requests are refused without looking at the password, so a lock costs an attacker time
// whatever he sends. A right password clears its code's count (not its address's).
//
// The counts live in memory: a restart of the server forgets them.
'use strict';

class GuessGuard {
    constructor({ limit, windowMs, lockMs, maxLockMs, now = Date.now }) {
        this.limit = limit;
        this.windowMs = windowMs;
        this.lockMs = lockMs;
        this.maxLockMs = maxLockMs;
        this.now = now;
        this.entries = new Map();
    }

    // Milliseconds the key is still locked for; 0 when it may try.
    waitFor(key) {
        const entry = this.entries.get(key);
        if (!entry) return 0;
        return Math.max(0, entry.lockedUntil - this.now());
    }

    fail(key) {
        const now = this.now();
        let entry = this.entries.get(key);
        // A streak of failures ends only after a whole window without one once its lock has passed:
        // waiting out each lock and guessing again keeps the lock growing.
        if (!entry || now - Math.max(entry.lastSeen, entry.lockedUntil) > this.windowMs) {
            entry = { failures: 0, locks: 0, lockedUntil: 0, lastSeen: now };
            this.entries.set(key, entry);
        }
        entry.failures += 1;
        entry.lastSeen = now;
        if (entry.failures > this.limit) {
            const wait = Math.min(this.maxLockMs, this.lockMs * 2 ** entry.locks);
            entry.locks += 1;
            entry.lockedUntil = now + wait;
        }
    }

    clear(key) {
        this.entries.delete(key);
    }

    // Forgets keys whose window and lock have both passed, so the table holds only recent guessers.
    sweep() {
        const now = this.now();
        for (const [key, entry] of this.entries) {
            if (now - Math.max(entry.lastSeen, entry.lockedUntil) > this.windowMs) this.entries.delete(key);
        }
    }

    get size() {
        return this.entries.size;
    }
}

module.exports = { GuessGuard };
